// Makes the window's pictures: the scene background, the chart axes, the telescope, the info and
// formula pages, the program icon and the scroll-bar arrows of the style. The build runs it, so
// the pictures always come from this file and nobody has to keep binary copies in step.
//
//   picture_maker OUTPUT_FOLDER PICTURE...

#include "Formula.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <cstdio>
#include <cstring>

namespace {

using namespace formula;

// The pictures that carry text are made in German and, with the suffix "-en", in English.
bool english = false;

// This reads the global english flag at call time, so a picture function gets the language that is
// set while it runs. Both texts are read as UTF-8.
QString T(const char* german, const char* englishText) {
    return QString::fromUtf8(english ? englishText : german);
}

// The background and the telescope strip share this grey. Ink, Slate and Paper are used for the
// text, the headings and the ground of the pages.
const QColor SceneGrey(128, 128, 128);
const QColor Ink(28, 36, 48);
const QColor Slate(70, 88, 108);
const QColor Paper(250, 249, 245);

// Sizes are given in pixels, so text keeps its size in these fixed-size images.
QFont Sans(int pixels, bool bold = false) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QImage Canvas(int width, int height, const QColor& colour) {
    // RGB32 has no alpha channel, so these canvases are opaque and filled completely before
    // anything is drawn.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture of nothing but greys is kept as one: a quarter of the memory, the same pixels.
QImage AsGrey(const QImage& image) {
    // Every pixel is checked, and the image comes back unchanged at the first pixel whose red,
    // green and blue differ. Only an image that is grey throughout is converted.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) {
                return image;
            }
        }
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QImage Background() {
    // A 500 x 680 canvas of SceneGrey alone, so it always ends up as 8-bit greyscale.
    return AsGrey(Canvas(500, 680, SceneGrey));
}

// The axes cross at (27, 202): the time axis on rows 202-203, the velocity axis on columns
// 27-28, exactly, because the curve is drawn from that pixel.
QImage Axes() {
    QImage image = Canvas(488, 408, Qt::white);
    QPainter p(&image);
    // The time axis runs 452 px from x 27 to 478, and its arrowhead tip reaches 486. The velocity
    // axis runs from y 10 to 403, with its tip at y 1. Each triangle is centred on its axis's
    // second pixel row or column (203, 28).
    p.fillRect(27, 202, 452, 2, Qt::black);
    p.fillRect(27, 10, 2, 394, Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(486, 203), QPointF(474, 197.5), QPointF(474, 208.5)}));
    p.drawPolygon(QPolygonF({QPointF(28, 1), QPointF(22.5, 13), QPointF(33.5, 13)}));
    p.setPen(Qt::black);
    p.setFont(Sans(13, true));
    p.drawText(QRectF(380, 208, 100, 18), Qt::AlignRight | Qt::AlignTop, T("Zeit", "Time"));
    p.setFont(Sans(12));
    // After moving the origin to (8, 204) and turning by -90 degrees, the label reads upward. Its
    // 380 px box from -190 centres it on y 204, the height where the axes cross.
    p.translate(8, 204);
    p.rotate(-90);
    p.drawText(QRectF(-190, -8, 380, 16), Qt::AlignCenter,
               T("Geschwindigkeit des Sterns in Richtung des Beobachters",
                 "Velocity of the star along the line of sight"));
    p.end();
    return AsGrey(image);
}

