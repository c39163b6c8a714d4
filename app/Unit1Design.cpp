// The window's design: every control with its place, size, caption, colours, font and range,
// the stacking order (creation order: later siblings lie above earlier ones) and the keyboard
// focus order. The handlers live in Unit1.cpp.

#include "Unit1.h"

#include "ErrorGuard.h"
#include "Language.h"
#include "Style.h"
#include "Views.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

namespace doppelstern {

namespace {

// Colours shared by the design below.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor PanelGrey(65, 65, 65);
const QColor OptionGrey(170, 170, 170);
const QColor SilverOutline(192, 192, 192);

// Sets the object name and the place in one step and returns the control with its own type, so
// each control is made and placed in a single expression.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// Auto-fill makes the panel paint its palette's window colour instead of showing what lies
// beneath.
QFrame* MakePanel(QWidget* parent, const char* name, QRect place, const QColor& colour) {
    auto* panel =
        Place(new QFrame(parent), name, place.x(), place.y(), place.width(), place.height());
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

// The text colour comes from the style sheet over a transparent background, so the panel's colour
// shows through. A wrapping label keeps its designed size. A one-line label is widened to its
// text: a caption needing 130 px in a 122 px box becomes 130 px wide, with the same height.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect place, const QString& text,
                  const QColor& colour, bool bold, bool wrap = false) {
    auto* label =
        Place(new QLabel(text, parent), name, place.x(), place.y(), place.width(), place.height());
    label->setFont(DesignFont(13, bold));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrap);
    if (wrap) {
        return label;
    }
    // Like an auto-sizing label, a one-line label grows to its text instead of clipping it.
    const int needed = label->fontMetrics().horizontalAdvance(text);
    if (needed > label->width()) {
        label->resize(needed, label->height());
    }
    return label;
}

// With auto-default off, a button never becomes the default button when it takes the focus.
QPushButton* MakeButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                        int pixels = 13, bool bold = true) {
    auto* button = Place(new QPushButton(caption, parent), name, place.x(), place.y(),
                         place.width(), place.height());
    button->setFont(DesignFont(pixels, bold));
    button->setAutoDefault(false);
    return button;
}

// The arrow keys move by 1 and the page keys by `largeStep`.
QScrollBar* MakeScrollBar(QWidget* parent, const char* name, QRect place, int minimum, int maximum,
                          int position, int largeStep) {
    auto* bar = Place(new QScrollBar(Qt::Horizontal, parent), name, place.x(), place.y(),
                      place.width(), place.height());
    bar->setRange(minimum, maximum);
    bar->setValue(position);
    bar->setSingleStep(1);
    bar->setPageStep(largeStep);
    // QScrollBar inverts its keys by default; here the arrow keys move the thumb the way they
    // point, as on a slider.
    bar->setInvertedControls(false);
    // Scroll bars take no focus in Qt by default; here they are the main controls and must be
    // reachable and movable from the keyboard.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// "flat" is a dynamic property that a style sheet can select on.
QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect place, bool readOnly) {
    auto* edit =
        Place(new QLineEdit(parent), name, place.x(), place.y(), place.width(), place.height());
    edit->setFont(DesignFont(13, true));
    edit->setReadOnly(readOnly);
    edit->setProperty("flat", true);
    return edit;
}

// PreciseTimer keeps the 10 and 50 ms intervals at millisecond accuracy; the timers are created
// but not started here.
QTimer* MakeTimer(QObject* parent, const char* name, int interval) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

QString PictureResource(const char* name) {
    return QStringLiteral(":/pictures/%1").arg(QString::fromLatin1(name));
}

QImage Picture(const char* name) {
    return ResourcePicture(PictureResource(name));
}

} // namespace

