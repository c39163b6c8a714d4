/*
 * Tests the observation CSV reader and writer: exact round trips in both decimal styles, the style
 * chosen for a language, the columns added with a system, and refusal texts for bad lines. It also
 * covers spreadsheet-style headers, zero scatter, size limits, and the rule that days and km/s
 * agree with chart units. Refusal turns a parse into the text of its TextError, or "accepted", so
 * each case compares whole messages.
 */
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
    // '.' decimals are paired with ',' as the separator, ',' decimals with ';', and parsing must
    // give back exactly the same observations.
    for (const CsvFormat format : {CsvFormat{'.', ','}, CsvFormat{',', ';'}}) {
        const std::string text = ObservationsCsv(observations, LessonUnits(), format);
        EXPECT_EQ(ParseObservationsCsv(text).observations, observations);
    }
}

TEST(Csv, TheLanguageChoosesTheStyleUnlessAPointIsAskedFor) {
    const NumberFormat german{",", "."};
    // A comma-decimal language gets ';' unless a point is asked for (true), which gives ','.
    EXPECT_EQ(CsvFormatFor(false, german).separator, ';');
    EXPECT_EQ(CsvFormatFor(true, german).separator, ',');
    EXPECT_EQ(CsvFormatFor(false, NumberFormat::Plain()).decimal, '.');
}

TEST(Csv, WithASystemCarriesDaysAndKilometresPerSecond) {
    const RealSystem gaia = *FindRealSystem("Gaia BH1");
    const LessonUnits units(gaia);
    // Tick 250 at one period, so time_days is 1 × the system's period, which the test looks for as
    // ",185.59,".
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

// Headers as spreadsheets write them: any case, spaces, quotes; a tick that is no whole number
// says so.
TEST(Csv, ReadsHeadersAsSpreadsheetsWriteThem) {
    const auto parsed = ParseObservationsCsv(
        "\"Tick\"; Time_Periods ;'VELOCITY_chart_units';sigma_chart_units\n12;0,048;\"3,5\";2\n");
    ASSERT_EQ(parsed.observations.size(), 1u);
    EXPECT_EQ(parsed.observations[0].tick, 12);
    EXPECT_EQ(parsed.observations[0].velocity, 3.5);
    EXPECT_FALSE(parsed.scale);
    const std::string header = "tick,time_periods,velocity_chart_units,sigma_chart_units\n";
    // A tick is refused even when its value is whole, if it is not written as a whole number.
    EXPECT_EQ(Refusal(header + "5.0,0.02,1,2\n"), "Zeile 2: der Tick \"5.0\" ist keine ganze Zahl");
}

// A scatter of 0 cannot weigh a line among lines that have one; noiseless files have none.
TEST(Csv, AScatterOfZeroOnlyWhereAllAreZero) {
    const std::string header = "tick,time_periods,velocity_chart_units,sigma_chart_units\n";
    EXPECT_EQ(Refusal(header + "1,0.004,3,2\n2,0.008,4,0\n3,0.012,5,2\n"),
              "Zeile 3: die Streuung ist 0, in anderen Zeilen nicht; so lässt sich die Zeile nicht "
              "gewichten");
    // The zero here is in the first row, refused because a later row has a scatter.
    EXPECT_EQ(Refusal(header + "2,0.008,4,0\n3,0.012,5,2\n"),
              "Zeile 2: die Streuung ist 0, in anderen Zeilen nicht; so lässt sich die Zeile nicht "
              "gewichten");
    // When every scatter is 0 the file is read.
    EXPECT_EQ(ParseObservationsCsv(header + "1,0.004,3,0\n2,0.008,4,0\n").observations.size(), 2u);
}

TEST(Csv, RefusesTablesTooLargeForALesson) {
    // Exactly MaxTableBytes passes; one byte more is refused even though it holds only spaces.
    EXPECT_NO_THROW(CheckTableSize(MaxTableBytes));
    EXPECT_EQ(Refusal(std::string(MaxTableBytes + 1, ' ')),
              "Die Datei ist zu groß für eine Tabelle der Stunde: gelesen werden bis 10 MB und "
              "100000 Zeilen");
    std::string rows = "tick,time_periods,velocity_chart_units,sigma_chart_units\n";
    for (std::size_t k = 0; k < MaxTableRows; ++k) {
        rows += "1,0,1,1\n";
    }
    // Exactly MaxTableRows data rows are read; one more row is refused.
    EXPECT_EQ(ParseObservationsCsv(rows).observations.size(), MaxTableRows);
    EXPECT_NE(Refusal(rows + "1,0,1,1\n").find("100000 Zeilen"), std::string::npos);
}

// A file in days and km/s gives its scale back, and one whose km/s were changed apart from its
// chart units is refused at the first line that disagrees.
TEST(Csv, DaysAndKilometresPerSecondMustAgreeWithTheChartUnits) {
    const LessonUnits gaia(*FindRealSystem("Gaia BH1"));
    const auto observations = Observe(SliderPositions{127, 103, 45, -292, 3}, {20, 3, 2, 9});
    const std::string text = ObservationsCsv(observations, gaia, {'.', ','});
    const auto parsed = ParseObservationsCsv(text);
    ASSERT_TRUE(parsed.scale);
    // The scale is recovered from the days and km/s columns alone.
    EXPECT_NEAR(parsed.scale->periodDays, 185.59, 1e-6);
    EXPECT_NEAR(parsed.scale->starMass, 0.93, 1e-6);
    // Every km/s value 100 more, as a careless edit of the file would make them.
    std::string edited;
    std::size_t line = 0, start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string row = text.substr(start, end - start);
        if (line++ > 0) {
            // Finds the comma before the velocity_km_s column, the second-to-last comma of a row.
            const std::size_t velocity = row.find(',', row.rfind(',', row.rfind(',') - 1) - 1);
            const std::size_t next = row.find(',', velocity + 1);
            const double kms = std::stod(row.substr(velocity + 1, next - velocity - 1));
            // Adds 100 to each km/s velocity while the chart-unit columns stay as they were.
            row = row.substr(0, velocity + 1) + std::to_string(kms + 100) + row.substr(next);
        }
        edited += row + '\n';
        start = end + 1;
    }
    EXPECT_EQ(Refusal(edited),
              "Zeile 2: Tage und km/s passen nicht zu den Diagrammeinheiten der übrigen Zeilen");
}

} // namespace
} // namespace doppelstern
