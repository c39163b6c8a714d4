/*
 * Collects repaint requests per widget and holds them back during a simulation tick, so that a
 * widget is repainted at most about once per frame interval. Update merges a region into the
 * widget's waiting entry or appends a new one, and paints at once outside a tick. EndTick paints
 * when a frame is due or no tick follows, and otherwise arms a single-shot timer. PaintWaiting,
 * shared by every path, flushes the waiting regions, stops that timer and restarts the frame
 * clock.
 */
#include "FramePacer.h"

#include <QWidget>

namespace doppelstern {

namespace {

constexpr int MostWaitingRects = 16;

} // namespace

FramePacer::FramePacer(QObject* parent) : QObject(parent) {
    latest_.setSingleShot(true);
    latest_.setTimerType(Qt::PreciseTimer);
    connect(&latest_, &QTimer::timeout, this, [this] { PaintWaiting(); });
}

void FramePacer::Update(QWidget* view, const QRegion& region) {
    if (region.isEmpty()) {
        return;
    }
    for (Waiting& w : waiting_) {
        if (w.view == view) {
            w.region += region;
            // Ticks that come faster than frames (a test, a busy machine) must not pile up a
            // region of ever more rectangles.
            if (w.region.rectCount() > MostWaitingRects) {
                w.region = w.region.boundingRect();
            }
            // Marks the request as merged, so no second entry is added for the same widget.
            view = nullptr;
            break;
        }
    }
    if (view != nullptr) {
        waiting_.push_back({view, region});
    }
    if (!inTick_) {
        PaintWaiting();
    }
}

void FramePacer::BeginTick() {
    inTick_ = true;
}

void FramePacer::EndTick(bool moreTicks) {
    inTick_ = false;
    if (waiting_.empty()) {
        return;
    }
    const bool frameDue =
        !sinceLastFrame_.isValid() || sinceLastFrame_.elapsed() >= frameMilliseconds_;
    if (!moreTicks || frameDue) {
        PaintWaiting();
    } else if (!latest_.isActive()) {
        // At the default 16 ms, the waiting regions go out after 24 ms at the latest.
        latest_.start(frameMilliseconds_ * 3 / 2);
    }
}

void FramePacer::PaintWaiting() {
    latest_.stop();
    for (const Waiting& w : waiting_) {
        w.view->update(w.region);
    }
    waiting_.clear();
    sinceLastFrame_.start();
}

} // namespace doppelstern
