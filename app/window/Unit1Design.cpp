// The window's design: every control with its place, size, caption, colours, font and range,
// the stacking order (creation order: later siblings lie above earlier ones) and the keyboard
// focus order. The handlers live in Unit1.cpp.

#include "Unit1.h"

#include "DesignedControls.h"
#include "ErrorGuard.h"
#include "Language.h"
#include "PixelImages.h"
#include "Style.h"
#include "Views.h"

#include <QCoreApplication>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include <map>
#include <string_view>

namespace doppelstern {

namespace {

// The colour is built from the value alone; whether a panel brings a fill of its own is read
// separately from the value's alpha in MakePanel.
QColor ColourOf(Rgb rgb) {
    return QColor::fromRgb(rgb);
}

// Captions are looked up in the "Design" translation context, so the design's text is the source
// string and is shown as it stands where no translation exists.
QString Caption(const DesignedControl& c) {
    return QCoreApplication::translate("Design", c.caption);
}

// Every control gets its design name as object name, because CreateControls,
// DescribeForScreenReaders and SetFocusOrder later find the controls by that name. The pointer
// comes back with its own type so the callers can go on setting it up.
template <typename Control> Control* Place(Control* control, const DesignedControl& c) {
    control->setObjectName(QString::fromLatin1(c.name));
    control->setGeometry(RectOf(c.place));
    if (c.hidden) {
        control->hide();
    }
    return control;
}

// The panel paints its palette's Window colour over the siblings that lie beneath it, because
// auto-fill is on.
QFrame* MakePanel(QWidget* parent, const DesignedControl& c) {
    auto* panel = Place(new QFrame(parent), c);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    // A panel of no colour of its own keeps the look's standard one.
    if (AlphaOf(c.fill) != 0) {
        palette.setColor(QPalette::Window, ColourOf(c.fill));
    }
    panel->setPalette(palette);
    return panel;
}

// The background is transparent so that the panel's colour shows through. The text colour is set
// by a style sheet from the design's colour.
QLabel* MakeLabel(QWidget* parent, const DesignedControl& c) {
    auto* label = Place(new QLabel(Caption(c), parent), c);
    label->setFont(DesignFont(c.fontPixels, c.bold));
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(ColourOf(c.textColour).name()));
    label->setAlignment((c.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(c.wrapped);
    if (c.wrapped) {
        return label;
    }
    // Like an auto-sizing label, a one-line label grows to its text instead of clipping it.
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    // Labels only grow and never shrink, and their height stays as designed. For example, at a
    // width of 40 and a text advance of 52, the label is resized to 52.
    if (needed > label->width()) {
        label->resize(needed, label->height());
    }
    return label;
}

// Auto-default is switched off, so the button never becomes the default button that Enter presses.
QPushButton* MakeButton(QWidget* parent, const DesignedControl& c) {
    auto* button = Place(new QPushButton(Caption(c), parent), c);
    button->setFont(DesignFont(c.fontPixels, c.bold));
    button->setAutoDefault(false);
    return button;
}

// One arrow step moves the bar by 1, and a click in the track moves it by the design's large step.
QScrollBar* MakeScrollBar(QWidget* parent, const DesignedControl& c) {
    auto* bar = Place(new QScrollBar(Qt::Horizontal, parent), c);
    bar->setRange(c.range->minimum, c.range->maximum);
    bar->setValue(c.range->start);
    // The start value is set before ConnectEvents connects anything, so the valueChanged signal it
    // may emit reaches no handler.
    bar->setSingleStep(1);
    bar->setPageStep(c.range->largeStep);
    // QScrollBar inverts its keys by default; here the arrow keys move the thumb the way they
    // point, as on a slider.
    bar->setInvertedControls(false);
    // Scroll bars take no focus in Qt by default; here they are the main controls and must be
    // reachable and movable from the keyboard.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// Ticks stand on the right side, one for every position.
QSlider* MakeTrackBar(QWidget* parent, const DesignedControl& c) {
    // Position 1, the largest scale, is at the top, and the arrow keys move the thumb the way
    // they point.
    auto* bar = Place(new QSlider(Qt::Vertical, parent), c);
    bar->setRange(c.range->minimum, c.range->maximum);
    bar->setValue(c.range->start);
    bar->setPageStep(c.range->largeStep);
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(true);
    bar->setTickPosition(QSlider::TicksRight);
    bar->setTickInterval(1);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// The box is left without text; the Show methods named in the header fill it. Whether the user may
// type in it comes from the design.
QLineEdit* MakeEdit(QWidget* parent, const DesignedControl& c) {
    auto* edit = Place(new QLineEdit(parent), c);
    edit->setFont(DesignFont(c.fontPixels, c.bold));
    edit->setReadOnly(c.readOnly);
    edit->setProperty("flat", true);
    return edit;
}

// Shared by radio buttons and check boxes. A design with white text gets WhiteTextStyle, and every
// other text colour is shown as black.
template <typename Option> Option* MakeOption(QWidget* parent, const DesignedControl& c) {
    auto* option = Place(new Option(Caption(c), parent), c);
    option->setFont(DesignFont(c.fontPixels, c.bold));
    option->setStyleSheet(c.textColour == OpaqueRgb(255, 255, 255)
                              ? WhiteTextStyle
                              : QStringLiteral("color: black; background: transparent;"));
    // The initial check state is set while nothing is connected yet, so no handler runs for it.
    option->setChecked(c.checked);
    return option;
}

// A timer is not a widget, so CreateControls records no parent entry for it and no control can
// name it as its parent. It is only set up here; nothing starts it. The precise timer type keeps
// the intervals close to the design's milliseconds.
QTimer* MakeTimer(QObject* parent, const DesignedControl& c) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(c.name));
    timer->setInterval(c.interval);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

// The result is either the localised picture or ":/pictures/<name>.png" in the resources.
QString PictureResource(const DesignedControl& c) {
    return c.localisedPicture
               ? LocalisedPicture(c.picture)
               : QStringLiteral(":/pictures/%1.png").arg(QString::fromLatin1(c.picture));
}

// A seldom-seen picture keeps only its resource path and is decoded when it is first painted;
// every other picture is decoded now.
PictureBox* MakePicture(QWidget* parent, const DesignedControl& c) {
    const QString resource = PictureResource(c);
    if (c.seldomSeen) {
        return Place(new PictureBox(parent, resource), c);
    }
    return Place(new PictureBox(parent, ResourcePicture(resource)), c);
}

// findChild searches recursively, so controls nested inside panels are found from the window. The
// assertion only checks in debug builds; in a release build a missing name yields nullptr.
template <typename Control> Control* Take(const QObject* form, const char* name) {
    auto* found = form->findChild<Control*>(QString::fromLatin1(name));
    Q_ASSERT(found != nullptr);
    return found;
}

} // namespace

// The window's own entry creates nothing and returns the window itself, so that CreateControls can
// record it as a parent.
QObject* TForm1::MakeControl(const DesignedControl& c, QWidget* parent) {
    switch (c.kind) {
    case ControlKind::Window:
        return this;
    case ControlKind::Shape:
        return Place(new ShapeBox(parent, ColourOf(c.fill), ColourOf(c.outline)), c);
    case ControlKind::Picture:
        return MakePicture(parent, c);
    case ControlKind::PaintBox:
        // The scene view shows the scene's raster; the chart shows the axes with the curve.
        if (std::string_view(c.name) == "PaintBox1") {
            return Place(new RasterView(parent), c);
        }
        // The chart view is handed Image1's picture as its axes and holds a reference to the
        // chart's curve surface. Image1 therefore has to come earlier in the design than
        // PaintBox2, or Take finds nothing.
        return Place(
            new ChartView(parent, Take<PictureBox>(this, "Image1")->Picture(), Chart.Surface()), c);
    case ControlKind::Panel:
        return MakePanel(parent, c);
    case ControlKind::Label:
        return MakeLabel(parent, c);
    case ControlKind::ScrollBar:
        return MakeScrollBar(parent, c);
    case ControlKind::Edit:
        return MakeEdit(parent, c);
    case ControlKind::Button:
        return MakeButton(parent, c);
    case ControlKind::TrackBar:
        return MakeTrackBar(parent, c);
    case ControlKind::RadioButton:
        return MakeOption<QRadioButton>(parent, c);
    case ControlKind::CheckBox:
        return MakeOption<QCheckBox>(parent, c);
    case ControlKind::Timer:
        return MakeTimer(parent, c);
    }
    return nullptr;
}

// The window's own look is taken from the "Form1" entry before any child is made. The child
// controls then inherit its font and palette unless they set their own.
void TForm1::CreateControls() {
    const DesignedControl& window = Designed("Form1");
    setObjectName(QString::fromLatin1(window.name));
    setWindowTitle(Caption(window));
    setFont(DesignFont(window.fontPixels, false));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColourOf(window.fill));
    setPalette(palette);
    setGeometry(RectOf(window.place));

    // In the design's order, which is the stacking order: later siblings lie above earlier ones.
    std::map<std::string_view, QWidget*> parents;
    for (const DesignedControl& c : DesignedControls()) {
        QObject* made =
            MakeControl(c, c.kind == ControlKind::Window ? nullptr : parents.at(c.parent));
        if (auto* widget = qobject_cast<QWidget*>(made)) {
            parents[c.name] = widget;
        }
    }

    // Once everything exists, the members are bound by name. The handlers and ConnectEvents
    // dereference these members, so a name missing from the design shows up here as an assertion.
    Shape1 = Take<ShapeBox>(this, "Shape1");
    Image6 = Take<PictureBox>(this, "Image6");
    Image1 = Take<PictureBox>(this, "Image1");
    PaintBox1 = Take<RasterView>(this, "PaintBox1");
    Image2 = Take<PictureBox>(this, "Image2");
    PaintBox2 = Take<ChartView>(this, "PaintBox2");
    Panel2 = Take<QFrame>(this, "Panel2");
    Panel5 = Take<QFrame>(this, "Panel5");
    Panel6 = Take<QFrame>(this, "Panel6");
    Panel1 = Take<QFrame>(this, "Panel1");
    Panel3 = Take<QFrame>(this, "Panel3");
    Timer2 = Take<QTimer>(this, "Timer2");
    Timer3 = Take<QTimer>(this, "Timer3");
    Timer4 = Take<QTimer>(this, "Timer4");
    Label1 = Take<QLabel>(this, "Label1");
    Label2 = Take<QLabel>(this, "Label2");
    Label3 = Take<QLabel>(this, "Label3");
    Label9 = Take<QLabel>(this, "Label9");
    Label8 = Take<QLabel>(this, "Label8");
    ScrollBar2 = Take<QScrollBar>(this, "ScrollBar2");
    ScrollBar1 = Take<QScrollBar>(this, "ScrollBar1");
    Edit1 = Take<QLineEdit>(this, "Edit1");
    Edit2 = Take<QLineEdit>(this, "Edit2");
    ScrollBar3 = Take<QScrollBar>(this, "ScrollBar3");
    Edit3 = Take<QLineEdit>(this, "Edit3");
    ScrollBar4 = Take<QScrollBar>(this, "ScrollBar4");
    Edit4 = Take<QLineEdit>(this, "Edit4");
    Button5 = Take<QPushButton>(this, "Button5");
    Button1 = Take<QPushButton>(this, "Button1");
    Button7 = Take<QPushButton>(this, "Button7");
    Button3 = Take<QPushButton>(this, "Button3");
    Button8 = Take<QPushButton>(this, "Button8");
    Button4 = Take<QPushButton>(this, "Button4");
    Button2 = Take<QPushButton>(this, "Button2");
    TrackBar1 = Take<QSlider>(this, "TrackBar1");
    Shape3 = Take<ShapeBox>(this, "Shape3");
    Shape4 = Take<ShapeBox>(this, "Shape4");
    Label6 = Take<QLabel>(this, "Label6");
    Label5 = Take<QLabel>(this, "Label5");
    Shape2 = Take<ShapeBox>(this, "Shape2");
    Label4 = Take<QLabel>(this, "Label4");
    RadioButton1 = Take<QRadioButton>(this, "RadioButton1");
    RadioButton2 = Take<QRadioButton>(this, "RadioButton2");
    Button11 = Take<QPushButton>(this, "Button11");
    Button10 = Take<QPushButton>(this, "Button10");
    CheckBox1 = Take<QCheckBox>(this, "CheckBox1");
    Image5 = Take<PictureBox>(this, "Image5");
    Label10 = Take<QLabel>(this, "Label10");
    Image3 = Take<PictureBox>(this, "Image3");
    Button9 = Take<QPushButton>(this, "Button9");
}

// This must run after CreateControls, since it finds controls by name and reads the buttons'
// captions.
void TForm1::DescribeForScreenReaders() {
    // The table names the controls whose captions alone do not say it; the value boxes and the
    // options expose their values themselves.
    const auto translated = [](const char* german) {
        return QCoreApplication::translate(ScreenReaderContext, german);
    };
    for (const DesignedControl& c : DesignedControls()) {
        // Each entry holds both strings, empty where it is unused. An entry with neither is left
        // to what Qt derives from the control itself.
        if (*c.accessibleName == '\0' && *c.accessibleDescription == '\0') {
            continue;
        }
        auto* control = findChild<QWidget*>(QString::fromLatin1(c.name));
        Q_ASSERT(control != nullptr);
        control->setAccessibleName(translated(c.accessibleName));
        control->setAccessibleDescription(translated(c.accessibleDescription));
    }
    // These buttons get their visible caption as accessible name, which replaces any name the
    // table gave them.
    for (QPushButton* button : {Button1, Button2, Button3, Button4, Button7, Button8, Button9}) {
        button->setAccessibleName(button->text());
    }
}

// Consecutive names are chained pairwise: for the order A, B, C, this calls setTabOrder(A, B) and
// then setTabOrder(B, C). With zero or one name the condition k + 1 < size fails at once, so no
// call is made and nothing underflows.
void TForm1::SetFocusOrder() {
    const auto order = DesignedFocusOrder();
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        setTabOrder(findChild<QWidget*>(QString::fromLatin1(order[k])),
                    findChild<QWidget*>(QString::fromLatin1(order[k + 1])));
    }
}

// This needs the members bound by CreateControls. Qt calls the slots of one signal in the order
// they were connected, which is why the handlers are connected before the signals for the
// instruments beside the window.
void TForm1::ConnectEvents() {
    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ConnectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ConnectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    ConnectGuarded(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    ConnectGuarded(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    ConnectGuarded(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    ConnectGuarded(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    ConnectGuarded(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    ConnectGuarded(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    // A check box reports every toggle, after its new state is set.
    ConnectGuarded(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    // A radio button reports only when it becomes selected.
    ConnectGuarded(RadioButton1, &QRadioButton::toggled, this, [this] {
        if (RadioButton1->isChecked()) {
            RadioButton1Click();
        }
    });
    ConnectGuarded(RadioButton2, &QRadioButton::toggled, this, [this] {
        if (RadioButton2->isChecked()) {
            RadioButton2Click();
        }
    });
    // valueChanged comes once for every actual change, never for the same value.
    ConnectGuarded(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    ConnectGuarded(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    ConnectGuarded(ScrollBar3, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
    ConnectGuarded(ScrollBar4, &QScrollBar::valueChanged, this, [this] { ScrollBar4Change(); });
    ConnectGuarded(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    // After the handlers, for what lies beside the window.
    for (QScrollBar* slider : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4}) {
        connect(slider, &QScrollBar::valueChanged, this, &TForm1::SlidersChanged);
    }
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::ChartScaleChanged);
    // The timers are only connected here; when they start and stop is up to the handlers.
    ConnectGuarded(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    ConnectGuarded(Timer3, &QTimer::timeout, this, [this] { Timer3Timer(); });
    ConnectGuarded(Timer4, &QTimer::timeout, this, [this] { Timer4Timer(); });
}

} // namespace doppelstern
