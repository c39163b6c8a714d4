/*
 * Builds a grid of caption, value and published-value rows, and later fills them with translated
 * readings. The constructor lays the rows out once through AddRow, which registers each row's
 * labels in maps keyed by a short name and records their order in rows_. ShowEvaluation,
 * ShowMeasurement and ShowFit later look labels up by those same names. ShownRows, Notes,
 * BesideHeading and ValueText read the shown text back for a printout. The combo box lists the
 * model without units, then the real systems, then the built-in measurement sets; Instruments
 * decodes its index in that order.
 */
#include "EvaluationPanel.h"

#include "MeasuredData.h"
#include "Style.h"
#include "Translate.h"

#include <algorithm>

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

#include <cmath>

namespace doppelstern {

EvaluationPanel::EvaluationPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("EvaluationPanel"));
    MakeSlatePanel(this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 6, 12, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(0);

    // row counts the grid rows as they fill. The heading spans all three columns.
    int row = 0;
    grid->addWidget(WhiteCaption(this, tr("Auswertung"), true, 13), row++, 0, 1, 3);
    grid->addWidget(WhiteCaption(this, tr("System"), true), row, 0);
    systemChoice_ = new QComboBox(this);
    systemChoice_->setObjectName(QStringLiteral("SystemChoice"));
    systemChoice_->setFont(DesignFont(12, false));
    systemChoice_->setAccessibleName(tr("System"));
    systemChoice_->setAccessibleDescription(tr(
        "ein veröffentlichtes System setzt die Regler und schaltet auf physikalische Einheiten"));
    // Item 0 is the model without units, so real system j sits at index j + 1, and the built-in
    // sets follow the last system.
    systemChoice_->addItem(tr("Modell (ohne Einheiten)"));
    for (const RealSystem& system : RealSystems()) {
        systemChoice_->addItem(
            QString::fromUtf8(system.name.data(), qsizetype(system.name.size())));
    }
    // Published measurements after the systems: each chooses its system and shows its data.
    for (const BuiltInMeasurements& data : BuiltInMeasurementSets()) {
        systemChoice_->addItem(Translated(NameOf(data)));
        // count() - 1 is the item just added; its tooltip carries the loaded set's source text.
        systemChoice_->setItemData(systemChoice_->count() - 1,
                                   QString::fromStdString(Load(data).source), Qt::ToolTipRole);
    }
    grid->addWidget(systemChoice_, row++, 1, 1, 2);

    grid->addWidget(WhiteCaption(this, tr("aus den Reglern"), true), row, 0);
    // Kept as a member because ShowEvaluation hides it or renames it to "verborgen".
    publishedHeading_ = WhiteCaption(this, tr("veröffentlicht"), true);
    grid->addWidget(publishedHeading_, row++, 2);
    // These names are the keys that readings use in PanelValue::name. SetValue looks them up with
    // map::at, which throws std::out_of_range for a name never added here.
    AddRow(grid, row++, tr("Inklination i"), QStringLiteral("inclination"));
    AddRow(grid, row++, tr("Massenverhältnis q"), QStringLiteral("mass_ratio"));
    AddRow(grid, row++, tr("Exzentrizität e"), QStringLiteral("eccentricity"));
    AddRow(grid, row++, tr("ω (Periastron des Sterns)"), QStringLiteral("periastron_star"));
    AddRow(grid, row++, tr("K"), QStringLiteral("K"));
    AddRow(grid, row++, tr("f(M)"), QStringLiteral("f_M"));
    AddRow(grid, row++, tr("M min"), QStringLiteral("M_min"));
    // Hidden again by ShowEvaluation unless a published companion is shown.
    AddRow(grid, row++, tr("Schwarzes Loch"), QStringLiteral("black_hole_mass"));
    meaning_ = WhiteCaption(this, QString(), false);
    meaning_->setWordWrap(true);
    grid->addWidget(meaning_, row++, 0, 1, 3);
    changedNote_ = WhiteCaption(this, QString(), false);
    changedNote_->setWordWrap(true);
    changedNote_->setStyleSheet(QStringLiteral("color: #ffd27f; background: transparent;"));
    // The changed-system note takes a full-width row and stays hidden while it is empty.
    grid->addWidget(changedNote_, row++, 0, 1, 3);

    markerSection_ = AddSection(grid, row++, tr("gemessen (Marker auf der Kurve)"));
    // Wide rows have no published_ entry, so SetValue clears nothing beside them and ShownRows
    // gives them an empty beside.
    AddRow(grid, row++, tr("Marker A"), QStringLiteral("marker_A"), true);
    AddRow(grid, row++, tr("Marker B"), QStringLiteral("marker_B"), true);
    AddRow(grid, row++, tr("Δt, Δv"), QStringLiteral("difference"), true);
    AddRow(grid, row++, tr("K (gemessen)"), QStringLiteral("K_measured"), true);
    markerHelp_ = WhiteCaption(this,
                               tr("Positive Geschwindigkeiten: Bewegung vom Teleskop weg. "
                                  "Klick auf die Kurve setzt einen Marker, Rechtsklick oder Esc "
                                  "löscht sie."),
                               false, 11);
    markerHelp_->setWordWrap(true);
    grid->addWidget(markerHelp_, row++, 0, 1, 3);
    fit_ = WhiteCaption(this, QString(), false);
    fit_->setObjectName(QStringLiteral("fit"));
    fit_->setWordWrap(true);
    fit_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fit_->setStyleSheet(QStringLiteral("color: #ffc080; background: transparent;"));
    // Hidden until ShowFit receives at least one line.
    fit_->hide();
    grid->addWidget(fit_, row++, 0, 1, 3);
    // The row after the last one stretches, so extra height collects below the content.
    grid->setRowStretch(row, 1);
    // The captions keep their room whatever the values beside them need.
    int captions = 0;
    // The widest caption in the 12-point design font sets column 0's minimum width. Column 1 takes
    // the spare width, and column 2 takes none.
    for (const auto& [name, caption] : captions_) {
        captions =
            std::max(captions, QFontMetrics(DesignFont(12, false)).horizontalAdvance(caption));
    }
    grid->setColumnMinimumWidth(0, captions);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
}

