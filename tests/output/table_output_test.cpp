// The table writer: the same rows as CSV (RFC 4180 quoting), TSV, JSON lines
// and the aligned text table.
#include <gtest/gtest.h>

#include <sstream>

#include "output/table_output.h"

namespace korvalis {
namespace {

std::string written(OutputFormat format, TextLayout layout = TextLayout::rows) {
    std::ostringstream out;
    auto table = make_table_writer(format, out, layout);
    table->begin({{"name", "Name"}, {"ra_h", "RA"}, {"mag", ""}});
    table->row({TableCell::of_text("Alpha, \"the\" star"), TableCell::of_number(5.919528, 6, "05:55:10"),
                TableCell::of_number(-0.0004, 3)});
    table->row({TableCell::of_text("Tab\there"), TableCell::none(), TableCell::of_number(12.5, 1)});
    table->end();
    return out.str();
}

TEST(TableOutput, CsvQuotesTextsWithSeparatorsAndWritesNumbersToTheirDecimals) {
    EXPECT_EQ(written(OutputFormat::csv),
              "name,ra_h,mag\n"
              "\"Alpha, \"\"the\"\" star\",5.919528,0.000\n"
              "Tab\there,,12.5\n");
}

TEST(TableOutput, TsvCannotQuoteSoATabInATextBecomesABlank) {
    EXPECT_EQ(written(OutputFormat::tsv),
              "name\tra_h\tmag\n"
              "Alpha, \"the\" star\t5.919528\t0.000\n"
              "Tab here\t\t12.5\n");
}

// Each character that needs it on its own: CSV quotes a text holding a
// quote, a comma or a line end (doubling the quote); TSV, which cannot
// quote, turns a tab or a line end into a blank, so a row stays one line.
TEST(TableOutput, EachCharacterThatNeedsQuotingOrReplacingOnItsOwn) {
    struct Case {
        const char* text;
        const char* csv;
        const char* tsv;
    };
    for (const Case& c : {Case{"say \"hi\"", "\"say \"\"hi\"\"\"", "say \"hi\""},
                          Case{"a,b", "\"a,b\"", "a,b"},
                          Case{"two\nlines", "\"two\nlines\"", "two lines"},
                          Case{"two\r\nlines", "\"two\r\nlines\"", "two  lines"},
                          Case{"carriage\rreturn", "\"carriage\rreturn\"", "carriage return"},
                          Case{"tab\there", "tab\there", "tab here"},
                          Case{"plain text", "plain text", "plain text"}}) {
        for (const OutputFormat format : {OutputFormat::csv, OutputFormat::tsv}) {
            std::ostringstream out;
            auto table = make_table_writer(format, out);
            table->begin({{"text", ""}});
            table->row({TableCell::of_text(c.text)});
            table->end();
            EXPECT_EQ(out.str(), std::string("text\n") + (format == OutputFormat::csv ? c.csv : c.tsv) + "\n")
                << c.text;
        }
    }
}

TEST(TableOutput, JsonIsOneObjectALineWithNumbersAsNumbersAndNull) {
    EXPECT_EQ(written(OutputFormat::json),
              "{\"name\":\"Alpha, \\\"the\\\" star\",\"ra_h\":5.919528,\"mag\":0.0}\n"
              "{\"name\":\"Tab\\there\",\"ra_h\":null,\"mag\":12.5}\n");
}

TEST(TableOutput, TextTableAlignsNumbersRightAndTextsLeftUnderTheTitles) {
    EXPECT_EQ(written(OutputFormat::text),
              "Name                     RA    mag\n"
              "Alpha, \"the\" star  05:55:10  0.000\n"
              "Tab\there                      12.5\n");
}

// The text table streams: the heading and each row are written as the row
// comes, so nothing waits for the end and nothing of a long table is held.
TEST(TableOutput, TextRowsAreWrittenAsTheyComeAlignedFromTheKnownWidths) {
    std::ostringstream out;
    auto table = make_table_writer(OutputFormat::text, out);
    table->begin({{"name", "Name"}, {"mag", "Mag", 6}, {"note", "Note"}});
    EXPECT_EQ(out.str(), "");
    table->row({TableCell::of_text("Vega"), TableCell::of_number(0.03, 2), TableCell::of_text("a")});
    const std::string after_first = out.str();
    EXPECT_EQ(after_first,
              "Name     Mag  Note\n"
              "Vega    0.03  a\n");
    // A later value the known widths did not foresee moves only the rest of its own line.
    table->row({TableCell::of_text("Betelgeuse"), TableCell::of_number(-26.74, 2), TableCell::of_text("b")});
    table->row({TableCell::of_text("Deneb"), TableCell::of_number(1.25, 2), TableCell::none()});
    EXPECT_EQ(out.str(), after_first +
                             "Betelgeuse  -26.74  b\n"
                             "Deneb    1.25\n");
    table->end();
    EXPECT_EQ(out.str().substr(0, after_first.size()), after_first);
}

TEST(TableOutput, ATextTableWithoutRowsStillHasItsHeading) {
    std::ostringstream out;
    auto table = make_table_writer(OutputFormat::text, out);
    table->begin({{"name", "Name"}, {"mag", "Mag", 6}});
    table->end();
    EXPECT_EQ(out.str(), "Name  Mag\n");
}

TEST(TableOutput, TextRecordGivesOneTitledLineAColumn) {
    std::ostringstream out;
    auto table = make_table_writer(OutputFormat::text, out, TextLayout::record);
    table->begin({{"utc", "UTC"}, {"jd_ut", "JD (UT)"}});
    table->row({TableCell::of_text("2000-01-01T12:00:00Z"), TableCell::of_number(2451545.0, 6)});
    table->end();
    EXPECT_EQ(out.str(), "UTC      2000-01-01T12:00:00Z\nJD (UT)  2451545.000000\n");
}

TEST(TableOutput, JsonWritesANumberOfNoDecimalsAsAnInteger) {
    std::ostringstream out;
    auto table = make_table_writer(OutputFormat::json, out);
    table->begin({{"tai_minus_utc_s", ""}, {"jd_ut", ""}});
    table->row({TableCell::of_number(37.0, 0), TableCell::of_number(2451545.0, 6)});
    table->end();
    EXPECT_EQ(out.str(), "{\"tai_minus_utc_s\":37,\"jd_ut\":2451545.0}\n");
}

TEST(TableOutput, NumbersRoundHalfAwayAtTheirDecimalsAndNeverShowMinusZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    for (const Case& c : {Case{-0.00049, 3, "0.000"}, Case{-0.0005, 3, "-0.001"}, Case{2461396.2898959, 6, "2461396.289896"},
                          Case{-77.0666667, 6, "-77.066667"}, Case{37.0, 0, "37"}}) {
        EXPECT_EQ(number_text(c.value, c.decimals), c.text) << c.value;
    }
}

TEST(TableOutput, FormatsAreNamedInLowerCaseOnly) {
    EXPECT_EQ(output_format_named("csv"), OutputFormat::csv);
    EXPECT_EQ(output_format_named("json"), OutputFormat::json);
    EXPECT_FALSE(output_format_named("CSV"));
    EXPECT_FALSE(output_format_named("xml"));
}

}  // namespace
}  // namespace korvalis
