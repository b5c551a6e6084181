/*
 * Draws the precision data pages into a Screen held in memory and reads back the text and colours
 * at fixed rows and columns. The fixture computes one set of solar data before each test; draw
 * paints the frame and then the values, and the expect helpers inspect the cells. Most expected
 * values are formatted from the same solar and sun objects the page was given, so these tests pin
 * position, format and colour rather than the astronomy.
 */
#include "astro/precision_data_pages.h"

#include <gtest/gtest.h>

#include "console/colours.h"
#include "console/text_forms.h"

namespace korvalis {
namespace {

class PrecisionDataPages : public ::testing::Test {
protected:
    Screen screen;
    SolarData solar;
    SunOfDate sun;
    PrecessionAngles angles;

    void SetUp() override {
        // 2000 January 1, 12h UT, Greenwich, Delta T 64 s, table epoch J2000.0.
        update_solar_data({2451545.0, 43200.0, 64.0, 67310.548}, 0.0, 2451545.0, solar, sun,
                          angles);
    }
    // The table epoch is fixed at J2000.0 here; a test that needs another one calls the two
    // drawing functions itself.
    void draw(int page, int format_option) {
        draw_precision_data_frame(screen, page, format_option);
        draw_precision_data_values(screen, page, solar, sun, {format_option, 2451545.0, "J"});
    }
    // Cells of a UTF-8 text: one per character.
    static int cells(const std::string& utf8) {
        int n = 0;
        // Continuation bytes have the top bits 10 and are skipped. \"α\" is the bytes CE B1: CE
        // counts, B1 does not, giving one cell.
        for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
        return n;
    }
    // The text is UTF-8, so its width comes from cells() and not size(). Colours are checked at
    // the first cell only.
    void expect_label(int row, int column, const std::string& text) {
        EXPECT_EQ(screen.row_text(row, column, cells(text)), text) << row;
        EXPECT_EQ(screen.cell(row, column).foreground, colour::bright_white) << row;
        EXPECT_EQ(screen.cell(row, column).background, colour::blue) << row;
    }
    // CP437 uses one byte per cell, so here size() is the width.
    void expect_value(int row, int column, const std::string& cp437_text) {
        EXPECT_EQ(screen.row_bytes(row, column, static_cast<int>(cp437_text.size())), cp437_text)
            << row;
        EXPECT_EQ(screen.cell(row, column).foreground, colour::yellow) << row;
    }
};

TEST_F(PrecisionDataPages, ObliquityPageShowsItsLabelsAndValues) {
    draw(2, format_sexagesimal);
    EXPECT_NE(screen.row_text(3, 1, 50).find(" PRECISION DATA DISPLAY #1 "), std::string::npos);
    expect_label(4, 7, "Mean Obliquity of Ecliptic:");
    expect_label(9, 4, "e  EARTH Eccentricity of Orbit:");
    expect_label(15, 16, "@ 1900 JAN 0.5 ET:");
    expect_value(4, 35, angle_text(solar.epsilon_mean, format_sexagesimal));
    expect_value(8, 37, format_picture("##.######", solar.equation_of_equinoxes));
    expect_value(14, 36, format_picture("###.#########", solar.t_2000));
    // E = -194.7 s at this instant.
    expect_value(13, 36, "-");
    // The sign has a cell of its own at column 36, so the digits are formatted from the absolute
    // value. Only the first eight characters are compared, as 194.7 is given to just a tenth of a
    // second.
    expect_value(13, 37, time_of_day_text(194.7, 4, format_sexagesimal, " ").substr(0, 8));
}

TEST_F(PrecisionDataPages, TheEquationOfTimeLabelFollowsTheForm) {
    const struct { int option; const char* label; } cases[] = {
        {format_decimal_units, "E  Equation of Time (hours):"},
        {format_decimal_minutes, "E  Equation of Time (hrs:mins):"},
        {format_sexagesimal, "E  Equation of Time (h:m:s):"},
    };
    for (const auto& c : cases) {
        draw(2, c.option);
        expect_label(13, 4, c.label);
    }
}

TEST_F(PrecisionDataPages, AZeroEquationOfTimeIsShownWithPlus) {
    // Overrides the value SetUp computed; this must come before draw, which formats whatever solar
    // holds at that moment.
    solar.equation_of_time = 0.0;
    draw(2, format_sexagesimal);
    expect_value(13, 36, "+");
}

TEST_F(PrecisionDataPages, SunPageShowsTheGeocentricData) {
    draw(3, format_decimal_minutes);
    expect_label(4, 4, "Geocentric Data @ Equator & Ecliptic of Date:");
    std::string rule;
    // 45 is the length of the heading above, so the rule fills columns 4 to 48 and column 49 must
    // be blank.
    for (int i = 0; i < 45; ++i) rule += "─";
    expect_label(5, 4, rule);
    EXPECT_EQ(screen.row_text(5, 49, 1), " ");
    expect_label(13, 4, "α  SUN Apparent Rt. Ascension:");
    expect_value(11, 38, format_picture("#.########", sun.radius_vector));
    expect_value(13, 37, hours_text(solar.sun_ra, format_decimal_minutes));
    expect_value(14, 35, angle_text(solar.sun_dec, format_decimal_minutes));
}

TEST_F(PrecisionDataPages, VectorPageNamesTheTableEpoch) {
    draw_precision_data_frame(screen, 4, format_sexagesimal);
    // The frame call receives no epoch, so the B1950.0 label comes from this one. The sun data
    // still belong to the epoch set in SetUp, and the expected numbers below are read from that
    // same object.
    draw_precision_data_values(screen, 4, solar, sun, {format_sexagesimal, 2433282.4235, "B"});
    expect_label(11, 4, "@ Mean Equator & Equinox of B1950.0:");
    expect_label(8, 10, "X Coordinate:");
    expect_value(8, 38, format_picture("##.#######", sun.x_of_date));
    expect_value(14, 38, format_picture("##.#######", sun.z_of_epoch));
}

}  // namespace
}  // namespace korvalis