// Registers the row under name in all its maps and appends it to rows_. A repeated name would
// overwrite the map entries but be listed twice in rows_.
QLabel* EvaluationPanel::AddRow(QGridLayout* grid, int row, const QString& caption,
                                const QString& name, bool wide) {
    QLabel* shownCaption = WhiteCaption(this, caption, false);
    shownCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(shownCaption, row, 0);
    rowCaptions_[name] = shownCaption;
    rows_.push_back(name);
    QLabel* value = WhiteCaption(this, QString(), true);
    // The value label's object name is the row's name.
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    values_[name] = value;
    captions_[name] = caption;
    if (wide) {
        // A measurement has no published value beside it, and needs the room.
        grid->addWidget(value, row, 1, 1, 2);
        return value;
    }
    grid->addWidget(value, row, 1);
    QLabel* published = WhiteCaption(this, QString(), false);
    grid->addWidget(published, row, 2);
    published_[name] = published;
    return value;
}

QLabel* EvaluationPanel::AddSection(QGridLayout* grid, int row, const QString& caption) {
    QLabel* label = WhiteCaption(this, caption, true);
    label->setContentsMargins(0, 4, 0, 0);
    grid->addWidget(label, row, 0, 1, 3);
    return label;
}

// Setting a value also clears the published text beside it. ShowEvaluation therefore writes the
// published value only after SetValue.
void EvaluationPanel::SetValue(const std::string& name, const Text& value) {
    const QString key = QString::fromStdString(name);
    QLabel* label = values_.at(key);
    const QString text = Translated(value);
    label->setText(text);
    // Only non-wide rows have a published label to clear.
    if (const auto published = published_.find(key); published != published_.end()) {
        published->second->clear();
    }
    // A screen reader that reaches the value hears what it is, too.
    label->setAccessibleName(captions_.at(key) + QStringLiteral(": ") + text);
}

