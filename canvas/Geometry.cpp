/*
 * Implements box intersection and union, and a pixel set kept as disjoint boxes. Region::Add cuts
 * each new box against every stored box with AddOutside and keeps only the uncovered pieces.
 * Because the boxes never overlap, Area can sum them and equality can be tested by comparing
 * areas. Rect works with inclusive last columns and rows through Right and Bottom, and FromCorners
 * turns them back into width and height.
 */
#include "Geometry.h"

#include <algorithm>

namespace doppelstern {

namespace {

// The parts of `piece` outside `cut`: at most four boxes, above, below, left and right of it.
void AddOutside(const Rect& piece, const Rect& cut, std::vector<Rect>& out) {
    // Example: piece {0,0,10,10} cut by {3,3,4,4} leaves {0,0,10,3} above, {0,7,10,3} below,
    // {0,3,3,4} left and {7,3,3,4} right. That is 84 pixels, the 100 less the 16 shared. The bands
    // above and below take the corners, so the side strips cover only the shared rows and no two
    // parts overlap.
    const Rect common = piece.Intersected(cut);
    if (common.IsEmpty()) {
        out.push_back(piece);
        return;
    }
    if (common.top > piece.top) {
        out.push_back({piece.left, piece.top, piece.width, common.top - piece.top});
    }
    if (common.Bottom() < piece.Bottom()) {
        out.push_back(
            {piece.left, common.Bottom() + 1, piece.width, piece.Bottom() - common.Bottom()});
    }
    if (common.left > piece.left) {
        out.push_back({piece.left, common.top, common.left - piece.left, common.height});
    }
    if (common.Right() < piece.Right()) {
        out.push_back(
            {common.Right() + 1, common.top, piece.Right() - common.Right(), common.height});
    }
}

// Sums every pairwise overlap. Since each region's boxes are disjoint, this is the number of
// pixels both regions hold.
std::int64_t CommonArea(const Region& a, const Region& b) {
    std::int64_t area = 0;
    for (const Rect& p : a.Rects()) {
        for (const Rect& q : b.Rects()) {
            area += p.Intersected(q).Area();
        }
    }
    return area;
}

} // namespace

Rect Rect::Intersected(const Rect& other) const {
    const int l = std::max(left, other.left);
    const int t = std::max(top, other.top);
    const int r = std::min(Right(), other.Right());
    const int b = std::min(Bottom(), other.Bottom());
    // An empty box has Right below left or Bottom above top, so intersecting with one always ends
    // here.
    if (r < l || b < t) {
        return {};
    }
    return FromCorners(l, t, r, b);
}

Rect Rect::United(const Rect& other) const {
    // An empty box is skipped, since its corners would otherwise still pull the union's corners
    // outward.
    if (IsEmpty()) {
        return other;
    }
    if (other.IsEmpty()) {
        return *this;
    }
    return FromCorners(std::min(left, other.left), std::min(top, other.top),
                       std::max(Right(), other.Right()), std::max(Bottom(), other.Bottom()));
}

void Region::Add(const Rect& rect) {
    if (rect.IsEmpty()) {
        return;
    }
    // Only what no box holds yet is added, so the boxes stay disjoint.
    std::vector<Rect> pieces{rect};
    std::vector<Rect> rest;
    // Each stored box trims all remaining pieces in turn. Once none are left, the rect was wholly
    // covered and nothing is stored.
    for (const Rect& existing : rects_) {
        rest.clear();
        for (const Rect& piece : pieces) {
            AddOutside(piece, existing, rest);
        }
        pieces.swap(rest);
        if (pieces.empty()) {
            return;
        }
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

std::int64_t Region::Area() const {
    std::int64_t area = 0;
    for (const Rect& r : rects_) {
        area += r.Area();
    }
    return area;
}

Rect Region::BoundingRect() const {
    if (rects_.empty()) {
        return {};
    }
    // Seeded from the first box. The loop visits that box again, which changes nothing.
    int l = rects_[0].left, t = rects_[0].top, r = rects_[0].Right(), b = rects_[0].Bottom();
    for (const Rect& rect : rects_) {
        l = std::min(l, rect.left);
        t = std::min(t, rect.top);
        r = std::max(r, rect.Right());
        b = std::max(b, rect.Bottom());
    }
    return Rect::FromCorners(l, t, r, b);
}

Region Region::Intersected(const Rect& clip) const {
    Region result;
    for (const Rect& rect : rects_) {
        // Parts of disjoint boxes stay disjoint.
        const Rect part = rect.Intersected(clip);
        if (!part.IsEmpty()) {
            result.rects_.push_back(part);
        }
    }
    return result;
}

bool Region::Contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [x, y](const Rect& r) { return r.Contains(x, y); });
}

bool operator==(const Region& a, const Region& b) {
    // Both are disjoint boxes: equal areas, all of them in common, is the same set of pixels.
    const std::int64_t area = a.Area();
    return area == b.Area() && CommonArea(a, b) == area;
}

} // namespace doppelstern
