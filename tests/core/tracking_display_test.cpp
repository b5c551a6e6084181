// Display 0 on a started program: the Target reduced on every pass and the
// three styles of the window.
#include <cmath>
#include <gtest/gtest.h>

#include "astro/altitude_correction.h"
#include "astro/angles.h"
#include "astro/horizon_transform.h"
#include "console/big_digits.h"
#include "console/colours.h"
#include "console/text_forms.h"
#include "core/screen_calls.h"
#include "stars/star_table.h"
#include "support/app_harness.h"
#include "timekeeping/delta_t.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {
namespace {

using testing::AppHarness;

constexpr double arcsecond = 1.0 / 3600.0;
constexpr double degree = 0.017453292519943295;  // radians

class TrackingDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        h.state.display_mode = tracking;
        h.state.local_site.longitude = -77.066667;
        h.state.local_site.latitude = 38.921667;
        h.state.local_site.elevation_m = 92.0f;
        h.state.format_option = format_decimal_units;  // values read back as numbers
        set_instant(2448610.75);  // 1991 December 20, 6h UT
    }
    // The time scales of an instant as the clocks hold them.
    void set_instant(double jd) {
        CurrentInstant& now = h.state.instant;
        now.jd = jd;
        now.ut_seconds = (jd - 0.5 - std::floor(jd - 0.5)) * 86400.0;
        now.delta_t = delta_t_seconds(jd);
        now.gmst_seconds = gmst_seconds_of(jd);
        now.lmst_seconds = lmst_seconds_of(now.gmst_seconds, h.state.local_site.longitude);
    }
    void select(int star) { make_table_star_target(h.app, star); }
    void show() {
        draw_target_display(h.app);
        update_target_display(h.app);
    }
    std::string text(int row, int column, int length) const { return h.screen.row_text(row, column, length); }
    double number_at(int row, int column) const { return std::stod(text(row, column, 12)); }

    AppHarness h;
};

TEST_F(TrackingDisplayTest, EquatorialStyleLabelsAndTitle) {
    select(49);
    show();
    EXPECT_NE(text(3, 1, 50).find(" 49 ♦ α Lyrae ♦ Vega "), std::string::npos);
    EXPECT_EQ(text(4, 3, 32), "EQUATORIAL COORDINATES [J2000.0]");
    EXPECT_EQ(h.screen.cell(4, 3).foreground, colour::yellow);
    EXPECT_EQ(h.screen.cell(4, 3).background, colour::red);
    EXPECT_EQ(text(5, 5, 16), "RIGHT ASCENSION:");
    EXPECT_EQ(text(6, 5, 12), "DECLINATION:");
    EXPECT_EQ(text(7, 5, 19), "HOUR ANGLE (hours):");
    EXPECT_EQ(text(8, 3, 20), "APPARENT COORDINATES");
    EXPECT_EQ(text(8, 24, 11), "[J1991.9]: ");
    EXPECT_EQ(text(9, 5, 16), "RIGHT ASCENSION:");
    EXPECT_EQ(text(12, 3, 29), "OBSERVER HORIZON COORDINATES:");
    EXPECT_EQ(text(13, 5, 25), "ALTITUDE                :");
    EXPECT_EQ(text(15, 5, 25), "Apparent ALTITUDE       :");
    EXPECT_EQ(h.screen.cell(5, 5).foreground, colour::bright_white);
}