// A refractor on a tripod, its objective up: the observer beneath the scene.
QImage Telescope() {
    // Drawn on the same grey as the scene background, so the strip continues it.
    QImage image = Canvas(500, 100, SceneGrey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor metal(226, 230, 236);
    const QColor dark(40, 46, 56);
    QPen outline(dark, 1.4);
    outline.setJoinStyle(Qt::RoundJoin);

    // Tripod legs and the spreader, behind the mount.
    p.setPen(QPen(dark, 3, Qt::SolidLine, Qt::RoundCap));
    // Three legs meet at (250, 62), and the spreader bar crosses them at y 82.
    p.drawLine(QPointF(250, 62), QPointF(222, 96));
    p.drawLine(QPointF(250, 62), QPointF(278, 96));
    p.drawLine(QPointF(250, 62), QPointF(250, 97));
    p.setPen(QPen(dark, 1.5));
    p.drawLine(QPointF(236, 82), QPointF(264, 82));

    p.save();
    // The tube is drawn in a frame turned 12 degrees about (250, 52), so its parts are given as if
    // upright. restore returns to the plain frame before the mount head is drawn over the tube's
    // lower end.
    p.translate(250, 52);
    p.rotate(12);
    // Tube, dew shield with the objective at the top, focuser and eyepiece at the bottom.
    p.setPen(outline);
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(-7, -44, 14, 52), 2, 2);
    p.drawRoundedRect(QRectF(-9, -50, 18, 12), 2, 2);
    p.setBrush(QColor(120, 180, 230));
    p.drawEllipse(QRectF(-8, -53, 16, 5));
    p.setBrush(dark);
    p.drawRect(QRectF(-4, 8, 8, 6));
    p.drawRect(QRectF(-2.5, 14, 5, 7));
    p.restore();

    // The mount head where tube and tripod meet.
    p.setPen(outline);
    p.setBrush(QColor(90, 100, 114));
    p.drawRoundedRect(QRectF(242, 56, 16, 9), 2, 2);

    // The caption goes in white to the right of the telescope.
    p.setPen(Qt::white);
    p.setFont(Sans(14, true));
    p.drawText(QPointF(292, 62), T("Fernrohr", "Telescope"));
    return image;
}

void PageTitle(QPainter& p, const QString& title) {
    // A 58 px slate band spans the 488 px page. The title starts at 24 px, the same margin as the
    // page text below.
    p.fillRect(0, 0, 488, 58, Slate);
    p.setPen(Qt::white);
    p.setFont(Sans(22, true));
    p.drawText(QRectF(24, 0, 440, 58), Qt::AlignVCenter | Qt::AlignLeft, title);
}

// A strip of a stellar spectrum with its lines at rest and shifted toward red: what the
// student's telescope would actually measure.
void DrawSpectrum(QPainter& p, const QRectF& strip, double shift) {
    QLinearGradient rainbow(strip.topLeft(), strip.topRight());
    const QColor stops[] = {QColor(110, 40, 160), QColor(40, 70, 220),  QColor(30, 170, 200),
                            QColor(60, 190, 60),  QColor(240, 220, 40), QColor(240, 140, 30),
                            QColor(200, 30, 30)};
    // Seven stops at k/6 put the first colour on the left edge and the last on the right.
    for (int k = 0; k < 7; ++k) {
        rainbow.setColorAt(k / 6.0, stops[k]);
    }
    p.fillRect(strip, rainbow);
    p.setPen(QPen(Qt::black, 2));
    for (double line : {0.18, 0.41, 0.62, 0.83}) {
        // Four lines sit at fixed fractions of the width, each moved by shift times the width. On
        // a 324 px strip a shift of 0.035 moves them about 11.3 px toward the red end.
        const double x = strip.left() + (line + shift) * strip.width();
        p.drawLine(QPointF(x, strip.top()), QPointF(x, strip.bottom()));
    }
}

