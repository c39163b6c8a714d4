#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace doppelstern {

class Canvas;

// A picture of the window's design, drawn unscaled at its place.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// A filled rectangle with a one-pixel outline.
class ShapeBox : public QWidget {
public:
    ShapeBox(QWidget* parent, const QColor& fill, const QColor& outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor outline_;
};

// Shows the top of a finished raster; it computes nothing. Until it has a raster it shows
// what lies beneath.
class RasterView : public QWidget {
public:
    explicit RasterView(QWidget* parent);
    void SetRaster(const Canvas* raster);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Canvas* raster_ = nullptr;
};

// The axes picture with the curve overlay on top.
class ChartView : public QWidget {
public:
    ChartView(QWidget* parent, const QImage& axes, const Canvas& curve);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage axes_;
    const Canvas& curve_;
};

} // namespace doppelstern
