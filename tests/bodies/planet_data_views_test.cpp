// The two views of the planet data display, drawn on the screen.
#include <gtest/gtest.h>

#include "astro/solar_data.h"
#include "bodies/body_target.h"
#include "bodies/planet_data_views.h"
#include "bodies/test_instants.h"
#include "console/colours.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {
namespace {

// Runs one tracking pass for a chosen body, draws one view into a screen held in memory, and reads
// the text and colours back from its cells. The pass fills the body and target state first, since
// the views take their values from there. Screen and state last for one test, so a test can set up
// a minor planet before the pass, or draw one view over another and check that nothing of the
// first is left.
class PlanetViews : public ::testing::Test {
protected:
    // One pass for `body` on 1991 December 20, 0h UT, then the chosen view.
    void show(int body, int view, bool minor_planet = false) {
        // Body 9 is the comet or the minor planet depending on this flag, so it is set before the
        // describing and updating calls that receive the targets. The view context below is given
        // the same value.
        targets.minor_planet_active = minor_planet;
        const double jd = test_instants::jd_1991_december_20;
        const double gmst = gmst_seconds_of(jd);
        SolarData solar;
        SunOfDate sun;
        PrecessionAngles solar_angles;
        update_solar_data({jd, 0.0, test_instants::delta_t_1991, gmst}, 0.0, targets.epoch_jd, solar, sun,
                          solar_angles);
        describe_body_target(body, bodies, targets);
        // At longitude 0 the local sidereal time equals that of Greenwich. The solar data and the
        // Sun of date must already hold this instant, which the call above sees to.
        update_body_target(body, bodies, targets, jd, lmst_seconds_of(gmst, 0.0), solar, sun, place_theory(Theory::classic));
        const PlanetViewContext context{body, minor_planet, 1, CalendarRule::gregorian_from_1582};
        if (view == 0) {
            draw_orbital_data_frame(screen, bodies, context);
            print_orbital_data(screen, bodies, context);
        } else {
            draw_position_data_frame(screen, bodies, targets, context);
            print_position_data(screen, bodies, targets, context);
        }
    }
    std::string text(int row, int column, int length) const { return screen.row_text(row, column, length); }
    bool is_label(int row, int column) const {
        const Cell& c = screen.cell(row, column);
        return c.foreground == colour::bright_white && c.background == colour::red;
    }
    bool is_value(int row, int column) const {
        const Cell& c = screen.cell(row, column);
        return c.foreground == colour::yellow && c.background == colour::red;
    }

