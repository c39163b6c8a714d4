// The floor of any program that keeps the designed window: a bare Qt Widgets window of the
// designed geometry and caption, with the program's X settings, that paints one picture of the
// scene's size and, while it runs, repaints a small disc in the star's band a hundred times a
// second. It answers clicks at the designed places of Start, Stop and Ende, so that
// program_cost.sh measures it exactly as it measures the program.

#include "DesignedControls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

using doppelstern::Designed;

QRect InWindow(const char* button) {
    const doppelstern::Rect panel = Designed("Panel5").place;
    const doppelstern::Rect place = Designed(button).place;
    return {panel.left + place.left, panel.top + place.top, place.width, place.height};
}

class Floor : public QWidget {
public:
    Floor() {
        const doppelstern::Rect window = Designed("Form1").place;
        setGeometry(window.left, window.top, window.width, window.height);
        setWindowTitle(QString::fromUtf8(Designed("Form1").caption));
        setAttribute(Qt::WA_OpaquePaintEvent);
        scene_.fill(QColor(128, 128, 128));
        ticks_.setInterval(10);
        ticks_.setTimerType(Qt::PreciseTimer);
        connect(&ticks_, &QTimer::timeout, this, [this] { Step(); });
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(79, 79, 79));
        painter.drawImage(8, 8, scene_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 0));
        painter.drawEllipse(Disc());
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        if (InWindow("Button1").contains(at)) {
            ticks_.start();
        } else if (InWindow("Button3").contains(at)) {
            ticks_.stop();
        } else if (InWindow("Button2").contains(at)) {
            close();
        }
    }

private:
    // Where the star starts, on row 250 of the scene, moving to and fro along it.
    QRect Disc() const { return {8 + 250 - 10 + position_, 8 + 250 - 10, 20, 20}; }

    void Step() {
        const QRect before = Disc();
        position_ = (position_ + 1) % 100;
        update(before.united(Disc()));
    }

    QImage scene_{500, 680, QImage::Format_RGB32};
    QTimer ticks_;
    int position_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    QApplication application(argc, argv);
    Floor floor;
    floor.showMaximized();
    return QApplication::exec();
}