QImage InfoPage() {
    QImage image = Canvas(488, 600, Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PageTitle(p, T("Schwarze Löcher in Binärsystemen", "Black holes in binary systems"));

    QTextDocument text;
    text.setDefaultFont(Sans(15));
    text.setDocumentMargin(0);
    // 440 px of text plus 24 px margins on both sides fill the 488 px page.
    text.setTextWidth(440);
    text.setDefaultStyleSheet("p { margin-bottom: 12px; color: #1c2430; line-height: 125%; }");
    text.setHtml(
        english
            ? QStringLiteral(
                  "<p>Stellar black holes are hard to find: they give off no light of their own. "
                  "If a "
                  "black hole belongs to a binary system, though, it betrays itself through its "
                  "effect on "
                  "the visible companion. When the light of that star is split into a spectrum, "
                  "its "
                  "spectral lines are shifted, depending on whether the star is moving towards the "
                  "observer or away from them (the optical Doppler effect). From the shift at "
                  "different "
                  "times follows the star's velocity along the line of sight. This component is "
                  "called "
                  "the <b>radial velocity</b>; over time it traces a curve whose shape depends on "
                  "the "
                  "orbital parameters.</p>"
                  "<p>This program simulates a binary system in which a black hole and a visible "
                  "star "
                  "orbit their common centre of mass. It computes the star's radial velocity and "
                  "draws "
                  "its curve. The orbital parameters can be changed, such as the orientation of "
                  "the "
                  "ellipses in space, the mass ratio or the eccentricity, and one sees at once how "
                  "the "
                  "shape of the curve changes.</p>")
            : QString::fromUtf8(
                  "<p>Stellare Schwarze Löcher sind schwer zu finden: Sie senden selbst "
                  "kein Licht aus. Gehört ein Schwarzes Loch aber zu einem Doppelsternsystem, "
                  "verrät es "
                  "sich durch seine Wirkung auf den sichtbaren Begleiter. Zerlegt man das Licht "
                  "dieses "
                  "Sterns in ein Spektrum, so sind die Spektrallinien verschoben, je nachdem, ob "
                  "sich der "
                  "Stern gerade auf den Beobachter zu oder von ihm weg bewegt (optischer "
                  "Dopplereffekt). "
                  "Aus der Verschiebung ergibt sich zu verschiedenen Zeiten die Geschwindigkeit "
                  "des Sterns "
                  "in Richtung des Beobachters. Diese Komponente heißt "
                  "<b>Radialgeschwindigkeit</b>; ihr "
                  "zeitlicher Verlauf ist eine Kurve, deren Form von den Bahnparametern "
                  "abhängt.</p>"
                  "<p>Dieses Programm simuliert ein Doppelsternsystem, in dem ein Schwarzes "
                  "Loch und ein sichtbarer Stern ihren gemeinsamen Schwerpunkt umkreisen. Es "
                  "berechnet die "
                  "Radialgeschwindigkeit des Sterns und zeichnet ihre Kurve. Die Bahnparameter "
                  "lassen sich "
                  "verändern, etwa die Lage der Ellipsen im Raum, das Massenverhältnis oder die "
                  "Exzentrizität, und man sieht sofort, wie sich die Form der Kurve ändert.</p>"));
    p.save();
    // The text is drawn with its origin at (24, 78), 20 px below the title band.
    p.translate(24, 78);
    text.drawContents(&p);
    p.restore();

    // The spectrum section starts 10 px under the measured height of the text, so it follows the
    // paragraphs' length in either language.
    const double top = 78 + text.size().height() + 10;
    p.setPen(Ink);
    p.setFont(Sans(13, true));
    p.drawText(QPointF(24, top + 14), T("Spektrallinien des Sterns", "Spectral lines of the star"));
    p.setFont(Sans(13));
    p.drawText(QPointF(24, top + 44), T("in Ruhe", "at rest"));
    p.drawText(QPointF(24, top + 78), T("bewegt sich weg", "moving away"));
    DrawSpectrum(p, QRectF(140, top + 28, 324, 24), 0);
    // Both strips are 324 px wide and 34 px apart; only the second one is shifted.
    DrawSpectrum(p, QRectF(140, top + 62, 324, 24), 0.035);
    return image;
}

// One line of the table of symbols below a formula; y is the top of the line.
void Legend(QPainter& p, double x, double& y, const QString& symbol, const QString& meaning) {
    // The symbol is set in 16 px italic serif, and its meaning starts 58 px to its right. y goes
    // 12 down to the baseline and 5 more after it, 17 px per line.
    QFont italic("Liberation Serif");
    italic.setPixelSize(16);
    italic.setItalic(true);
    y += 12;
    p.setFont(italic);
    p.drawText(QPointF(x, y), symbol);
    p.setFont(Sans(13));
    p.drawText(QPointF(x + 58, y), meaning);
    y += 5;
}

void Heading(QPainter& p, double& y, const QString& text) {
    // The baseline is 15 px below y, and the next item starts 8 px lower, 23 px in all. The pen
    // goes back to Ink so the formulas after it are drawn in ink.
    p.setPen(Slate);
    p.setFont(Sans(15, true));
    y += 15;
    p.drawText(QPointF(24, y), text);
    p.setPen(Ink);
    y += 8;
}

void Place(QPainter& p, const BoxPtr& box, double x, double& y) {
    // y is the top of the box, so the baseline is top plus ascent. The next box starts 6 px below
    // this one's descent.
    y += box->ascent;
    box->Draw(p, x, y);
    y += box->descent + 6;
}

QImage FormulaPage() {
    QImage image = Canvas(488, 600, Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PageTitle(p, T("Formeln", "Formulas"));
    p.setPen(Ink);

    // Formulas use 16 px and their scripts 11.2 px. φ, ω, e and the other parts below are built
    // once and reused, since boxes are immutable.
    const Style m(16);
    const Style s = m.Script();
    const auto phi = m.Var("φ");
    const auto omega = m.Var("ω");
    const auto e = m.Var("e");
    const auto rOfPhi = Row({m.Var("r"), Parens(m, phi)});
    const auto sqrtOneMinusE2 = Root(m, Row({m.Text("1"), m.Op("−"), Sup(m, e, s.Text("2"))}));
    const auto massBH = Sub(m, m.Var("M"), s.Text(T("SL", "BH")));
    const auto massStar = Sub(m, m.Var("m"), s.Text("S"));
    const auto phiOfT = Row({phi, Parens(m, m.Var("t"))});

    // The first heading starts 12 px below the 58 px title band.
    double y = 70;
    Heading(p, y, T("Bahnkurven", "Orbits"));
    Place(p,
          Row({m.Var("x"), m.Op("="), rOfPhi, m.Op("·"), m.Text("cos"),
               Parens(m, Row({phi, m.Op("+"), omega}))}),
          40, y);
    Place(p,
          Row({m.Var("y"), m.Op("="), rOfPhi, m.Op("·"), m.Text("sin"),
               Parens(m, Row({phi, m.Op("+"), omega}))}),
          40, y);
    Place(p,
          Row({rOfPhi, m.Op("="),
               Fraction(m,
                        Row({m.Var("a"),
                             Parens(m, Row({m.Text("1"), m.Op("−"), Sup(m, e, s.Text("2"))}))}),
                        Row({m.Text("1"), m.Op("+"), e, m.Space(0.15), m.Text("cos"), m.Space(0.15),
                             phi}))}),
          40, y);
    Legend(p, 40, y, "φ",
           T("wahre Anomalie: Winkel vom Periastron aus", "true anomaly: angle from periastron"));
    Legend(p, 40, y, "ω",
           T("Periastronwinkel: Lage der Ellipse", "periastron angle: orientation of the ellipse"));
    Legend(p, 40, y, "e", T("Exzentrizität der Ellipse", "eccentricity of the ellipse"));
    Legend(p, 40, y, "a", T("große Halbachse", "semi-major axis"));

    y += 10;
    Heading(p, y, T("Radialgeschwindigkeit des Sterns", "Radial velocity of the star"));
    Place(p,
          Row({Row({m.Var("v"), Parens(m, phiOfT)}), m.Op("="), m.Var("k"), m.Op("·"),
               Fraction(m, massBH,
                        Sup(m, Parens(m, Row({massBH, m.Op("+"), massStar})),
                            Fraction(s, s.Text("2"), s.Text("3")))),
               m.Op("·"),
               Fraction(m, Row({m.Text("sin"), m.Space(0.15), m.Var("i")}), sqrtOneMinusE2)}),
          40, y);
    // The second line of the velocity formula starts at x 118 instead of 40, continuing the line
    // above.
    Place(p,
          Row({m.Op("·"),
               Parens(m, Row({m.Text("cos"), Parens(m, Row({phiOfT, m.Op("+"), omega})), m.Op("+"),
                              e, m.Space(0.15), m.Text("cos"), m.Space(0.15), omega}))}),
          118, y);
    Place(p,
          Row({m.Text(T("mit ", "with ")), m.Var("k"), m.Op("="),
               Sup(m, Parens(m, Fraction(m, Row({m.Text("2π"), m.Var("G")}), m.Var("T"))),
                   Fraction(s, s.Text("1"), s.Text("3")))}),
          40, y);
    Legend(p, 40, y, "i",
           T("Inklination: Neigung der Bahnebene zum Beobachter",
             "inclination: tilt of the orbit plane to the observer"));
    Legend(p, 40, y, "M, m",
           T("Massen von Schwarzem Loch (SL) und Stern (S)",
             "masses of the black hole (BH) and the star (S)"));
    Legend(p, 40, y, "T, G",
           T("Umlaufzeit, Gravitationskonstante", "period, gravitational constant"));

    y += 10;
    Heading(p, y, T("Bewegungsgleichung", "Equation of motion"));
    Place(p,
          Row({Fraction(m, Row({m.Text("d"), phi}), Row({m.Text("d"), m.Var("t")})), m.Op("="),
               Fraction(m, m.Text("2π"), m.Var("T")), m.Op("·"),
               Fraction(m,
                        Sup(m,
                            Parens(m, Row({m.Text("1"), m.Op("+"), e, m.Space(0.15), m.Text("cos"),
                                           m.Space(0.15), phi})),
                            s.Text("2")),
                        Sup(m, Parens(m, sqrtOneMinusE2), s.Text("3")))}),
          40, y);
    p.setFont(Sans(13));
    // The note's wrapped box is 40 px high and starts 4 px below the last formula.
    p.drawText(QRectF(24, y + 4, 440, 40), Qt::TextWordWrap,
               T("Diese Differentialgleichung wird numerisch gelöst: in Schritten von 0,004 T "
                 "(Euler-Verfahren), 250 Schritte für eine Kreisbahn.",
                 "This differential equation is solved numerically in steps of 0.004 T "
                 "(Euler's method), 250 steps for a circular orbit."));
    // The note's box ends at y + 44. Past the 600 px page, the overflow is reported (y = 560 gives
    // 4 px) and a null image is returned, which main treats as a failure.
    if (y + 44 > 600) {
        std::fprintf(stderr, "picture_maker: the formula page overflows by %.0f pixels\n",
                     y + 44 - 600);
        return QImage();
    }
    return image;
}

// The icon's drawing on a 32-unit square: a grey tilted orbit, a large yellow star at its lower
// left and a small blue companion at its top.
void DrawIcon(QPainter& p) {
    // On the 32-unit square, the orbit is a 28 x 14 ellipse centred at (16, 16) and turned by -30
    // degrees. The yellow star is 14 units wide at (2, 13), and the blue one is 7 units wide at
    // (20, 3).
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(16, 16);
    p.rotate(-30);
    p.setPen(QPen(QColor(150, 150, 150), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(-14, -7, 28, 14));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 0));
    p.drawEllipse(QRectF(2, 13, 14, 14));
    p.setBrush(QColor(60, 130, 255));
    p.drawEllipse(QRectF(20, 3, 7, 7));
}

// The desktop gets the same drawing at its usual sizes.
QImage IconAt(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The background is filled opaque black. The scale maps 32 units to the size: at 256 the
    // factor is 8, so the orbit's 1.6 pen becomes 12.8 px.
    image.fill(Qt::black);
    QPainter p(&image);
    p.scale(size / 32.0, size / 32.0);
    DrawIcon(p);
    p.end();
    return image;
}

// The window's icon: 32 x 32 in 256 colours, on black.
QImage Icon() {
    // Drawn at 32 px on black, then reduced to an indexed palette of at most 256 colours.
    QImage image = Canvas(32, 32, Qt::black);
    QPainter p(&image);
    DrawIcon(p);
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8);
}

