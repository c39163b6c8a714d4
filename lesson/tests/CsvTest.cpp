#include "Csv.h"
#include "Text.h"

#include <gtest/gtest.h>

namespace doppelstern {
namespace {

std::string Refusal(std::string_view text) {
    try {
        ParseObservationsCsv(text);
    } catch (const TextError& error) {
        return Filled(error.GetText());
    }
    return "accepted";
}

TEST(Csv, RoundTripsInBothStyles) {
    const auto observations = Observe(SliderPositions{60, 120, 45, 100, 3}, {25, 3, 2, 5});
    for (const CsvFormat format : {CsvFormat{'.', ','}, CsvFormat{',', ';'}}) {
        const std::string text = ObservationsCsv(observations, LessonUnits(), format);
        EXPECT_EQ(ParseObservationsCsv(text), observations);
    }
}

TEST(Csv, TheLanguageChoosesTheStyleUnlessAPointIsAskedFor) {
    const NumberFormat german{",", "."};
    EXPECT_EQ(CsvFormatFor(false, german).separator, ';');
    EXPECT_EQ(CsvFormatFor(true, german).separator, ',');
    EXPECT_EQ(CsvFormatFor(false, NumberFormat::Plain()).decimal, '.');
}

TEST(Csv, WithASystemCarriesDaysAndKilometresPerSecond) {
    const RealSystem gaia = *FindRealSystem("Gaia BH1");
    const LessonUnits units(gaia);
    const std::vector<Observation> one{{250, 1, 2, 0.5}};
    const std::string text = ObservationsCsv(one, units, {'.', ','});
    const std::string header = text.substr(0, text.find('\n'));
    EXPECT_EQ(header, "tick,time_periods,velocity_chart_units,sigma_chart_units,time_days,"
                      "velocity_km_s,sigma_km_s");
    EXPECT_NE(text.find(",185.59,"), std::string::npos) << text;
}

// The first bad line is named and nothing is read.
TEST(Csv, RefusesAtTheFirstBadLine) {
    const std::string header = "tick,time_periods,velocity_chart_units,sigma_chart_units\n";
    EXPECT_EQ(Refusal(header + "1,0.004,3.5,2\n2,0.008,abc,2\n"),
              "Zeile 3: \"abc\" ist keine Zahl");
    EXPECT_EQ(Refusal(header + "1,0.004,3.5\n"), "Zeile 2: 3 Felder statt 4");
    EXPECT_EQ(Refusal(header + "900,3.6,1,2\n"),
              "Zeile 2: der Tick \"900\" liegt nicht zwischen 1 und 800");
    EXPECT_EQ(Refusal(header + "5,0.02,1,-2\n"), "Zeile 2: die Streuung ist negativ");
    EXPECT_NE(Refusal("a,b,c\n1,2,3\n").find("Zeile 1"), std::string::npos);
    EXPECT_EQ(Refusal(""), "Die Datei ist leer");
    EXPECT_EQ(Refusal(header + "\n\n"), "Die Datei enthält keine Beobachtungen");
}

} // namespace
} // namespace doppelstern