    Screen screen;
    BodyState bodies;
    TargetState targets = start_up_target_state();
};

TEST_F(PlanetViews, JupiterPositionDataOf1991December20) {
    show(4, 1);
    EXPECT_EQ(text(3, 2, 25), "[ JUPITER Position Data ]") << screen.dump();
    // The tenth is cut off, not rounded: JD 2448610.5 lies 2934.5 days before J2000.0, which gives
    // 1991.966, and rounding would print 1992.0.
    EXPECT_EQ(text(3, 40, 9), "[J1991.9]");
    EXPECT_EQ(text(5, 4, 23), "Heliocentric Longitude:");
    EXPECT_TRUE(is_label(5, 4));
    EXPECT_EQ(text(5, 35, 4), " 154");  // 154.18388 degrees
    EXPECT_TRUE(is_value(5, 36));
    EXPECT_EQ(text(7, 35, 12), "   5.3859266");  // 5.385927 AU
    EXPECT_EQ(text(10, 4, 25), "Geocentric Distance (AU):");
    EXPECT_EQ(text(10, 35, 12), "   5.0761372");  // 5.076137 AU
    // The apparent place is labelled with the epoch of the instant.
    EXPECT_EQ(text(11, 4, 31), "Apparent Right Ascen [J1991.9]:");
    EXPECT_EQ(text(12, 4, 31), "Apparent Declination [J1991.9]:");
    // 0.07319 h is 4.39 minutes, hence 11:04.
    EXPECT_EQ(text(11, 37, 5), "11:04");  // 11.07319 h
    EXPECT_EQ(text(13, 4, 31), "Apparent Right Ascen [J2000.0]:");
    EXPECT_EQ(text(14, 4, 31), "Apparent Declination [J2000.0]:");
    EXPECT_EQ(text(15, 4, 25), "Angular Size & Vis'l Mag:");
    EXPECT_EQ(text(15, 32, 8), "  38.76\"");
    EXPECT_EQ(text(15, 43, 5), "-2.21");
}

TEST_F(PlanetViews, MarsOrbitalDataOf1991December20) {
    show(3, 0);
    // Lengths count screen cells, not bytes, so the border character after the title is one of the
    // 22 although it takes several bytes in UTF-8. The same holds for the Greek letters below.
    EXPECT_EQ(text(3, 2, 22), "[ MARS Orbital Data ]═");
    EXPECT_EQ(text(6, 4, 17), "L Mean Longitude:");
    EXPECT_EQ(text(6, 35, 4), " 257");  // L = 257.54693 degrees
    EXPECT_EQ(text(8, 4, 26), "π Longitude of Perihelion:");
    EXPECT_EQ(text(10, 35, 13), "   0.09339750");  // e = 0.093398
    EXPECT_EQ(text(12, 4, 30), "Ω Longitude of Ascending Node:");
    EXPECT_EQ(text(13, 35, 13), "   1.52368830");
    EXPECT_EQ(text(14, 3, 27), "Θ0 Angular Diameter @ 1 AU:");
    EXPECT_EQ(text(14, 35, 8), "   9.36\"");
    EXPECT_EQ(text(15, 6, 30), "Std Visual Magnitude [V(1.0)]:");
    // The read starts on the colon that ends the 30-cell label, in column 35. Both decimal points
    // then fall in column 39.
    EXPECT_EQ(text(15, 35, 7), ": -1.52");  // the point under the diameter's
    // No osculation note for a planet of mean elements.
    EXPECT_EQ(text(4, 4, 20), std::string(20, ' '));
}

TEST_F(PlanetViews, PlutoSaysItsElementsAreMeanOnes) {
    show(8, 0);
    EXPECT_EQ(text(4, 6, 29), "[Mean elements for 1800-2050]");
    EXPECT_TRUE(is_value(4, 6));
    show(8, 1);
    EXPECT_EQ(text(4, 6, 29), "[Mean elements for 1800-2050]");
}

TEST_F(PlanetViews, TheCometNamesTheDateOfItsElements) {
    show(9, 0);
    EXPECT_EQ(text(3, 2, 23), "[ HALLEY Orbital Data ]");
    // JD 2446066.0 is noon, hence the half day in 31.5000.
    EXPECT_EQ(text(4, 4, 46), "[Osculating elements as of 31.5000 DEC 1984]  ");
    EXPECT_EQ(text(13, 35, 13), "  17.94350000");
    // The comet keeps the angular diameter in this row, where a minor planet shows its perihelion
    // distance.
    EXPECT_EQ(text(14, 35, 8), " 180.00\"");
}

TEST_F(PlanetViews, AMinorPlanetShowsPerihelionDistanceDateAndBlueMagnitude) {
    MinorPlanetElements& mp = bodies.minor_planet;
    mp.name = "TESTBODY";
    mp.ecliptic_epoch_jd = 2451545.0;
    mp.elements_jd = 2448600.5;
    mp.mean_anomaly = 200.0;
    mp.daily_motion = daily_motion_of(2.5);
    mp.eccentricity = 0.1;
    mp.inclination = 10.0;
    mp.node_longitude = 80.0;
    mp.perihelion_argument = 70.0;
    mp.semi_major_axis = 2.5;
    mp.blue_magnitude = 8.12;
    show(9, 0, true);
    EXPECT_EQ(text(3, 2, 25), "[ TESTBODY Orbital Data ]");
    EXPECT_EQ(text(4, 4, 44), "[Osculating elements as of 10.0000 DEC 1991]");
    EXPECT_EQ(text(14, 4, 27), "q Perihelion Distance (AU):");
    // q = a(1 - e) = 2.5 * 0.9 = 2.25 AU.
    EXPECT_EQ(text(14, 35, 13), "   2.25000000");
    // A mean anomaly past 180 degrees is counted back from the coming perihelion, so the date lies
    // after that of the elements: 641.69 days from 1991 December 10 lead to 1993 September 11.69.
    EXPECT_EQ(text(15, 4, 18), "T Perihelion Date:");
    // M0' = -160 degrees: 160 / 0.2493415 = 641.69 days after t0.
    EXPECT_EQ(text(15, 32, 16), "11.6900 SEP 1993");
    EXPECT_EQ(text(16, 37, 11), "[B =  8.12]");
    // The bracket opens in column 37, so column 42 is the blank that pads the number; it takes the
    // value colour along with the digits.
    EXPECT_TRUE(is_value(16, 42));

    show(9, 1, true);
    EXPECT_EQ(text(15, 4, 32), "Blue Photographic Magnitude [B]:");
    // The label fills columns 4 to 35, so column 37 already belongs to the value.
    EXPECT_EQ(screen.cell(15, 37).foreground, colour::yellow);
}

TEST_F(PlanetViews, AMinorPlanetFromACatalogOfAbsoluteMagnitudesIsLabelledH) {
    MinorPlanetElements& mp = bodies.minor_planet;
    mp.name = "CERES";
    mp.ecliptic_epoch_jd = 2451545.0;
    mp.elements_jd = 2448600.5;
    mp.daily_motion = daily_motion_of(2.77);
    mp.eccentricity = 0.0785;
    mp.semi_major_axis = 2.77;
    mp.blue_magnitude = 3.34;
    mp.absolute_magnitude = true;
    show(9, 0, true);
    EXPECT_EQ(text(16, 37, 11), "[H =  3.34]");
    // Over the label of a catalog of blue magnitudes, none of it is left.
    show(9, 1, true);
    // The flag is switched between passes so that the shorter label is drawn over the longer one.
    // The blue label takes 32 cells and the absolute one 23, so the last nine must be written as
    // blanks or the end of the old label would show.
    mp.absolute_magnitude = false;
    show(9, 1, true);
    mp.absolute_magnitude = true;
    show(9, 1, true);
    EXPECT_EQ(text(15, 4, 32), "Absolute Magnitude [H]:         ");
    EXPECT_EQ(screen.cell(15, 37).foreground, colour::yellow);
}

TEST_F(PlanetViews, NoBodyPrintsNoValues) {
    const Screen blank;
    // Body 0 stands for no body. The frames are left out on purpose, because their text would make
    // the screen differ from a new one.
    print_orbital_data(screen, bodies, {0, false, 1, CalendarRule::gregorian_from_1582});
    print_position_data(screen, bodies, targets, {0, false, 1, CalendarRule::gregorian_from_1582});
    EXPECT_TRUE(screen == blank);
}

}  // namespace
}  // namespace korvalis