// Creation order is stacking order: Shape1 is the backdrop, the scene lies over Image6, and
// PaintBox2 takes Image1's place and picture. Panel3 is the last panel on the window, so when
// shown it covers the scene.
void TForm1::CreateControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Radialgeschwindigkeiten in Doppelsternsystemen"));
    setFont(DesignFont(11, false));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(93, 93, 93));
    setPalette(palette);
    setGeometry(50, 0, 1127, 1227);

    Shape1 = Place(new ShapeBox(this, QColor(79, 79, 79), Black), "Shape1", 0, 0, 1127, 1227);
    Image6 = Place(new PictureBox(this, Picture("background.png")), "Image6", 8, 8, 500, 680);
    Image1 = Place(new PictureBox(this, ResourcePicture(LocalisedPicture("axes"))), "Image1", 516,
                   8, 488, 409);
    PaintBox1 = Place(new RasterView(this), "PaintBox1", 8, 8, 500, 580);
    Image2 = Place(new PictureBox(this, ResourcePicture(LocalisedPicture("telescope"))), "Image2",
                   8, 612, 500, 100);
    PaintBox2 = Place(new ChartView(this, Image1->Picture(), Chart.Surface()), "PaintBox2", 516, 8,
                      488, 409);

    Panel2 = MakePanel(this, "Panel2", {516, 423, 330, 234}, PanelGrey);
    Panel5 = MakePanel(this, "Panel5", {516, 663, 488, 49}, PanelGrey);
    Panel6 = MakePanel(this, "Panel6", {552, 312, 25, 97}, QColor(195, 195, 195));
    // QWidget::palette() already holds the window's colour set above, so Panel1 is painted rgb(93,
    // 93, 93).
    Panel1 =
        MakePanel(this, "Panel1", {852, 423, 152, 234}, QWidget::palette().color(QPalette::Window));
    Panel3 = MakePanel(this, "Panel3", {10, 8, 500, 704}, PanelGrey);
    // Hidden until the info or formula page is asked for.
    Panel3->hide();
    Timer2 = MakeTimer(this, "Timer2", 50);
    Timer3 = MakeTimer(this, "Timer3", 50);
    Timer4 = MakeTimer(this, "Timer4", 10);

    Label1 = MakeLabel(Panel2, "Label1", {16, 8, 122, 16}, tr("Inklinationswinkel"), White, true);
    Label2 = MakeLabel(Panel2, "Label2", {152, 8, 44, 16}, tr("( Grad )"), White, false);
    Label3 = MakeLabel(Panel2, "Label3", {16, 64, 203, 16}, tr("Massenverhältnis (SL / Stern)"),
                       White, true);
    Label9 = MakeLabel(Panel2, "Label9", {16, 120, 162, 16}, tr("Exzentrizität der Ellipse"), White,
                       true);
    Label8 = MakeLabel(Panel2, "Label8", {16, 176, 251, 16},
                       tr("Lage der Ellipse ( Periastronwinkel )"), White, true);
    // The scroll bars' ranges, start positions and page steps are kept exactly as given here;
    // ScrollBar4 starts at its minimum.
    ScrollBar2 = MakeScrollBar(Panel2, "ScrollBar2", {16, 86, 241, 12}, 30, 330, 60, 10);
    ScrollBar1 = MakeScrollBar(Panel2, "ScrollBar1", {16, 30, 241, 12}, 0, 360, 30, 1);
    Edit1 = MakeEdit(Panel2, "Edit1", {271, 24, 41, 22}, false);
    Edit2 = MakeEdit(Panel2, "Edit2", {271, 82, 41, 22}, false);
    ScrollBar3 = MakeScrollBar(Panel2, "ScrollBar3", {17, 142, 240, 12}, 0, 90, 0, 10);
    // Edit3 and Edit4 only show values, while Edit1 and Edit2 can be typed in.
    Edit3 = MakeEdit(Panel2, "Edit3", {270, 136, 41, 22}, true);
    ScrollBar4 = MakeScrollBar(Panel2, "ScrollBar4", {16, 198, 241, 12}, -314, 314, -314, 1);
    Edit4 = MakeEdit(Panel2, "Edit4", {270, 192, 41, 22}, true);
    Button5 = MakeButton(Panel2, "Button5", {206, 7, 51, 17}, tr("edge on"), 11, false);

    Button1 = MakeButton(Panel5, "Button1", {19, 12, 73, 25}, tr("Start"));
    Button7 = MakeButton(Panel5, "Button7", {113, 12, 73, 25}, tr("Weiter"));
    // Button7 and Button3 share a place, with only Button3 shown at the start; Button3 is created
    // later, so it lies above. Button11 and Button10 below follow the same pattern.
    Button7->hide();
    Button3 = MakeButton(Panel5, "Button3", {113, 12, 73, 25}, tr("Stop"));
    Button8 = MakeButton(Panel5, "Button8", {207, 12, 73, 25}, tr("Info"));
    Button4 = MakeButton(Panel5, "Button4", {301, 12, 73, 25}, tr("Formeln"));
    Button2 = MakeButton(Panel5, "Button2", {395, 12, 73, 25}, tr("Ende"));

    // Position 1, the largest scale, is at the top, and the arrow keys move the thumb the way
    // they point.
    TrackBar1 = Place(new QSlider(Qt::Vertical, Panel6), "TrackBar1", -5, 3, 30, 94);
    // A range of 1 to 5 starting at 3, moving one position per page step.
    TrackBar1->setRange(1, 5);
    TrackBar1->setValue(3);
    TrackBar1->setPageStep(1);
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setInvertedControls(true);
    TrackBar1->setTickPosition(QSlider::TicksRight);
    TrackBar1->setTickInterval(1);
    TrackBar1->setFocusPolicy(Qt::StrongFocus);

    Shape3 = Place(new ShapeBox(Panel1, OptionGrey, SilverOutline), "Shape3", 8, 85, 137, 81);
    Shape4 = Place(new ShapeBox(Panel1, OptionGrey, SilverOutline), "Shape4", 8, 8, 137, 71);
    Label6 = MakeLabel(Panel1, "Label6", {24, 14, 82, 16}, tr("Bahnkurven"), White, true);
    Label5 = MakeLabel(Panel1, "Label5", {24, 91, 103, 32}, tr("Szene um 90° um Hochachse"), White,
                       true, true);
    Shape2 = Place(new ShapeBox(Panel1, OptionGrey, SilverOutline), "Shape2", 8, 172, 137, 54);
    Label4 = MakeLabel(Panel1, "Label4", {24, 178, 73, 16}, tr("Simulation"), Black, true);
    RadioButton1 = Place(new QRadioButton(tr("sichtbar"), Panel1), "RadioButton1", 26, 36, 73, 17);
    RadioButton2 =
        Place(new QRadioButton(tr("unsichtbar"), Panel1), "RadioButton2", 26, 57, 81, 17);
    // Both options get the same font and white text.
    for (QRadioButton* option : {RadioButton1, RadioButton2}) {
        option->setFont(DesignFont(13, false));
        option->setStyleSheet(WhiteTextStyle);
    }
    RadioButton1->setChecked(true);
    Button11 = MakeButton(Panel1, "Button11", {18, 131, 113, 22}, tr("Zurückdrehen"));
    Button11->hide();
    Button10 = MakeButton(Panel1, "Button10", {18, 131, 113, 22}, tr("Drehen"));
    CheckBox1 = Place(new QCheckBox(tr("langsam"), Panel1), "CheckBox1", 26, 200, 94, 17);
    CheckBox1->setFont(DesignFont(13, false));
    CheckBox1->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

    // Image5 and Image3 share a place; Image3, made later, lies above.
    Image5 = Place(new PictureBox(Panel3, LocalisedPicture("info")), "Image5", 6, 7, 488, 600);
    Label10 = MakeLabel(Panel3, "Label10", {341, 670, 145, 16},
                        QStringLiteral("Doppelstern · 2024"), White, false);
    Label10->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Image3 = Place(new PictureBox(Panel3, LocalisedPicture("formulas")), "Image3", 6, 7, 488, 600);
    Button9 = MakeButton(Panel3, "Button9", {192, 632, 129, 25}, tr("Zurück"));
}