TEST_F(TrackingDisplayTest, ValuesOfTheEquatorialStyle) {
    select(49);
    show();
    const TrackingDisplay& t = h.state.tracking;
    EXPECT_NEAR(number_at(5, 37), 18.615648, 1e-6);      // mean right ascension of the table
    EXPECT_NEAR(number_at(6, 35), 38.783658, 1e-6);
    EXPECT_NEAR(number_at(7, 37), t.mean_hour_angle_hours, 1e-6);
    EXPECT_NEAR(number_at(9, 37), t.apparent_ra_hours, 1e-6);
    EXPECT_NEAR(number_at(10, 35), t.apparent_dec_degrees, 1e-6);
    EXPECT_NEAR(number_at(11, 37), t.apparent_hour_angle_hours, 1e-6);
    // Vega's worked chart numbers.
    EXPECT_EQ(text(16, 3, 22), "[Charts SA=8 U=I-117]═");
    EXPECT_EQ(h.screen.cell(16, 11).foreground, colour::light_cyan);
    EXPECT_EQ(h.screen.cell(16, 3).foreground, colour::bright_white);
    EXPECT_EQ(text(16, 35, 14), "[VMag =  0.03]");
}

// The altitude and azimuth shown, against the horizon transform done by hand
// from the apparent place and the apparent sidereal time.
TEST_F(TrackingDisplayTest, AltitudeAndAzimuthFollowTheHorizonTransform) {
    for (const int star : {0, 18, 49, 38}) {
        SCOPED_TRACE(star);
        select(star);
        show();
        const TrackingDisplay& t = h.state.tracking;
        const double jd = h.state.instant.jd;
        const double equation_of_equinoxes =
            h.state.solar.delta_psi * std::cos(h.state.solar.epsilon_true * degree) * 240.0;  // seconds of time
        const double last = gmst_seconds_of(jd) + equation_of_equinoxes + h.state.local_site.longitude * 240.0;
        const double hour_angle = normalize_hours(last / 3600.0 - t.apparent_ra_hours);
        EXPECT_NEAR(t.apparent_hour_angle_hours, hour_angle, 0.01 * arcsecond);

        const double lat = h.state.local_site.latitude * degree;
        const double h_rad = hour_angle * 15.0 * degree;
        const double dec = t.apparent_dec_degrees * degree;
        const double altitude =
            std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(h_rad)) / degree;
        const double azimuth = normalize_degrees(
            std::atan2(-std::cos(dec) * std::sin(h_rad),
                       std::sin(dec) * std::cos(lat) - std::cos(dec) * std::sin(lat) * std::cos(h_rad)) /
            degree);
        HorizonCache cache;
        const HorizonPair transformed =
            horizon_transform(cache, hour_angle, t.apparent_dec_degrees, h.state.local_site.latitude,
                              HorizonDirection::to_horizon);
        EXPECT_NEAR(transformed.second, altitude, 0.01 * arcsecond);
        EXPECT_NEAR(transformed.first, azimuth, 0.01 * arcsecond);

        EXPECT_NEAR(number_at(13, 35), altitude, 1e-6);
        EXPECT_NEAR(number_at(14, 35), azimuth, 1e-6);
        const ObservingConditions air{92.0, 20.0, 1010.0};
        EXPECT_NEAR(number_at(15, 35), correct_altitude(altitude, AltitudeSense::true_to_observed, air), 1e-6);
    }
}

// The apparent hour angle is taken from the apparent sidereal time: it
// differs from the mean one by the equation of the equinoxes.
TEST_F(TrackingDisplayTest, ApparentHourAngleUsesApparentSiderealTime) {
    begin_typed_target(h.state.targets.target);
    show();
    const TrackingDisplay& t = h.state.tracking;
    const double lmst = lmst_seconds_of(gmst_seconds_of(h.state.instant.jd), h.state.local_site.longitude);
    const double from_mean = normalize_hours(lmst / 3600.0 - t.apparent_ra_hours);
    const double difference_seconds = (t.apparent_hour_angle_hours - from_mean) * 3600.0;
    EXPECT_NEAR(difference_seconds, h.state.solar.equation_of_equinoxes, 1e-6);
    EXPECT_GT(std::abs(difference_seconds), 0.1);  // about -0.6 s at the end of 1991
}

