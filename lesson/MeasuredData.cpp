/*
 * Holds the measurement sets compiled into the program as CSV text and lets callers list them,
 * find one by key, name it and parse it. Each Load parses the text anew with ParseMeasurementsCsv,
 * so its refusals would surface there.
 */
#include "MeasuredData.h"

#include "MeasuredCsv.h"

#include <algorithm>
#include <array>

namespace doppelstern {

namespace {

// The files' texts, compiled in by the build (lesson/CMakeLists.txt).
constexpr std::string_view GaiaBh1Csv =
#include "gaia-bh1-rv.inc"
    ;

constexpr std::array DataSets = std::to_array<BuiltInMeasurements>({
    {"gaia-bh1", DOPPELSTERN_TEXT("MeasuredData", "Gaia BH1 – gemessen"), "Gaia BH1", GaiaBh1Csv},
});

} // namespace

std::span<const BuiltInMeasurements> BuiltInMeasurementSets() {
    return DataSets;
}

std::optional<BuiltInMeasurements> FindBuiltInMeasurements(std::string_view key) {
    // Keys are compared exactly, without folding case.
    const auto found = std::find_if(DataSets.begin(), DataSets.end(),
                                    [key](const BuiltInMeasurements& d) { return d.key == key; });
    return found == DataSets.end() ? std::nullopt : std::optional(*found);
}

Text NameOf(const BuiltInMeasurements& data) {
    return Text{"MeasuredData", data.name, {}};
}

MeasurementSet Load(const BuiltInMeasurements& data) {
    return ParseMeasurementsCsv(data.csv);
}

} // namespace doppelstern