QImage Arrow(bool right) {
    // The 8 x 8 image stays transparent except for the triangle. The two directions mirror each
    // other about x = 4.
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 48, 66));
    if (right) {
        p.drawPolygon(QPolygonF({QPointF(2, 0.5), QPointF(6.5, 4), QPointF(2, 7.5)}));
    } else {
        p.drawPolygon(QPolygonF({QPointF(6, 0.5), QPointF(1.5, 4), QPointF(6, 7.5)}));
    }
    return image;
}

QImage CheckMark() {
    // An 11 x 11 transparent image with one round-capped stroke of two segments.
    QImage image(11, 11, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(31, 95, 146), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2, 5.5), QPointF(4.5, 8), QPointF(9, 2.5)}));
    return image;
}

QImage InEnglish(QImage (*make)()) {
    // The flag is set only around this one call and cleared afterwards, whatever the call
    // returned, null included.
    english = true;
    QImage image = make();
    english = false;
    return image;
}

// Pairs a file name that the build may ask for with the function that draws that picture.
struct Maker {
    const char* name;
    QImage (*make)();
};

// Lambdas without captures convert to plain function pointers, so the variants fit the same table.
const Maker Makers[] = {
    {"background.png", Background},
    {"axes.png", Axes},
    {"telescope.png", Telescope},
    {"info.png", InfoPage},
    {"formulas.png", FormulaPage},
    {"icon.png", Icon},
    {"arrow-left.png", [] { return Arrow(false); }},
    {"arrow-right.png", [] { return Arrow(true); }},
    {"check.png", CheckMark},
    {"axes-en.png", [] { return InEnglish(Axes); }},
    {"telescope-en.png", [] { return InEnglish(Telescope); }},
    {"info-en.png", [] { return InEnglish(InfoPage); }},
    {"formulas-en.png", [] { return InEnglish(FormulaPage); }},
    {"icon-16.png", [] { return IconAt(16); }},
    {"icon-48.png", [] { return IconAt(48); }},
    {"icon-64.png", [] { return IconAt(64); }},
    {"icon-128.png", [] { return IconAt(128); }},
    {"icon-256.png", [] { return IconAt(256); }},
};

} // namespace

