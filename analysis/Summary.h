#pragma once

#include "Evaluation.h"
#include "Systems.h"

#include <optional>
#include <string>
#include <vector>

// The evaluation as a list of named values, the same for the panel and the command line: first
// what the sliders give in the model's units, then, with a real system, the same in physical
// units and the published values beside them.
namespace doppelstern {

struct SummaryRow {
    std::string key;
    double value;
    std::string unit;
};

std::vector<SummaryRow> SummaryRows(const SliderPositions& sliders,
                                    const std::optional<RealSystem>& system);

} // namespace doppelstern