TEST_F(TrackingDisplayTest, NavigationalStyleLabelsAndHourAngles) {
    h.state.target_view = target_view_navigational;
    begin_typed_target(h.state.targets.target);
    h.state.targets.target.ra_hours = 0.0;
    h.state.targets.target.dec_degrees = 10.0;
    show();
    EXPECT_EQ(text(5, 5, 26), "SIDEREAL HR ANGLE   [SHA]:");
    EXPECT_EQ(text(6, 5, 26), "DECLINATION         [DEC]:");
    EXPECT_EQ(text(7, 5, 26), "GREENWICH HR ANGLE  [GHA]:");
    EXPECT_EQ(text(11, 5, 26), "GREENWICH HR ANGLE  [GHA]:");
    EXPECT_EQ(text(13, 5, 25), "ALTITUDE            [Hc]:");
    EXPECT_EQ(text(14, 5, 25), "AZIMUTH (NESW)      [Zn]:");
    EXPECT_EQ(text(15, 5, 25), "Apparent ALTITUDE   [Hs]:");
    // A right ascension of 0 h is an SHA of 360, not 0.
    EXPECT_NEAR(number_at(5, 35), 360.0, 1e-9);
    const TrackingDisplay& t = h.state.tracking;
    EXPECT_NEAR(number_at(7, 35), normalize_degrees(h.state.solar.gast / 240.0), 1e-6);
    EXPECT_NEAR(number_at(9, 35), 360.0 - 15.0 * t.apparent_ra_hours, 1e-6);
    EXPECT_NEAR(number_at(11, 35), normalize_degrees(h.state.solar.gast / 240.0 - 15.0 * t.apparent_ra_hours), 1e-6);
    EXPECT_EQ(text(16, 35, 14), "[VMag = 99.99]");
}

// The minor planet stays in the comet slot when the user goes back to a star
// (Home, the stepping keys, a table entry): the star's magnitude is still a
// visual one, and only the minor planet itself carries a blue magnitude.
TEST_F(TrackingDisplayTest, BlueMagnitudeOnlyForTheMinorPlanetItself) {
    h.state.body_index = 9;
    h.state.targets.minor_planet_active = true;
    select(49);
    show();
    EXPECT_EQ(text(16, 35, 14), "[VMag =  0.03]");

    h.state.targets.target.number = target_number::minor_planet;
    h.state.targets.target.magnitude = 8.12f;
    update_target_display(h.app);
    EXPECT_EQ(text(16, 35, 14), "[BMag =  8.12]");

    // From a catalog of absolute magnitudes H the brightness is a visual one.
    h.state.bodies.minor_planet.absolute_magnitude = true;
    update_target_display(h.app);
    EXPECT_EQ(text(16, 35, 14), "[VMag =  8.12]");
}

TEST_F(TrackingDisplayTest, SeaLevelObserverReadsObservedAltitude) {
    h.state.target_view = target_view_navigational;
    h.state.local_site.elevation_m = 0.0f;
    show();
    EXPECT_EQ(text(15, 5, 25), "Apparent ALTITUDE   [Ho]:");
}

TEST_F(TrackingDisplayTest, BigDigitStyleShowsApparentAltitudeAndAzimuth) {
    h.state.target_view = target_view_big_digits;
    h.state.format_option = format_sexagesimal;
    select(18);
    show();
    EXPECT_EQ(text(4, 2, 48), std::string(48, ' ')) << "no labels in the big style";
    EXPECT_EQ(text(16, 3, 8), "════════") << "nor the chart field";
    Screen expected;
    expected.set_colours(colour::yellow, colour::red);
    expected.move_cursor(5, 3);
    draw_big_angle(expected, h.state.tracking.target_apparent_altitude, false, format_sexagesimal);
    expected.move_cursor(11, 3);
    draw_big_angle(expected, h.state.tracking.target_azimuth, true, format_sexagesimal);
    for (int row = 5; row <= 15; ++row) EXPECT_EQ(text(row, 3, 47), expected.row_text(row, 3, 47)) << row;
    bool yellow_ink = false;
    for (int column = 3; column < 50; ++column)
        yellow_ink = yellow_ink || (h.screen.cell(6, column).ch != ' ' &&
                                    h.screen.cell(6, column).foreground == colour::yellow);
    EXPECT_TRUE(yellow_ink);
}

