// The page shows the chart from one composed picture of the axes and the curve; the window lets
// QPainter lay the curve's coverage over the axes. The two must give the same bytes, for every
// coverage over every channel value, and for the window's real chart after real runs.

#include "FormWorld.h"

#include "ChartPicture.h"
#include "DesignedControls.h"
#include "PixelImages.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace doppelstern;
using doppelstern::testing::FormWorld;

namespace {

// The first pixel where two pictures of the same size differ, as text; empty when none does.
// Pixels in `covered` do not count.
QString FirstDifference(const QImage& painted, const PixelBuffer& composed,
                        const QRect& covered = {}) {
    if (painted.width() != composed.Width() || painted.height() != composed.Height()) {
        return QStringLiteral("sizes differ");
    }
    for (int y = 0; y < composed.Height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        for (int x = 0; x < composed.Width(); ++x) {
            if (row[x] != composed.Words(y)[x] && !covered.contains(x, y)) {
                return QStringLiteral("(%1, %2): painted %3, composed %4")
                    .arg(x)
                    .arg(y)
                    .arg(row[x], 8, 16, QLatin1Char('0'))
                    .arg(composed.Words(y)[x], 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

// What the chart widget's painter does, onto an image of the given format over `ground`.
QImage Painted(const PixelBuffer& axes, const PixelBuffer& curve, QImage::Format format,
               Rgb ground = 0xff000000u) {
    QImage target(curve.Width(), curve.Height(), format);
    target.fill(QColor::fromRgb(ground));
    QPainter painter(&target);
    painter.drawImage(QPoint(0, 0), ImageOf(axes));
    painter.drawImage(QPoint(0, 0), ImageOf(curve));
    painter.end();
    return target.convertToFormat(QImage::Format_RGB32);
}

// Every channel value in every column, every coverage in every row: red runs with x, green
// against it, blue with x and y together.
std::pair<PixelBuffer, PixelBuffer> EveryPair() {
    PixelBuffer axes(256, 256, PixelFormat::Rgb32);
    PixelBuffer curve(256, 256, PixelFormat::Alpha8);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            axes.Words(y)[x] = qRgb(x, 255 - x, (x + 7 * y) & 0xff);
            curve.Row(y)[x] = static_cast<std::uint8_t>(y);
        }
    }
    return {std::move(axes), std::move(curve)};
}

} // namespace

class ChartPictureTest : public QObject {
    Q_OBJECT

private slots:
    void everyCoverageOverEveryChannel_data();
    void everyCoverageOverEveryChannel();
    void theWindowsChartAfterRuns_data();
    void theWindowsChartAfterRuns();
};

void ChartPictureTest::everyCoverageOverEveryChannel_data() {
    QTest::addColumn<QImage::Format>("format");
    // The window's backing store is premultiplied; a grab or a printout may be plain RGB32.
    QTest::newRow("RGB32") << QImage::Format_RGB32;
    QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
}

void ChartPictureTest::everyCoverageOverEveryChannel() {
    QFETCH(QImage::Format, format);
    const auto [axes, curve] = EveryPair();
    const QString difference =
        FirstDifference(Painted(axes, curve, format), ComposeChart(axes, curve, 0xff000000u));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ChartPictureTest::theWindowsChartAfterRuns_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("chartScale");
    QTest::newRow("a few ticks") << 30 << 4;
    QTest::newRow("past a restart of the sweep") << 900 << 4;
    QTest::newRow("another scale, then on") << 400 << 1;
}

void ChartPictureTest::theWindowsChartAfterRuns() {
    QFETCH(int, ticks);
    QFETCH(int, chartScale);
    FormWorld world;
    world.Activate();
    world.form.Button1->click();
    world.Ticks(ticks / 2);
    world.form.TrackBar1->setValue(chartScale);
    world.Ticks(ticks - ticks / 2);
    QVERIFY2(world.errors.isEmpty(), qPrintable(world.errors.join('\n')));

    // The window keeps its axes as a grey picture, a row short of the chart; the page has them
    // decoded as colour. Beneath that row lies the window's background shape; the chart widget
    // on its own shows the window's colour there. The chart scale's panel lies over the chart.
    const TForm1& form = world.form;
    const QImage& picture = form.Image1->Picture();
    const PixelBuffer axes = BufferOf(picture.convertToFormat(QImage::Format_RGB32));
    const PixelBuffer& curve = form.Chart.Surface().Pixels();
    const PixelBuffer shown = ComposeChart(axes, curve, Designed("Shape1").fill);
    QVERIFY(ComposeChart(BufferOf(picture), curve, Designed("Shape1").fill) == shown);
    const QImage window = const_cast<TForm1&>(form).grab(form.PaintBox2->geometry()).toImage();
    const QRect panel = form.Panel6->geometry().translated(-form.PaintBox2->pos());
    QString difference =
        FirstDifference(window.convertToFormat(QImage::Format_RGB32), shown, panel);
    QVERIFY2(difference.isEmpty(), qPrintable("the window's chart " + difference));

    const Rgb windowColour = Designed("Form1").fill;
    const PixelBuffer alone = ComposeChart(axes, curve, windowColour);
    difference = FirstDifference(form.ChartPicture().convertToFormat(QImage::Format_RGB32), alone);
    QVERIFY2(difference.isEmpty(), qPrintable("the grabbed chart " + difference));
    difference = FirstDifference(
        Painted(axes, curve, QImage::Format_ARGB32_Premultiplied, windowColour), alone);
    QVERIFY2(difference.isEmpty(), qPrintable("the painted chart " + difference));
    // The chart is not blank: the curve shows on it.
    const PixelBuffer nothing(curve.Width(), curve.Height(), PixelFormat::Alpha8);
    QVERIFY(!(shown == ComposeChart(axes, nothing, Designed("Shape1").fill)));
}

QTEST_MAIN(ChartPictureTest)
#include "ChartPictureTest.moc"
