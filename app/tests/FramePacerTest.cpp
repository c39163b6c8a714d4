// Repaints of the simulation ticks go out at most once per frame, and never get lost.

#include "FramePacer.h"

#include <QPaintEvent>
#include <QTest>
#include <QWidget>

using namespace doppelstern;

namespace {

// Counts paint events and adds up the regions they covered, so a test can check both how many
// repaints arrived and which area they reached.
class CountingView : public QWidget {
public:
    int paints = 0;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        painted += event->region();
    }
};

// A shown view, painted once so that only what follows counts.
struct PacerWorld {
    // Waits until the window is exposed and lets its first paint through, then clears the counters
    // so that only repaints caused by the test are counted.
    PacerWorld() {
        view.resize(200, 100);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
        QCoreApplication::processEvents();
        view.paints = 0;
        view.painted = QRegion();
        frames.SetFrameInterval(200);
    }
    // Wraps one Update between BeginTick and EndTick, the way a simulation tick does; passing
    // false for moreTicks marks it as the last tick.
    void Tick(const QRect& changed, bool moreTicks = true) {
        frames.BeginTick();
        frames.Update(&view, changed);
        frames.EndTick(moreTicks);
    }
    CountingView view;
    bool exposed = false;
    FramePacer frames{nullptr};
};

} // namespace

class FramePacerTest : public QObject {
    Q_OBJECT

private slots:
    void outsideATickPaintsAtOnce();
    void aTickWithinAFrameWaitsForTheNextFrame();
    void theLastTickPaintsAtOnce();
    void fastTicksKeepTheWaitingRegionSmall();
};

void FramePacerTest::outsideATickPaintsAtOnce() {
    PacerWorld world;
    QVERIFY(world.exposed);
    world.frames.Update(&world.view, QRect(10, 10, 5, 5));
    QCoreApplication::processEvents();
    QCOMPARE(world.view.paints, 1);
    QVERIFY(world.view.painted.contains(QRect(10, 10, 5, 5)));
}

void FramePacerTest::aTickWithinAFrameWaitsForTheNextFrame() {
    PacerWorld world;
    QVERIFY(world.exposed);
    world.Tick(QRect(0, 0, 4, 4)); // the first frame goes out at once
    QCoreApplication::processEvents();
    QCOMPARE(world.view.paints, 1);
    world.Tick(QRect(50, 50, 4, 4));
    QCoreApplication::processEvents();
    // The second tick comes within the same frame interval, so its region is held back and the
    // paint count stays at one.
    QCOMPARE(world.view.paints, 1);
    // No further tick comes: the waiting part goes out by itself within a frame and a half.
    QVERIFY(QTest::qWaitFor([&] { return world.view.paints == 2; }, 1000));
    QVERIFY(world.view.painted.contains(QRect(50, 50, 4, 4)));
}

void FramePacerTest::theLastTickPaintsAtOnce() {
    PacerWorld world;
    QVERIFY(world.exposed);
    world.Tick(QRect(0, 0, 4, 4));
    QCoreApplication::processEvents();
    world.Tick(QRect(60, 20, 4, 4), false);
    QCoreApplication::processEvents();
    // A final tick flushes its region at once: the count reaches two after a single processEvents,
    // with no wait for the frame.
    QCOMPARE(world.view.paints, 2);
    QVERIFY(world.view.painted.contains(QRect(60, 20, 4, 4)));
}

void FramePacerTest::fastTicksKeepTheWaitingRegionSmall() {
    PacerWorld world;
    QVERIFY(world.exposed);
    world.Tick(QRect(0, 0, 1, 1));
    QCoreApplication::processEvents();
    world.view.painted = QRegion();
    QRegion changed;
    for (int k = 0; k < 100; ++k) {
        // Spreads small discs across the 200 x 100 view: k = 20 gives (40, 50) and k = 50 gives
        // (100, 80).
        const QRect disc(2 * k % 190, (7 * k) % 90, 3, 3);
        changed += disc;
        world.Tick(disc);
    }
    // All one hundred held ticks merge into a single repaint after the first one.
    QVERIFY(QTest::qWaitFor([&] { return world.view.paints == 2; }, 1000));
    // Every changed disc must be covered by what was painted.
    QVERIFY((changed - world.view.painted).isEmpty());
    // The merged region must stay at 16 rectangles or fewer, not one rectangle per disc.
    QVERIFY(world.view.painted.rectCount() <= 16);
}

QTEST_MAIN(FramePacerTest)
#include "FramePacerTest.moc"
