#include "EvaluationPanel.h"

#include "Constants.h"
#include "Style.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

#include <cmath>

namespace doppelstern {

namespace {

QString Number(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

std::map<std::string, double> ByKey(const std::vector<SummaryRow>& rows) {
    std::map<std::string, double> values;
    for (const SummaryRow& row : rows) {
        values[row.key] = row.value;
    }
    return values;
}

} // namespace

// The grid has three columns: caption, slider-derived value and published value. Only the caption
// column stretches.
EvaluationPanel::EvaluationPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("EvaluationPanel"));
    MakeSlatePanel(this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    grid->setColumnStretch(0, 1);

    int row = 0;
    grid->addWidget(WhiteCaption(this, tr("Auswertung"), true, 13), row++, 0, 1, 3);
    grid->addWidget(WhiteCaption(this, tr("System"), true), row, 0);
    systemChoice_ = new QComboBox(this);
    systemChoice_->setObjectName(QStringLiteral("SystemChoice"));
    systemChoice_->setFont(DesignFont(12, false));
    systemChoice_->setAccessibleName(tr("System"));
    systemChoice_->setAccessibleDescription(tr(
        "ein veröffentlichtes System setzt die Regler und schaltet auf physikalische Einheiten"));
    // The model entry sits at index 0, so the i-th entry from RealSystems is at combo index i + 1.
    systemChoice_->addItem(tr("Modell (ohne Einheiten)"));
    for (const RealSystem& system : RealSystems()) {
        systemChoice_->addItem(
            QString::fromUtf8(system.name.data(), qsizetype(system.name.size())));
    }
    grid->addWidget(systemChoice_, row++, 1, 1, 2);

    grid->addWidget(WhiteCaption(this, tr("aus den Reglern"), true), row, 0);
    // This heading is shown only while a system is chosen; ShowEvaluation toggles it.
    publishedHeading_ = WhiteCaption(this, tr("veröffentlicht"), true);
    grid->addWidget(publishedHeading_, row++, 2);
    AddRow(grid, row++, tr("Inklination i"), QStringLiteral("inclination"));
    AddRow(grid, row++, tr("Massenverhältnis q"), QStringLiteral("mass_ratio"));
    AddRow(grid, row++, tr("Exzentrizität e"), QStringLiteral("eccentricity"));
    AddRow(grid, row++, tr("ω (Periastron des Sterns)"), QStringLiteral("periastron_star"));
    AddRow(grid, row++, tr("K"), QStringLiteral("K"));
    AddRow(grid, row++, tr("f(M)"), QStringLiteral("f_M"));
    AddRow(grid, row++, tr("M min"), QStringLiteral("M_min"));
    meaning_ = WhiteCaption(this, QString(), false);
    meaning_->setWordWrap(true);
    grid->addWidget(meaning_, row++, 0, 1, 3);
    changedNote_ = WhiteCaption(this, QString(), false);
    changedNote_->setWordWrap(true);
    changedNote_->setStyleSheet(QStringLiteral("color: #ffd27f; background: transparent;"));
    grid->addWidget(changedNote_, row++, 0, 1, 3);

    AddSection(grid, row++, tr("gemessen (Marker auf der Kurve)"));
    AddRow(grid, row++, tr("Marker A"), QStringLiteral("marker_A"), true);
    AddRow(grid, row++, tr("Marker B"), QStringLiteral("marker_B"), true);
    AddRow(grid, row++, tr("Δt, Δv"), QStringLiteral("difference"), true);
    AddRow(grid, row++, tr("K (gemessen)"), QStringLiteral("K_measured"), true);
    auto* sign = WhiteCaption(this,
                              tr("Positive Geschwindigkeiten: Bewegung vom Teleskop weg. "
                                 "Klick auf die Kurve setzt einen Marker, Rechtsklick oder Esc "
                                 "löscht sie."),
                              false, 11);
    sign->setWordWrap(true);
    grid->addWidget(sign, row++, 0, 1, 3);
    fit_ = WhiteCaption(this, QString(), false);
    fit_->setObjectName(QStringLiteral("fit"));
    fit_->setWordWrap(true);
    fit_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fit_->setStyleSheet(QStringLiteral("color: #ffc080; background: transparent;"));
    // Hidden until ShowFit receives a fit or a resolution line.
    fit_->hide();
    grid->addWidget(fit_, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);

    // Fills every value label once, with default sliders and no system, so no row starts blank.
    ShowEvaluation(SliderPositions{}, std::nullopt, false);
    ShowMeasurement(std::nullopt, std::nullopt, std::nullopt);
}

// The name is both the label's objectName and the key into values_ and captions_. Wide rows span
// columns 1–2 and get no entry in published_. A repeated name replaces the earlier map entries.
QLabel* EvaluationPanel::AddRow(QGridLayout* grid, int row, const QString& caption,
                                const QString& name, bool wide) {
    grid->addWidget(WhiteCaption(this, caption, false), row, 0);
    QLabel* value = WhiteCaption(this, QString(), true);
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
    label->setContentsMargins(0, 6, 0, 0);
    grid->addWidget(label, row, 0, 1, 3);
    return label;
}

void EvaluationPanel::SetValue(const QString& name, const QString& text) {
    // at throws for a name that AddRow never registered.
    QLabel* label = values_.at(name);
    label->setText(text);
    // A screen reader that reaches the value hears what it is, too.
    label->setAccessibleName(captions_.at(name) + QStringLiteral(": ") + text);
}

// "fit" is answered by the fit label, and only while it is visible. Unknown names give an empty
// string.
QString EvaluationPanel::ValueText(const QString& name) const {
    if (name == QLatin1String("fit")) {
        return fit_->isHidden() ? QString() : fit_->text();
    }
    const auto found = values_.find(name);
    return found == values_.end() ? QString() : found->second->text();
}

void EvaluationPanel::ShowEvaluation(const SliderPositions& sliders,
                                     const std::optional<RealSystem>& system, bool changed) {
    // Every key read below must be in SummaryRows' output, since at throws otherwise.
    const auto v = ByKey(SummaryRows(sliders, system));
    const QString degree = QStringLiteral("°");
    SetValue(QStringLiteral("inclination"), Number(v.at("inclination"), 0) + degree);
    SetValue(QStringLiteral("mass_ratio"), Number(v.at("mass_ratio"), 1));
    SetValue(QStringLiteral("eccentricity"), Number(v.at("eccentricity"), 2));
    SetValue(QStringLiteral("periastron_star"), Number(v.at("periastron_star"), 1) + degree);
    const QString star = tr("Sternmassen");
    // With a system, K, f(M) and M min show the physical values in km/s and solar masses.
    // Otherwise they show chart units and star masses.
    if (system) {
        SetValue(QStringLiteral("K"), Number(v.at("K_physical"), 1) + tr(" km/s"));
        SetValue(QStringLiteral("f_M"), Number(v.at("f_M_physical"), 2) + tr(" M☉"));
        SetValue(QStringLiteral("M_min"), Number(v.at("M_min_physical"), 2) + tr(" M☉"));
        meaning_->setText(tr("Das Schwarze Loch hat mindestens %1 Sonnenmassen (%2 Sternmassen "
                             "bei M★ = %3 M☉, P = %4 d).")
                              .arg(Number(v.at("M_min_physical"), 1), Number(v.at("M_min"), 1),
                                   Number(system->starMass, 2),
                                   QLocale().toString(system->periodDays, 'g', 8)));
    } else {
        SetValue(QStringLiteral("K"), Number(v.at("K"), 2));
        SetValue(QStringLiteral("f_M"), Number(v.at("f_M"), 3));
        SetValue(QStringLiteral("M_min"), Number(v.at("M_min"), 2));
        meaning_->setText(
            tr("Das Schwarze Loch hat mindestens %1 %2.").arg(Number(v.at("M_min"), 1), star));
    }
    publishedHeading_->setVisible(system.has_value());
    // Published labels are cleared first, so switching back to the model leaves them empty. f_M
    // never gets a published value.
    for (auto& [name, label] : published_) {
        label->clear();
    }
    if (system) {
        published_[QStringLiteral("inclination")]->setText(
            Number(v.at("published_inclination"), 1) + degree);
        published_[QStringLiteral("mass_ratio")]->setText(Number(v.at("published_mass_ratio"), 2));
        published_[QStringLiteral("eccentricity")]->setText(
            Number(v.at("published_eccentricity"), 4));
        published_[QStringLiteral("periastron_star")]->setText(
            Number(v.at("published_periastron_star"), 1) + degree);
        published_[QStringLiteral("K")]->setText(Number(v.at("published_K"), 2) + tr(" km/s"));
        published_[QStringLiteral("M_min")]->setText(
            tr("M = %1 M☉").arg(Number(v.at("published_black_hole_mass"), 2)));
    }
    // The note appears only when a system is chosen and the sliders differ from it.
    changedNote_->setVisible(system && changed);
    if (system && changed) {
        changedNote_->setText(
            tr("System verändert: die Regler weichen von %1 ab; M★ und P "
               "bleiben.")
                .arg(QString::fromUtf8(system->name.data(), qsizetype(system->name.size()))));
    }
}

void EvaluationPanel::ShowMeasurement(const std::optional<ChartSample>& a,
                                      const std::optional<ChartSample>& b,
                                      const std::optional<PhysicalScale>& units) {
    // Times show 3 decimals in periods and velocities 2 decimals in chart units. With a scale,
    // days and km/s follow in parentheses.
    const auto moment = [&](const ChartSample& s) {
        QString text = tr("t = %1 P, v = %2").arg(Number(s.periods, 3), Number(s.velocity, 2));
        if (units) {
            text += tr(" (%1 d, %2 km/s)")
                        .arg(Number(s.periods * units->periodDays, 2),
                             Number(s.velocity * units->KmsPerChartUnit(), 1));
        }
        return text;
    };
    SetValue(QStringLiteral("marker_A"), a ? moment(*a) : tr("–"));
    SetValue(QStringLiteral("marker_B"), b ? moment(*b) : tr("–"));
    if (a && b) {
        // Differences are always B minus A, so they turn negative when B lies before or below A.
        const double dt = b->periods - a->periods;
        const double dv = b->velocity - a->velocity;
        // Half the velocity gap is the semi-amplitude when the markers sit on the curve's maximum
        // and minimum. For example, v = -30 and v = +50 give Δv = 80 and K = 40.
        const double k = std::abs(dv) / 2;
        QString difference = tr("%1 P, %2").arg(Number(dt, 3), Number(dv, 2));
        QString measured = Number(k, 2);
        if (units) {
            difference += tr(" (%1 d, %2 km/s)")
                              .arg(Number(dt * units->periodDays, 2),
                                   Number(dv * units->KmsPerChartUnit(), 1));
            measured = Number(k * units->KmsPerChartUnit(), 1) + tr(" km/s");
        }
        SetValue(QStringLiteral("difference"), difference);
        SetValue(QStringLiteral("K_measured"), measured);
    } else {
        SetValue(QStringLiteral("difference"), tr("–"));
        SetValue(QStringLiteral("K_measured"), tr("–"));
    }
}

void EvaluationPanel::ShowFit(const std::optional<FitResult>& fit, std::size_t count,
                              const std::optional<PhysicalScale>& units,
                              const QString& resolution) {
    QStringList lines;
    if (fit) {
        // Angles come from the fit in radians; this factor turns them into degrees, so π/2 shows
        // as 90.
        const double degrees = 180 / static_cast<double>(Pi);
        const double kms = units ? units->KmsPerChartUnit() : 1;
        const QString velocityUnit = units ? tr(" km/s") : QString();
        // Without a scale, masses stay in star masses. With one, they are multiplied by the star's
        // mass in solar masses.
        const double massScale = units ? units->starMass : 1;
        const QString massUnit = units ? tr(" M☉") : tr(" Sternmassen");
        lines << tr("Anpassung an %1 Beobachtungen:").arg(count)
              << tr("K = %1 ± %2%3, e = %4 ± %5, ω = %6 ± %7°")
                     .arg(Number(fit->semiAmplitude * kms, 2),
                          Number(fit->semiAmplitudeError * kms, 2), velocityUnit,
                          Number(fit->eccentricity, 3), Number(fit->eccentricityError, 3),
                          Number(fit->periastron * degrees, 1),
                          Number(fit->periastronError * degrees, 1))
              << tr("χ²/FG = %1, f(M) = %2 ± %3%4, M min = %5 ± %6%4")
                     .arg(std::isnan(fit->chiSquarePerDegree) ? tr("–")
                                                              : Number(fit->chiSquarePerDegree, 2),
                          Number(fit->massFunction * massScale, 3),
                          Number(fit->massFunctionError * massScale, 3), massUnit,
                          Number(fit->minimumMass * massScale, 2),
                          Number(fit->minimumMassError * massScale, 2));
    }
    if (!resolution.isEmpty()) {
        lines << resolution;
    }
    // The display joins the lines with line breaks, the accessible name with spaces. The label
    // hides when there is neither a fit nor a resolution line.
    fit_->setText(lines.join(QLatin1Char('\n')));
    fit_->setAccessibleName(lines.join(QLatin1Char(' ')));
    fit_->setVisible(!lines.isEmpty());
}

} // namespace doppelstern