// The build names the pictures it embeds, and exactly those are made.
int main(int argc, char** argv) {
    // The offscreen platform is set before QGuiApplication exists, so fonts and painting work with
    // no display at all.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // At least an output folder and one picture name are needed.
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture_maker OUTPUT_FOLDER PICTURE...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // A missing folder is created together with any missing parent folders.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "picture_maker: cannot create %s\n", argv[1]);
        return 1;
    }
    // Pictures are made in argument order. The first unknown name or failure ends the run, and
    // files already written stay in the folder.
    for (int k = 2; k < argc; ++k) {
        const Maker* maker = nullptr;
        for (const Maker& m : Makers) {
            if (std::strcmp(m.name, argv[k]) == 0) {
                maker = &m;
            }
        }
        if (maker == nullptr) {
            std::fprintf(stderr, "picture_maker: no picture called %s\n", argv[k]);
            return 2;
        }
        const QImage image = maker->make();
        // A null image, such as an overflowing formula page, and a failed save both end with
        // status 1. The PNG format follows from the file name's suffix.
        if (image.isNull() || !image.save(out.filePath(QString::fromLatin1(maker->name)))) {
            std::fprintf(stderr, "picture_maker: cannot make %s\n", maker->name);
            return 1;
        }
    }
    return 0;
}
