// The text of an ephemeris, byte for byte, for a table star and for Jupiter in
// the three angle forms, and the places its lines are made from.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "console/output_channel.h"
#include "console/text_forms.h"
#include "astro/solar_data.h"
#include "bodies/body_target.h"
#include "stars/ephemeris_lines.h"
#include "stars/ephemeris_place.h"
#include "stars/star_table.h"
#include "star_tolerances.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {
namespace {

using namespace star_test;

// Julian days begin at noon, so the .5 marks midnight. Adding a whole number of days keeps the
// hour at 0h UT.
constexpr double december_20_1991 = 2448610.5;  // 0h UT
constexpr double delta_t_1991 = 57.9;           // seconds
constexpr double j2000 = 2451545.0;
constexpr int sirius = 18;
// This is a body index, not a target number: the target number for the same body is 105, as the
// last test shows.
constexpr int jupiter = 4;
// Kept apart from the literals because a hex escape takes every hex digit after it: written inline
// before "42", it would run on into those digits.
const std::string deg = "\xF8";  // the degree sign of code page 437

// The channel's text sent to a file, as the file holds it.
class EphemerisText : public ::testing::Test {
protected:
    // Each writer appends to the sink, so a test that checks one piece of text at a time must
    // clear it in between.
    void SetUp() override {
        out.divert_to(sink);
        make_table_star_target(stars, sirius);
    }
    // The sink itself holds bare "\n" line ends. Tests that compare it directly expect those, and
    // tests that go through here expect "\r\n".
    std::string file_text() const { return with_crlf_line_ends(sink); }

    // Fresh precession angles for each call keep a line from depending on the date reduced before
    // it.
    EphemerisPlace star_at(double jd) {
        PrecessionAngles angles;
        return star_ephemeris_place(angles, stars.target, j2000, {jd, delta_t_1991, 0, 0});
    }
    // The order matters: the solar data of the instant must be filled in first, because the body's
    // update takes both the Sun and the solar record. All the state is local, so nothing carries
    // over from one day to the next.
    EphemerisPlace jupiter_at(double jd) {
        SolarData solar;
        SunOfDate sun;
        PrecessionAngles solar_angles;
        BodyState bodies;
        TargetState targets = start_up_target_state();
        const double gmst = gmst_seconds_of(jd);
        update_solar_data({jd, 0.0, delta_t_1991, gmst}, 0.0, j2000, solar, sun, solar_angles);
        // The theory is named outright because the expected digits below belong to this one.
        update_body_target(jupiter, bodies, targets, jd, gmst, solar, sun, place_theory(Theory::classic));
        // The apparent place comes from the body state, while the mean place and the magnitude
        // come from the target that the same update filled.
        return {{bodies.place.apparent_ra_hours, bodies.place.apparent_dec_degrees},
                {targets.target.ra_hours, targets.target.dec_degrees},
                targets.target.magnitude};
    }
    // Three daily lines from 1991 December 20, 0h UT, of the apparent place.
    template <class Place>
    void three_lines(Place place_at, int format_option) {
        for (int k = 0; k < 3; ++k) {
            const double jd = december_20_1991 + k;
            const EphemerisPlace p = place_at(jd);
            // The second field is the UT time of day in seconds. It is zero here because each
            // Julian Date falls at 0h, and the two have to agree.
            write_ephemeris_row(out, {jd, 0.0, p.apparent.right_ascension, p.apparent.declination, p.magnitude},
                                format_option, CalendarRule::gregorian_from_1582);
        }
    }

