#pragma once

#include "KeplerFit.h"
#include "Measurements.h"
#include "Observations.h"
#include "Units.h"

#include <cstdint>
#include <string>
#include <vector>

// Published measurements shown as the program shows its own observations: the program's orbit
// starts at periastron at Start, so a measurement's time since the fitted T_p, folded on the
// period, is where it lies on the program's curve; with the systemic velocity taken off and in
// the system's chart units, it can be compared with the sliders' curve point by point.
namespace doppelstern {

// Each measurement at the nearest tick of the first period after Start (ticks 1 to 250: a
// periastron passage lies at 250, where the curve has a point, rather than at Start's 0) with
// its exact phase as its periods, its velocity less its instrument's gamma; in the order of the
// ticks.
std::vector<Observation> FoldedMeasurements(const MeasurementSet& data, const KeplerFitResult& fit,
                                            const LessonUnits& units);

// The fitted orbit after each of the first `ticks` ticks since Start, without gamma, in chart
// units: the counterpart of ModelCurve for the fit.
std::vector<CurvePoint> FittedCurve(const KeplerFitResult& fit, const LessonUnits& units,
                                    std::int32_t ticks);

// The source in one line, for a line of status: the comment line that names it after "Source:"
// (in any case), else the source's first line.
std::string CitedSource(const MeasurementSet& data);

} // namespace doppelstern
