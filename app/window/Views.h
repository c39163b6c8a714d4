#pragma once

#include <QColor>
#include <QImage>
#include <QPicture>
#include <QWidget>

namespace doppelstern {

class Canvas;

// A picture of the window's design, drawn unscaled at its place.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, const QImage& picture);
    // A picture that is seldom seen, like a page: decoded from the resources when it is first
    // needed and let go again when it is hidden, so that it costs no memory in between.
    PictureBox(QWidget* parent, const QString& resource);
    const QImage& Picture() const;
    void SetPicture(const QImage& picture);
    bool HoldsPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString resource_;
    mutable QImage picture_;
};

// One of the pictures in the program's resources.
QImage ResourcePicture(const QString& resource);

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

// Marks that come and go, above a view's pixels: a finished picture, shown only while it holds
// something. It is rendered once into an image, so that the repaints of every tick beneath it
// copy pixels instead of replaying the drawing. The pointer passes through to what lies beneath.
class PictureOverlay : public QWidget {
public:
    explicit PictureOverlay(QWidget* parent);
    void SetPicture(const QPicture& picture);
    bool IsEmpty() const { return image_.isNull(); }
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace doppelstern