// The display follows the instant on every pass.
TEST_F(TrackingDisplayTest, EveryPassReducesAgain) {
    select(49);
    show();
    const double first = h.state.tracking.apparent_hour_angle_hours;
    set_instant(h.state.instant.jd + 1.0 / 24.0);
    update_target_display(h.app);
    EXPECT_NEAR(normalize_hours(h.state.tracking.apparent_hour_angle_hours - first), 1.0027379, 1e-5);
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// On the running program the display follows the clock: a minute later the
// hour angle has moved on by a minute of sidereal time.
TEST(TrackingDisplayLive, HourAngleRunsWithTheClock) {
    testing::AppHarness h;
    h.scan_at(5.0, scan::alt_f(5));
    std::string title, first, later;
    h.on_idle = [&] {
        const Screen& shown = h.terminal.last_frame();
        if (h.elapsed() >= 8.0 && first.empty()) {
            title = shown.row_text(3, 1, 50);
            first = shown.row_text(11, 37, 11);
        }
        if (h.elapsed() >= 68.0 && later.empty()) later = shown.row_text(11, 37, 11);
    };
    h.char_at(70.0, key_escape);
    h.run();
    EXPECT_NE(title.find("Polaris"), std::string::npos) << h.terminal.last_frame().dump();
    ASSERT_EQ(first.size(), 11u);
    ASSERT_EQ(later.size(), 11u);
    // HH:MM:SS.ss; a minute of time is 60.164 s of sidereal time.
    auto seconds_of = [](const std::string& t) {
        return std::stoi(t.substr(0, 2)) * 3600.0 + std::stoi(t.substr(3, 2)) * 60.0 + std::stod(t.substr(6));
    };
    EXPECT_NEAR(std::fmod(seconds_of(later) - seconds_of(first) + 86400.0, 86400.0), 60.164, 0.02)
        << first << " -> " << later;
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// The theory of places in force stands on the top edge's right in every
// style, and gives way to a name too long to leave it room.
TEST_F(TrackingDisplayTest, TheTopEdgeShowsTheTheoryInForce) {
    struct Case {
        Theory theory;
        int style;
        const char* mark;
    };
    const Case cases[] = {
        {Theory::precise, target_view_equatorial, " PRECISE "},
        {Theory::classic, target_view_equatorial, " CLASSIC "},
        {Theory::precise, target_view_navigational, " PRECISE "},
        {Theory::classic, target_view_big_digits, " CLASSIC "},
    };
    select(49);
    for (const Case& c : cases) {
        h.state.theory = c.theory;
        h.state.target_view = c.style;
        show();
        EXPECT_EQ(text(3, 40, 9), c.mark) << c.style;
        EXPECT_EQ(text(3, 49, 2), "═╗") << c.style;
        EXPECT_EQ(h.screen.cell(3, 41).foreground, colour::bright_white);
        EXPECT_EQ(h.screen.cell(3, 41).background, colour::red);
        EXPECT_NE(text(3, 1, 39).find(" 49 ♦ α Lyrae ♦ Vega "), std::string::npos) << "the title stays";
    }
    // A name that would reach the mark keeps the whole edge for itself.
    h.state.theory = Theory::precise;
    h.state.target_view = target_view_equatorial;
    h.state.targets.target.name = std::string(34, 'N');
    show();
    EXPECT_EQ(text(3, 2, 38), "[ " + std::string(34, 'N') + " ]");
    EXPECT_EQ(text(3, 40, 11), "══════════╗");
    h.state.targets.target.name = std::string(33, 'N');
    show();
    EXPECT_EQ(text(3, 39, 12), "═ PRECISE ═╗");
}

}  // namespace
}  // namespace korvalis
