// The marks on the chart with many observations: what a pointer move over the chart and a step
// of a slider cost, handlers and the repaints they ask for included, in the real window made as
// main() makes it.

#include "ErrorGuard.h"
#include "ObservationsBox.h"
#include "Program.h"
#include "Views.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include <benchmark/benchmark.h>

namespace doppelstern {
namespace {

// A started window with 500 observations, its first ticks run, the timers left to the test.
struct Observed {
    explicit Observed(int count = 500) {
        program.form.resize(1366, 768);
        program.form.show();
        QApplication::processEvents();
        program.form.Button1->click();
        for (int tick = 0; tick < 300; ++tick) {
            program.form.Timer4Timer();
        }
        program.form.Button3->click();
        if (count > 0) {
            program.form.findChild<ObservationsBox*>()->Count->setValue(count);
            program.desk.ObserveNow();
        }
        QApplication::processEvents();
    }
    Program program;
};

void MovePointer(QWidget* chart, QPoint to) {
    QMouseEvent move(QEvent::MouseMove, to, chart->mapToGlobal(to), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
}

void BM_PointerMoveWith500Observations(benchmark::State& run) {
    Observed world;
    QWidget* chart = world.program.form.Image1;
    int x = 100;
    for (auto _ : run) {
        x = x == 100 ? 103 : 100;
        MovePointer(chart, {x, 150});
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PointerMoveWith500Observations)->Unit(benchmark::kMillisecond);

void BM_SliderStepWith500Observations(benchmark::State& run) {
    Observed world;
    QScrollBar* eccentricity = world.program.form.ScrollBar3;
    for (auto _ : run) {
        eccentricity->setValue(eccentricity->value() == 40 ? 41 : 40);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SliderStepWith500Observations)->Unit(benchmark::kMillisecond);

// The same step without observations: the window's own share, which the marks add to.
void BM_SliderStepWithoutObservations(benchmark::State& run) {
    Observed world(0);
    QScrollBar* eccentricity = world.program.form.ScrollBar3;
    for (auto _ : run) {
        eccentricity->setValue(eccentricity->value() == 40 ? 41 : 40);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SliderStepWithoutObservations)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace doppelstern

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    doppelstern::ErrorGuard::SetReporter([](const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