// Hidden rows are left out, such as the black-hole mass without a companion or the marker rows
// while they are hidden.
std::vector<EvaluationPanel::ShownRow> EvaluationPanel::ShownRows() const {
    std::vector<ShownRow> rows;
    for (const QString& name : rows_) {
        if (values_.at(name)->isHidden()) {
            continue;
        }
        const auto published = published_.find(name);
        rows.push_back({name, captions_.at(name), values_.at(name)->text(),
                        published == published_.end() ? QString() : published->second->text()});
    }
    return rows;
}

QStringList EvaluationPanel::Notes() const {
    // The meaning is always the first note, even when it is empty.
    QStringList notes{meaning_->text()};
    if (!changedNote_->isHidden()) {
        notes << changedNote_->text();
    }
    return notes;
}

QString EvaluationPanel::BesideHeading() const {
    return publishedHeading_->isHidden() ? QString() : publishedHeading_->text();
}

QString EvaluationPanel::ValueText(const QString& name) const {
    // The fit has no entry in values_, so it is answered separately and reads as empty while
    // hidden.
    if (name == QLatin1String("fit")) {
        return fit_->isHidden() ? QString() : fit_->text();
    }
    const auto found = values_.find(name);
    return found == values_.end() ? QString() : found->second->text();
}

void EvaluationPanel::ShowEvaluation(const EvaluationReading& reading) {
    using Beside = EvaluationReading::Beside;
    // The mass of the published companion has a row only while there is one.
    const bool companion = reading.beside == Beside::Published;
    // The caption, value and published labels of the black-hole row; published_.at finds it
    // because the row was added as not wide.
    for (QLabel* part : {rowCaptions_.at(QStringLiteral("black_hole_mass")),
                         values_.at(QStringLiteral("black_hole_mass")),
                         published_.at(QStringLiteral("black_hole_mass"))}) {
        part->setVisible(companion);
    }
    for (const PanelValue& row : reading.rows) {
        SetValue(row.name, row.value);
        // An empty published value leaves the label as SetValue cleared it.
        if (!row.published.IsEmpty()) {
            published_.at(QString::fromStdString(row.name))->setText(Translated(row.published));
        }
    }
    meaning_->setText(Translated(reading.meaning));
    // The heading is hidden when nothing stands beside the values. It reads "verborgen" for hidden
    // values and "veröffentlicht" otherwise.
    publishedHeading_->setVisible(reading.beside != Beside::Nothing);
    publishedHeading_->setText(reading.beside == Beside::Hidden ? tr("verborgen")
                                                                : tr("veröffentlicht"));
    // The note shows only while the reading carries a changed-system text.
    changedNote_->setVisible(!reading.changed.IsEmpty());
    changedNote_->setText(Translated(reading.changed));
}

void EvaluationPanel::ShowMarkerHelp(bool shown) {
    markerHelp_->setVisible(shown);
}

void EvaluationPanel::ShowMarkerRows(bool shown) {
    markerSection_->setVisible(shown);
    // Only caption and value exist for these wide rows. The section heading goes with them, while
    // the help text is left to ShowMarkerHelp.
    for (const char* name : {"marker_A", "marker_B", "difference", "K_measured"}) {
        const QString key = QString::fromLatin1(name);
        rowCaptions_.at(key)->setVisible(shown);
        values_.at(key)->setVisible(shown);
    }
}

void EvaluationPanel::ShowMeasurement(const std::vector<PanelValue>& rows) {
    for (const PanelValue& row : rows) {
        SetValue(row.name, row.value);
    }
}

// Lines are joined with newlines on screen and with spaces for the screen reader. An empty list
// hides the label.
void EvaluationPanel::ShowFit(const std::vector<Text>& lines) {
    QStringList shown;
    for (const Text& line : lines) {
        shown << Translated(line);
    }
    fit_->setText(shown.join(QLatin1Char('\n')));
    fit_->setAccessibleName(shown.join(QLatin1Char(' ')));
    fit_->setVisible(!shown.isEmpty());
}

} // namespace doppelstern
