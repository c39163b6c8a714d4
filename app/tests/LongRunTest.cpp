// A million ticks in one window, with a parameter change every 10,000: the memory stays put
// and the state within its bounds.

#include "FormWorld.h"
#include "Invariants.h"

#include <QFile>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <unistd.h>

using namespace doppelstern;
using namespace doppelstern::testing;

namespace {

// Reads /proc/self/statm, whose second field is the resident size in pages, and multiplies it by
// the page size: "5000 1200 ..." on 4096-byte pages gives 4,915,200. Returns -1 when the file
// cannot be opened or has fewer than two fields.
long ResidentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : -1;
}

// Takes DOPPELSTERN_TICKS only when it parses as a positive integer; a missing, non-numeric, zero
// or negative value gives the full 1,000,000.
int Ticks() {
    bool ok = false;
    const int ticks = qEnvironmentVariableIntValue("DOPPELSTERN_TICKS", &ok);
    return ok && ticks > 0 ? ticks : 1000000;
}

// The parameter changes the run cycles through.
void ChangeSomething(TForm1& f, int change) {
    // Each call picks one of eight changes by change % 8. The caller passes tick / 10000, so
    // successive calls go round all eight in turn.
    switch (change % 8) {
    case 0:
        f.ScrollBar1->setValue((f.ScrollBar1->value() + 37) % 361);
        break;
    case 1:
        // Keeps the bar within 30..330: a value of 300 becomes 30 + 371 % 301 = 100.
        f.ScrollBar2->setValue(30 + (f.ScrollBar2->value() + 71) % 301);
        break;
    case 2:
        f.ScrollBar3->setValue((f.ScrollBar3->value() + 23) % 91);
        break;
    case 3:
        // Shifts the range -314..314 to 0..628, steps it by 97 and shifts it back: 300 gives 711 %
        // 629 = 82, then -232.
        f.ScrollBar4->setValue(-314 + (f.ScrollBar4->value() + 314 + 97) % 629);
        break;
    case 4:
        // Only changes with change % 8 == 4 arrive here (4, 12, 20, …), so change % 5 still
        // varies, and the value stays within 1..5.
        f.TrackBar1->setValue(1 + change % 5);
        break;
    case 5:
        (f.RadioButton1->isChecked() ? f.RadioButton2 : f.RadioButton1)->click();
        break;
    case 6:
        (f.Button10->isHidden() ? f.Button11 : f.Button10)->click();
        break;
    default:
        f.Button5->click();
        break;
    }
}

} // namespace

class LongRunTest : public QObject {
    Q_OBJECT

private slots:
    void aMillionTicks();
};

void LongRunTest::aMillionTicks() {
    const int ticks = Ticks();
    FormWorld world;
    TForm1& f = world.form;
    world.ShowAndActivate();
    f.Button1->click();
    // The warm-up is a fifth of the run, but at most 200,000 ticks: 1,000,000 ticks give 200,000,
    // and 50,000 ticks give 10,000.
    const int warmUp = std::min(200000, ticks / 5);
    long afterWarmUp = 0;
    Allowance allowance;
    // In blocks of a hundred ticks, after each of which the invariants are checked.
    for (int tick = 100; tick <= ticks; tick += 100) {
        world.RunTimers(100);
        // Reset before every block, so a parameter change excuses only the check of the block in
        // which it happened.
        allowance = {};
        if (tick % 10000 == 0) {
            const int massRatio = f.ScrollBar2->value();
            ChangeSomething(f, tick / 10000);
            // Set only when the bar really moved, because setValue may land on the value it
            // already had.
            allowance.massRatioChanges = f.ScrollBar2->value() != massRatio;
            allowance.orbitOptionSwitches = 1;
        }
        // Lets the clicks and value changes take effect before the state is checked.
        QCoreApplication::processEvents();
        // A message from an error box takes precedence over the invariant check.
        const QString broken = world.errors.isEmpty()
                                   ? BrokenInvariant(f, true, allowance)
                                   : QStringLiteral("error box: ") + world.errors.first();
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(broken)));
        if (tick % 100000 == 0 && qEnvironmentVariableIsSet("DOPPELSTERN_TRACE_MEMORY")) {
            qInfo("tick %d: resident %ld KiB", tick, ResidentBytes() / 1024);
        }
        // Measured once, at the first block at or past the warm-up. A -1 from an unreadable statm
        // is stored here and fails the check after the loop.
        if (afterWarmUp == 0 && tick >= warmUp) {
            afterWarmUp = ResidentBytes();
        }
    }
    const long growth = ResidentBytes() - afterWarmUp;
    qInfo("%d ticks; resident memory grew by %ld KiB after warm-up", ticks, growth / 1024);
    QVERIFY(afterWarmUp > 0);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory in quarantine, so resident memory says nothing about
    // leaks there; its leak checker at exit does.
    qInfo("memory growth not judged under AddressSanitizer");
#else
    // Growth after the warm-up must stay under 1 MiB.
    QVERIFY2(growth < 1024 * 1024, qPrintable(QString::number(growth)));
#endif
}

QTEST_MAIN(LongRunTest)
#include "LongRunTest.moc"
