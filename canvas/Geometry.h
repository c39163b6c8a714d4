#pragma once

#include <cstdint>
#include <vector>

// Pixel places and areas on a drawing surface: whole pixels, y growing downward.
namespace doppelstern {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A box of whole pixels: from (left, top) over width x height pixels, so its last column is
// left + width - 1. Empty when either extent is not positive.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // The box from corner to corner, both included.
    static Rect FromCorners(int left, int top, int right, int bottom) {
        return {left, top, right - left + 1, bottom - top + 1};
    }

    int Right() const { return left + width - 1; }
    int Bottom() const { return top + height - 1; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t(width) * height; }
    bool Contains(int x, int y) const {
        return x >= left && y >= top && x <= Right() && y <= Bottom();
    }
    bool Intersects(const Rect& other) const { return !Intersected(other).IsEmpty(); }
    // The common part; empty when there is none.
    Rect Intersected(const Rect& other) const;
    // The smallest rectangle that holds both; an empty one adds nothing.
    Rect United(const Rect& other) const;
    Rect Translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// A set of pixels kept as disjoint boxes, as a window system wants a clip: the boxes of parts
// that overlap are cut apart when they are added.
class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect) { Add(rect); }

    void Add(const Rect& rect);
    const std::vector<Rect>& Rects() const { return rects_; }
    bool IsEmpty() const { return rects_.empty(); }
    std::int64_t Area() const;
    Rect BoundingRect() const;
    Region Intersected(const Rect& clip) const;
    bool Contains(int x, int y) const;

    // The same pixels, however they are cut into boxes.
    friend bool operator==(const Region& a, const Region& b);

private:
    std::vector<Rect> rects_;
};

} // namespace doppelstern
