#pragma once

#include "Desk.h"
#include "Report.h"

#include <string_view>

// What a desk holds, as report lines: the state's numbers, the pictures and the chart's samples.
namespace doppelstern::report {

// A background with a pattern, so that restoring the wrong part of it shows in the hash.
PixelBuffer PatternedBackground();

void ReportState(std::string_view label, const SimulationState& s);
// The state's numbers as one hash, for every tick between the full reports.
void AddState(Fnv64& hash, const SimulationState& s);
void ReportPictures(std::string_view label, const Desk& desk);
void ReportSamples(std::string_view label, const VelocityChart& chart);

} // namespace doppelstern::report
