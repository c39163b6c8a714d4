/*
 * Tests the reading of measurement tables and the telling of table kinds. Each input goes through
 * ParseMeasurementsCsv, KindOfTable or ParseTable, and a good input is checked field by field. A
 * refusal is caught as a TextError, and its filled text is compared word for word, including the
 * number of the line it names. The same limits on rows, bytes and instruments that the parser
 * enforces are read from its constants here, so each test stays at the edge whatever those
 * constants hold.
 */
#include "MeasuredCsv.h"
#include "MeasuredData.h"
#include "Text.h"

#include <gtest/gtest.h>

namespace doppelstern {
namespace {

// Turns a refusal into its filled message, or "accepted" when the text parses. An exception of any
// type other than TextError passes through and fails the test.
std::string Refusal(std::string_view text) {
    try {
        ParseMeasurementsCsv(text);
    } catch (const TextError& error) {
        return Filled(error.GetText());
    }
    return "accepted";
}

// Both separators, any case, spaces and quotes in the header, m/s read as km/s, comments before
// the header as the source and comments between rows skipped.
TEST(MeasuredCsv, ReadsTheWaysAFileMayBeWritten) {
    const std::vector<Measurement> expected{{2459791.9186, 131.9, 0.1, 0},
                                            {2459795.6461, 141.4, 3, 0}};
    // The third file has its columns in another order, an extra column and values in m/s: 100 m/s
    // must come out as 0.1 km/s and 131900 m/s as 131.9 km/s.
    const char* const files[] = {
        "time_days,rv_kms,sigma_kms\n2459791.9186,131.9,0.1\n2459795.6461,141.4,3\n",
        // One file in two lines of source: the parentheses tell the compiler so.
        ("# a source\n\" Time_Days \";'RV_kms';SIGMA_KMS\r\n2459791.9186;131.9;0.1\r\n"
         "# a remark between rows\r\n\r\n\"2459795.6461\";141.4;3\r\n"),
        "sigma_ms,extra,rv_ms,time_days\n100,x,131900,2459791.9186\n3000,y,141400,2459795.6461",
    };
    for (const char* text : files) {
        const MeasurementSet set = ParseMeasurementsCsv(text);
        ASSERT_EQ(set.measurements.size(), 2u) << text;
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_DOUBLE_EQ(set.measurements[k].timeDays, expected[k].timeDays) << text;
            EXPECT_DOUBLE_EQ(set.measurements[k].velocityKms, expected[k].velocityKms) << text;
            EXPECT_DOUBLE_EQ(set.measurements[k].sigmaKms, expected[k].sigmaKms) << text;
        }
        EXPECT_TRUE(set.instruments.empty());
        // With no instrument column, every row shares one zero point.
        EXPECT_EQ(set.ZeroPoints(), 1u);
    }
    // The source drops the leading "# ". A file with no comment before its header gets an empty
    // source, not a missing one.
    EXPECT_EQ(ParseMeasurementsCsv(files[1]).source, "a source");
    EXPECT_EQ(ParseMeasurementsCsv(files[0]).source, "");
}

// Instruments are numbered in the order of their first row; their names keep their inner spaces.
TEST(MeasuredCsv, NumbersTheInstrumentsInTheOrderTheyAppear) {
    // Row 3 has the same name as row 1, but unquoted and padded with spaces. It must map to index
    // 0 and must not become a fourth instrument.
    const MeasurementSet set = ParseMeasurementsCsv("time_days,rv_kms,sigma_kms,Instrument\n"
                                                    "1,10,1,\"Keck HIRES\"\n"
                                                    "2,11,1,FEROS\n"
                                                    "3,12,1, Keck HIRES \n"
                                                    "4,13,1,LAMOST\n");
    EXPECT_EQ(set.instruments, (std::vector<std::string>{"Keck HIRES", "FEROS", "LAMOST"}));
    std::vector<std::size_t> indices;
    for (const Measurement& m : set.measurements) {
        indices.push_back(m.instrument);
    }
    EXPECT_EQ(indices, (std::vector<std::size_t>{0, 1, 0, 2}));
    // There is one zero point per instrument, here three.
    EXPECT_EQ(set.ZeroPoints(), 3u);
}

TEST(MeasuredCsv, TheSourceIsEveryCommentBeforeTheHeader) {
    const MeasurementSet set = ParseMeasurementsCsv(
        "#Gaia BH1\n#  indented\n\n# Table 4\ntime_days,rv_kms,sigma_kms\n# not source\n1,2,3\n");
    // After the '#', one space is dropped when there is one, so "#  indented" keeps a single
    // leading space. The blank line is skipped, and the comment after the header is left out.
    EXPECT_EQ(set.source, "Gaia BH1\n indented\nTable 4");
}

// A bad file is refused as a whole, at its first bad line, with what is wrong there.
TEST(MeasuredCsv, RefusesBadFilesAtTheirFirstBadLine) {
    const std::string header = "# source\ntime_days,rv_kms,sigma_kms\n";
    const std::string good = "1,2,3\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "Die Datei ist leer"},
        {"# only a comment\n\n", "Die Datei ist leer"},
        {header, "Die Datei enthält keine Messungen"},
        {"time,rv_kms,sigma_kms\n1,2,3\n",
         "Zeile 1: die Kopfzeile nennt nicht die Spalten time_days, rv_kms und sigma_kms (oder "
         "rv_ms und sigma_ms)"},
        {"time_days,rv_kms,sigma_ms\n1,2,3\n",
         "Zeile 1: die Kopfzeile nennt nicht die Spalten time_days, rv_kms und sigma_kms (oder "
         "rv_ms und sigma_ms)"},
        {header + good + "1,2\n", "Zeile 4: 2 Felder statt 3"},
        {header + good + "1,2,3,4\n" + "x,2,3\n", "Zeile 4: 4 Felder statt 3"},
        {header + good + "1,fast,3\n", "Zeile 4: \"fast\" ist keine Zahl"},
        {header + good + "1,2,inf\n", "Zeile 4: \"inf\" ist keine Zahl"},
        {header + good + "1,,3\n", "Zeile 4: \"\" ist keine Zahl"},
        {header + good + "1,2,0\n", "Zeile 4: die Unsicherheit ist nicht größer als 0"},
        {header + good + "1,2,-0.5\n", "Zeile 4: die Unsicherheit ist nicht größer als 0"},
        {"time_days;rv_kms;sigma_kms\n1;2,5;3\n",
         "Zeile 2: \"2,5\" hat ein Dezimalkomma; Messungen schreiben den Dezimalpunkt"},
        {"time_days,rv_kms,sigma_kms,instrument\n1,2,3,A\n2,2,3,\n",
         "Zeile 3: das Instrument fehlt"},
        {"time_days;rv_kms;sigma_kms;instrument\n1;2;3;A\tB\n",
         "Zeile 2: der Name des Instruments enthält ein Steuerzeichen"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(Refusal(text), message) << text;
    }
}

TEST(MeasuredCsv, RefusesMoreInstrumentsThanItFits) {
    std::string text = "time_days,rv_kms,sigma_kms,instrument\n";
    for (std::size_t k = 0; k <= MaxInstruments; ++k) {
        text += std::to_string(k) + ",1,1,I" + std::to_string(k) + "\n";
    }
    EXPECT_EQ(Refusal(text), "Zeile 22: mehr als 20 Instrumente");
}

// The limits of every table of the lesson: bytes and rows.
TEST(MeasuredCsv, RefusesTablesAboveTheLimits) {
    const std::string tooLarge = "Die Datei ist zu groß für eine Tabelle der Stunde: gelesen "
                                 "werden bis 10 MB und 100000 Zeilen";
    std::string rows = "time_days,rv_kms,sigma_kms\n";
    for (std::size_t k = 0; k < MaxTableRows; ++k) {
        rows += "1,2,3\n";
    }
    // Exactly MaxTableRows data rows are accepted; one row more is refused.
    EXPECT_EQ(ParseMeasurementsCsv(rows).measurements.size(), MaxTableRows);
    EXPECT_EQ(Refusal(rows + "1,2,3\n"), tooLarge);
    // The input is nothing but '#', which as a comment-only file would otherwise be refused as
    // empty. The expected size message shows that the size check comes before the emptiness check.
    EXPECT_EQ(Refusal(std::string(MaxTableBytes + 1, '#')), tooLarge);
}

// The header tells the program's own observations from published measurements.
TEST(MeasuredCsv, TheHeaderTellsTheKindOfTable) {
    // A header naming tick, velocity_chart_units and sigma_chart_units wins over time_days when a
    // file has both.
    EXPECT_EQ(KindOfTable("tick,time_periods,velocity_chart_units,sigma_chart_units\n1,0,1,0\n"),
              TableKind::Observations);
    // A file of the program's own observations in days and km/s has time_days too.
    EXPECT_EQ(KindOfTable("tick,time_periods,velocity_chart_units,sigma_chart_units,time_days,"
                          "velocity_km_s,sigma_km_s\n"),
              TableKind::Observations);
    EXPECT_EQ(KindOfTable("# from a paper\nTIME_DAYS;RV_MS;SIGMA_MS\n"), TableKind::Measurements);
    try {
        // The named line is 3, because the blank line and the comment are counted before the
        // header.
        KindOfTable("\n# nothing\ndate,velocity\n");
        FAIL() << "a header of neither kind was taken";
    } catch (const TextError& error) {
        EXPECT_EQ(Filled(error.GetText()),
                  "Zeile 3: die Kopfzeile nennt weder die Spalten tick, velocity_chart_units und "
                  "sigma_chart_units noch time_days, rv_kms und sigma_kms (oder rv_ms und "
                  "sigma_ms)");
    }
    const ParsedTable measured = ParseTable("time_days,rv_kms,sigma_kms\n1,2,3\n");
    EXPECT_EQ(measured.kind, TableKind::Measurements);
    EXPECT_EQ(measured.measurements.measurements.size(), 1u);
    // An own table without time_periods is still accepted as observations.
    const ParsedTable own = ParseTable("tick,velocity_chart_units,sigma_chart_units\n5,1,0\n");
    EXPECT_EQ(own.kind, TableKind::Observations);
    EXPECT_EQ(own.observations.observations.size(), 1u);
}

// The built-in data set is the published table with its source.
TEST(MeasuredData, GaiaBh1IsBuiltIn) {
    const auto data = FindBuiltInMeasurements("gaia-bh1");
    ASSERT_TRUE(data.has_value());
    EXPECT_STREQ(Filled(NameOf(*data)).c_str(), "Gaia BH1 – gemessen");
    EXPECT_EQ(data->system, "Gaia BH1");
    const MeasurementSet set = Load(*data);
    ASSERT_EQ(set.measurements.size(), 41u);
    EXPECT_EQ(set.measurements.front(), (Measurement{2457881.2899, 20.0, 4.0, 0}));
    EXPECT_EQ(set.measurements.back(), (Measurement{2459877.6978, 10.5, 1.5, 0}));
    EXPECT_NE(set.source.find("El-Badry et al. (2023), MNRAS 518, 1057, Table 4"),
              std::string::npos)
        << set.source;
    // The lookup goes by the key, not by the system's display name.
    EXPECT_FALSE(FindBuiltInMeasurements("Gaia BH1").has_value());
}

} // namespace
} // namespace doppelstern
