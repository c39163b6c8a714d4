#pragma once

#include "Lesson.h"

#include <optional>
#include <vector>

class QWidget;

namespace doppelstern {

// Above this many observations (or measurements) a fit may take longer than a quarter of a second
// on a school's computer (500 take about 30 ms here), so it runs off the window's thread.
inline constexpr std::size_t ObservationsFittedOffThread = 1000;

// Runs `fit` on a thread of its own while a busy dialog over `parent` offers to cancel it; the
// window keeps painting meanwhile. Returns the outcome, or nothing when the user cancelled.
// Rethrows on the window's thread what the fit threw.
std::optional<FitOutcome> FitOffThread(QWidget* parent, const Lesson::Fitter& fit,
                                       std::vector<Observation> observations);

// The same for the Keplerian fit of measurements, through the fit module.
std::optional<KeplerFitOutcome> KeplerFitOffThread(QWidget* parent, MeasurementSet data,
                                                   const KeplerFitOptions& options);

} // namespace doppelstern