void TForm1::DescribeForScreenReaders() {
    // What a screen reader says for the controls whose captions alone do not say it; the value
    // boxes and the options expose their values themselves.
    const auto describe = [](QWidget* control, const QString& name, const QString& description) {
        control->setAccessibleName(name);
        control->setAccessibleDescription(description);
    };
    describe(ScrollBar1, tr("Inklinationswinkel"), tr("in Grad, von 0 bis 360"));
    describe(ScrollBar2, tr("Massenverhältnis Schwarzes Loch zu Stern"), tr("von 3 bis 33"));
    describe(ScrollBar3, tr("Exzentrizität der Ellipse"), tr("von 0 bis 0,9"));
    describe(ScrollBar4, tr("Lage der Ellipse, Periastronwinkel"), tr("von 0 bis 360 Grad"));
    describe(Edit1, tr("Inklinationswinkel in Grad"), QString());
    describe(Edit2, tr("Massenverhältnis"), QString());
    describe(Edit3, tr("Exzentrizität"), QString());
    describe(Edit4, tr("Periastronwinkel"), QString());
    describe(Button5, tr("edge on"), tr("stellt die Inklination auf 90 Grad"));
    describe(TrackBar1, tr("Maßstab des Diagramms"), tr("oben der größte"));
    describe(Button10, tr("Drehen"), tr("dreht die Szene um 90 Grad um die Hochachse"));
    describe(Button11, tr("Zurückdrehen"), tr("dreht die Szene zurück"));
    describe(CheckBox1, tr("langsam"), tr("verlangsamt die Simulation"));
    describe(PaintBox1, tr("Szene"), tr("Stern und Schwarzes Loch auf ihren Bahnen"));
    describe(PaintBox2, tr("Radialgeschwindigkeit über der Zeit"),
             tr("positive Werte: Bewegung vom Teleskop weg"));
    describe(Image5, tr("Infoseite"), QString());
    describe(Image3, tr("Formelseite"), QString());
    // These buttons are named by their captions.
    for (QPushButton* button : {Button1, Button2, Button3, Button4, Button7, Button8, Button9}) {
        button->setAccessibleName(button->text());
    }
}

