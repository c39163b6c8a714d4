#pragma once

#include "Measurements.h"
#include "Text.h"

#include <optional>
#include <span>
#include <string_view>

// Published radial velocities built into the program, so that a lesson can fit real data
// without a file: each is the CSV text of a file in data/, its source in its first comments.
namespace doppelstern {

struct BuiltInMeasurements {
    std::string_view key;    // how the command line names it: "gaia-bh1"
    const char* name;        // German, a template to translate: "Gaia BH1 – gemessen"
    std::string_view system; // the published system it belongs to, as RealSystems() names it
    std::string_view csv;    // the file's text, read with ParseMeasurementsCsv
};

std::span<const BuiltInMeasurements> BuiltInMeasurementSets();
// By key, exactly as listed, or not at all.
std::optional<BuiltInMeasurements> FindBuiltInMeasurements(std::string_view key);

// The name as a text for the front end to translate.
Text NameOf(const BuiltInMeasurements& data);
// The measurements with their source.
MeasurementSet Load(const BuiltInMeasurements& data);

} // namespace doppelstern
