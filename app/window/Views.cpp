/*
 * These are the window's passive views: design pictures, outlined rectangles, the scene raster,
 * the chart of axes under its curve, and overlays of transient marks. Each paintEvent only copies
 * prepared pixels, limited to the repainted rectangle. The pixels come from elsewhere: the scene's
 * Canvas through SetRaster, the curve Canvas held by reference, and pictures decoded from the
 * resources. A resource-backed PictureBox decodes on first paint and drops its image when hidden.
 */
#include "Views.h"

#include "Canvas.h"
#include "PixelImages.h"

#include <QPaintEvent>
#include <QPainter>

namespace doppelstern {

QImage ResourcePicture(const QString& resource) {
    QImage picture(resource, "PNG");
    // Only debug builds check the decoding; otherwise a missing resource gives a null image.
    Q_ASSERT(!picture.isNull());
    return picture;
}

PictureBox::PictureBox(QWidget* parent, const QImage& picture)
    : QWidget(parent), picture_(picture) {}

PictureBox::PictureBox(QWidget* parent, const QString& resource)
    : QWidget(parent), resource_(resource) {}

const QImage& PictureBox::Picture() const {
    // picture_ is mutable so that this const getter can cache the decoded image. After hideEvent
    // clears it, the next call decodes it again.
    if (picture_.isNull() && !resource_.isEmpty()) {
        picture_ = ResourcePicture(resource_);
    }
    return picture_;
}

void PictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), Picture(), event->rect());
}

void PictureBox::hideEvent(QHideEvent* event) {
    // Only resource-backed boxes drop their image, since a box built from an image has nothing to
    // rebuild it from.
    if (!resource_.isEmpty()) {
        picture_ = QImage();
    }
    QWidget::hideEvent(event);
}

ShapeBox::ShapeBox(QWidget* parent, const QColor& fill, const QColor& outline)
    : QWidget(parent), fill_(fill), outline_(outline) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole rectangle is filled with the outline colour and then the inside with the fill
    // colour, leaving a one-pixel border. On a 10×6 widget, the fill covers 8×4.
    painter.fillRect(rect(), outline_);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
}

RasterView::RasterView(QWidget* parent) : QWidget(parent) {}

void RasterView::SetRaster(const Canvas* raster) {
    raster_ = raster;
    // Every pixel comes from the raster, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent, raster_ != nullptr);
    update();
}

void RasterView::paintEvent(QPaintEvent* event) {
    if (raster_ == nullptr) {
        return;
    }
    QPainter painter(this);
    // The repaint area is clipped to the widget so that the copy never reads past the raster's
    // visible part.
    const QRect area = event->rect() & QRect(QPoint(0, 0), size());
    painter.drawImage(area.topLeft(), ImageOf(raster_->Pixels()), area);
}

ChartView::ChartView(QWidget* parent, const QImage& axes, const Canvas& curve)
    : QWidget(parent), axes_(axes), curve_(curve) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChartView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), axes_, area);
    painter.drawImage(area.topLeft(), ImageOf(curve_.Pixels()), area);
}

PictureOverlay::PictureOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void PictureOverlay::SetPicture(const QPicture& picture) {
    if (picture.isNull()) {
        // Nothing to show costs nothing: no image and no repaint of what lies beneath.
        image_ = QImage();
        hide();
        return;
    }
    // The image is reallocated only when the widget's size has changed; otherwise it is reused and
    // cleared.
    if (image_.size() != size()) {
        image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    }
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    painter.drawPicture(0, 0, picture);
    painter.end();
    show();
    update();
}

void PictureOverlay::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

} // namespace doppelstern