    // Must stay declared before the channel, which is constructed from it; members are initialized
    // in order of declaration.
    Screen screen;
    OutputChannel out{screen};
    std::string sink;
    TargetState stars = start_up_target_state();
};

TEST_F(EphemerisText, HeaderForThePrinterAndTheFile) {
    // The epoch label is worked out from the start date: 2448610.5 lies 2934.5 days, or 8.034
    // years of 365.25 days, before J2000.0. That is 1991.966, and the expected label reads 1991.9,
    // so the tenth is cut off and not rounded.
    EphemerisHeader header{stars.target.name, 1, j2000, "J", december_20_1991, true};
    write_ephemeris_title(out, header);
    write_ephemeris_epoch_line(out, header);
    write_ephemeris_column_line(out);
    EXPECT_EQ(file_text(),
              "            KORVALIS EPHEMERIS FOR: 18 \x04 \xE0 Canis Majoris \x04 Sirius\r\n"
              " \r\n" +
                  std::string(41, ' ') + "Equinox of Date [J1991.9]\r\n"
                  "   UTC Date  UTC Time      Julian Date   Rt. Ascen.    Declination   Mag\r\n");
}

TEST_F(EphemerisText, TheScreenHasNoBlankLineAfterTheTitle) {
    // The last field is false for the screen. With true, as in the test above, a line holding one
    // space follows the title.
    EphemerisHeader header{"Jupiter", 1, j2000, "J", december_20_1991, false};
    write_ephemeris_title(out, header);
    EXPECT_EQ(sink, "            KORVALIS EPHEMERIS FOR: Jupiter\n");
}

TEST_F(EphemerisText, StandardEpochLineNamesTheTableEpochWithItsKind) {
    // With the standard epoch the label follows the table's epoch and letter, so the 1991 start
    // date must leave no trace in it. Both lines collect in the sink and are compared together.
    write_ephemeris_epoch_line(out, {"", ephemeris_standard_epoch, 2433282.4235, "B", december_20_1991, true});
    write_ephemeris_epoch_line(out, {"", ephemeris_standard_epoch, j2000, "J", december_20_1991, true});
    EXPECT_EQ(sink, std::string(41, ' ') + "Standard Epoch  [B1950.0]\n" + std::string(41, ' ') +
                        "Standard Epoch  [J2000.0]\n");
}

TEST_F(EphemerisText, SiriusInTheThreeForms) {
    struct Case {
        int format_option;
        std::string lines;
    };
    // The three forms show the same places. For the first day 49.90 s is 0.8317 of a minute, and
    // 44.8317 minutes are 0.747195 of an hour.
    const Case cases[] = {
        {format_sexagesimal,
         "20 DEC 1991  00:00:00   2448610.500000   6:44:49.90  -16" + deg + "42'15.41\" -1.46\r\n"
         "21 DEC 1991  00:00:00   2448611.500000   6:44:49.93  -16" + deg + "42'15.69\" -1.46\r\n"
         "22 DEC 1991  00:00:00   2448612.500000   6:44:49.95  -16" + deg + "42'15.95\" -1.46\r\n"},
        {format_decimal_minutes,
         "20 DEC 1991  00:00:00   2448610.500000    6:44.8317   -16" + deg + "42.2568' -1.46\r\n"
         "21 DEC 1991  00:00:00   2448611.500000    6:44.8322   -16" + deg + "42.2615' -1.46\r\n"
         "22 DEC 1991  00:00:00   2448612.500000    6:44.8325   -16" + deg + "42.2658' -1.46\r\n"},
        {format_decimal_units,
         "20 DEC 1991  00:00:00   2448610.500000    6.747195h    -16.704281" + deg + " -1.46\r\n"
         "21 DEC 1991  00:00:00   2448611.500000    6.747201h    -16.704359" + deg + " -1.46\r\n"
         "22 DEC 1991  00:00:00   2448612.500000    6.747207h    -16.704432" + deg + " -1.46\r\n"},
    };
    for (const Case& c : cases) {
        sink.clear();
        three_lines([this](double jd) { return star_at(jd); }, c.format_option);
        EXPECT_EQ(file_text(), c.lines) << "format " << c.format_option;
    }
}

TEST_F(EphemerisText, JupiterInTheThreeForms) {
    struct Case {
        int format_option;
        std::string lines;
    };
    // Jupiter tests what Sirius cannot: a two-digit hour, a positive declination of one digit,
    // minutes padded with a zero, and a magnitude that changes on the third day.
    const Case cases[] = {
        {format_sexagesimal,
         "20 DEC 1991  00:00:00   2448610.500000  11:04:23.48    7" + deg + "09'26.36\" -2.21\r\n"
         "21 DEC 1991  00:00:00   2448611.500000  11:04:31.32    7" + deg + "08'55.29\" -2.21\r\n"
         "22 DEC 1991  00:00:00   2448612.500000  11:04:38.47    7" + deg + "08'28.60\" -2.22\r\n"},
        {format_decimal_minutes,
         "20 DEC 1991  00:00:00   2448610.500000   11:04.3913     7" + deg + "09.4393' -2.21\r\n"
         "21 DEC 1991  00:00:00   2448611.500000   11:04.5220     7" + deg + "08.9215' -2.21\r\n"
         "22 DEC 1991  00:00:00   2448612.500000   11:04.6412     7" + deg + "08.4767' -2.22\r\n"},
        {format_decimal_units,
         "20 DEC 1991  00:00:00   2448610.500000   11.073189h      7.157323" + deg + " -2.21\r\n"
         "21 DEC 1991  00:00:00   2448611.500000   11.075367h      7.148692" + deg + " -2.21\r\n"
         "22 DEC 1991  00:00:00   2448612.500000   11.077352h      7.141277" + deg + " -2.22\r\n"},
    };
    for (const Case& c : cases) {
        sink.clear();
        three_lines([this](double jd) { return jupiter_at(jd); }, c.format_option);
        EXPECT_EQ(file_text(), c.lines) << "format " << c.format_option;
    }
}

TEST_F(EphemerisText, TheTimeOfDayIsPrintedInWholeSeconds) {
    // 0.75 of a day is 64800 s, or 18 hours; the extra 0.4 s must not show.
    write_ephemeris_row(out, {2448610.5 + 0.75, 64800.4, 0.0, 0.0, 0.0}, format_sexagesimal,
                        CalendarRule::gregorian_from_1582);
    EXPECT_EQ(sink.substr(0, 21), "20 DEC 1991  18:00:00");
}

TEST_F(EphemerisText, NumbersAtTheEdgesOfTheirColumnsAreThoseOfThePrintedPicture) {
    const struct {
        double jd, magnitude;
    } cases[] = {
        {2448610.5, -0.004},       // a magnitude that rounds to zero keeps its sign
        {2448610.5, 0.005},        // rounds up
        {2448610.5, 123.456},      // fills its three places
        {2448610.5, -123.456},     // overflows them: the picture's "%"
        {-1234567.25, 2.5},        // a Julian Date before the era
        {12345678.125, 2.5},       // one that overflows its seven places
        {2448610.9999996, 2.5},    // rounds up into the next whole day number
    };
    // One writer serves all the rows, so anything left over from an earlier row would show up in a
    // later one.
    EphemerisRowWriter writer;
    for (const auto& c : cases) {
        sink.clear();
        writer.write(out, {c.jd, 0.0, 1.5, -2.5, c.magnitude}, format_sexagesimal, CalendarRule::gregorian_from_1582);
        const std::string line = sink;
        // The date and time fill the first 21 characters, so this field starts at a fixed place.
        // Its length is taken from the formatted text because an overflowing number may be wider
        // than the picture.
        const std::string jd_text = format_picture("   #######.######  ", c.jd);
        const std::string magnitude_text = format_picture("###.##", c.magnitude) + "\n";
        EXPECT_EQ(line.substr(21, jd_text.size()), jd_text) << c.jd;
        // Measured from the end of the line, since an overflowing Julian Date can shift the
        // columns after it.
        EXPECT_EQ(line.substr(line.size() - magnitude_text.size()), magnitude_text) << c.magnitude;
        // The one-row form writes the same characters.
        sink.clear();
        write_ephemeris_row(out, {c.jd, 0.0, 1.5, -2.5, c.magnitude}, format_sexagesimal,
                            CalendarRule::gregorian_from_1582);
        EXPECT_EQ(sink, line);
    }
}

TEST_F(EphemerisText, JupiterMatchesTheAlmanacExample) {
    // Worked example of the planetary data: JD 2448610.5 UT, Delta T 57.9 s,
    // apparent place 11.07319 h, +7.1573 degrees, magnitude -2.21.
    const EphemerisPlace p = jupiter_at(december_20_1991);
    // The tolerance of 0.00001 h is 0.036 s of time, about half an arcsecond.
    EXPECT_NEAR(p.apparent.right_ascension, 11.07319, 0.00001);
    EXPECT_NEAR(p.apparent.declination, 7.1573, 0.0001);
    EXPECT_NEAR(p.magnitude, -2.21, hundredth);
    // The mean place of J2000.0 lies some eight years of precession away.
    EXPECT_GT(std::abs(p.mean.right_ascension - p.apparent.right_ascension), 20 * time_second);
}

TEST_F(EphemerisText, AStarIsReducedAsTheTrackingDisplayReducesIt) {
    const ReductionInstant instant{december_20_1991, delta_t_1991, 0, 0};
    PrecessionAngles display_angles;
    const EquatorialPlace shown = apparent_place_of_star(display_angles, stars.target, j2000, instant);
    const EphemerisPlace line = star_at(december_20_1991);
    // Exact equality is intended: the ephemeris line and the display must give identical numbers,
    // not merely close ones.
    EXPECT_EQ(line.apparent.right_ascension, shown.right_ascension);
    EXPECT_EQ(line.apparent.declination, shown.declination);
    // The mean place is the target's own position, passed through unchanged.
    EXPECT_EQ(line.mean.right_ascension, stars.target.ra_hours);
    EXPECT_EQ(line.mean.declination, stars.target.dec_degrees);
}

TEST(EphemerisBodies, TargetNumbersNameTheirBodies) {
    // Numbers 101 and 102 are the body plus 100; from 104 on they are the body plus 101, because
    // 103 names no body. So 105 gives 4 and 110 gives 9, which 200 gives as well. Zero, a number
    // such as 57 and negative numbers give no body.
    const struct { std::int32_t number; std::optional<int> body; } cases[] = {
        {101, 1}, {102, 2}, {104, 3}, {105, 4}, {109, 8}, {110, 9}, {200, 9},
        {0, std::nullopt}, {57, std::nullopt}, {103, std::nullopt}, {-5, std::nullopt}, {-9999, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(body_of_target(c.number), c.body) << c.number;
}

}  // namespace
}  // namespace korvalis
