#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRegion>
#include <QTimer>

#include <vector>

class QWidget;

namespace doppelstern {

// The simulation ticks a hundred times a second, more often than a screen shows pictures. So
// a tick's repaint waits for the next tick when the last picture went out less than one frame
// ago: the window then paints at most once per frame of the screen, and each time shows the
// latest state. Whatever waits goes out with the next picture, when the ticks stop, when anything
// else repaints, or at the latest after a frame and a half.
class FramePacer : public QObject {
public:
    explicit FramePacer(QObject* parent);

    // The part of `view` that changed. During a tick it may wait; otherwise it is repainted at
    // once, together with anything that was waiting.
    void Update(QWidget* view, const QRegion& region);

    void BeginTick();
    // `moreTicks`: whether the simulation goes on, so that a next tick will come.
    void EndTick(bool moreTicks);

    void SetFrameInterval(int milliseconds) { frameMilliseconds_ = milliseconds; }

private:
    void PaintWaiting();

    struct Waiting {
        QWidget* view;
        QRegion region;
    };
    std::vector<Waiting> waiting_;
    bool inTick_ = false;
    int frameMilliseconds_ = 16;
    QElapsedTimer sinceLastFrame_;
    QTimer latest_;
};

} // namespace doppelstern