void TForm1::SetFocusOrder() {
    // Tab walks through these 22 controls in this order.
    QWidget* const order[] = {
        ScrollBar2, ScrollBar1,   Edit1,        Edit2,    ScrollBar3, Edit3,    ScrollBar4, Edit4,
        Button5,    Button9,      Button1,      Button7,  Button3,    Button8,  Button2,    Button4,
        TrackBar1,  RadioButton1, RadioButton2, Button11, Button10,   CheckBox1};
    // Each control is chained to the next, 21 calls in all; the bound keeps k + 1 inside the
    // array.
    for (std::size_t k = 0; k + 1 < std::size(order); ++k) {
        setTabOrder(order[k], order[k + 1]);
    }
}

namespace {

// Every handler runs through the one error guard.
template <typename Sender, typename Signal>
void Bind(TForm1* form, Sender* sender, Signal signal, void (TForm1::*handler)()) {
    // The form is the receiver, so the connection ends with the window; the inner [&] lambda runs
    // at once, inside the outer one.
    QObject::connect(sender, signal, form,
                     [form, handler] { ErrorGuard::Run([&] { (form->*handler)(); }); });
}

} // namespace

void TForm1::ConnectEvents() {
    Bind(this, Button1, &QPushButton::clicked, &TForm1::Button1Click);
    Bind(this, Button2, &QPushButton::clicked, &TForm1::Button2Click);
    Bind(this, Button3, &QPushButton::clicked, &TForm1::Button3Click);
    Bind(this, Button4, &QPushButton::clicked, &TForm1::Button4Click);
    Bind(this, Button5, &QPushButton::clicked, &TForm1::Button5Click);
    Bind(this, Button7, &QPushButton::clicked, &TForm1::Button7Click);
    Bind(this, Button8, &QPushButton::clicked, &TForm1::Button8Click);
    Bind(this, Button9, &QPushButton::clicked, &TForm1::Button9Click);
    Bind(this, Button10, &QPushButton::clicked, &TForm1::Button10Click);
    Bind(this, Button11, &QPushButton::clicked, &TForm1::Button11Click);
    // A check box reports every toggle, after its new state is set.
    Bind(this, CheckBox1, &QCheckBox::toggled, &TForm1::CheckBox1Click);
    // A radio button reports only when it becomes selected.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool selected) {
        // toggled comes for the button that loses the selection as well, so each change runs only
        // the newly selected button's handler, once.
        if (selected) {
            ErrorGuard::Run([this] { RadioButton1Click(); });
        }
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected) {
            ErrorGuard::Run([this] { RadioButton2Click(); });
        }
    });
    // valueChanged comes once for every actual change, never for the same value.
    Bind(this, ScrollBar1, &QScrollBar::valueChanged, &TForm1::ScrollBar1Change);
    Bind(this, ScrollBar2, &QScrollBar::valueChanged, &TForm1::ScrollBar2Change);
    Bind(this, ScrollBar3, &QScrollBar::valueChanged, &TForm1::ScrollBar3Change);
    Bind(this, ScrollBar4, &QScrollBar::valueChanged, &TForm1::ScrollBar4Change);
    Bind(this, TrackBar1, &QSlider::valueChanged, &TForm1::TrackBar1Change);
    // Each timer's timeout calls its handler through the same guard.
    Bind(this, Timer2, &QTimer::timeout, &TForm1::Timer2Timer);
    Bind(this, Timer3, &QTimer::timeout, &TForm1::Timer3Timer);
    Bind(this, Timer4, &QTimer::timeout, &TForm1::Timer4Timer);
}

} // namespace doppelstern
