// Typed orbits and catalog records turned into the accepted elements.
#include <gtest/gtest.h>

#include <limits>

#include "astro/epochs.h"
#include "bodies/minor_planet_choice.h"
#include "bodies/orbital_elements.h"

namespace korvalis {
namespace {

// In days, about 0.09 second.
constexpr double one_day_in_a_million = 1e-6;

// A letter decides in either case. Without one, exactly 1950 is Besselian and the other bare years
// tried are Julian; 1950.5 shows that the exception is that single year and not the years around
// it.
TEST(EclipticEpochText, LetterOrYearChoosesBesselianOrJulian) {
    const struct {
        const char* text;
        bool julian;
        double year;
    } cases[] = {
        // The three texts of 1950: only the letter J makes it Julian.
        {"B1950", false, 1950.0}, {"1950", false, 1950.0}, {"J1950", true, 1950.0},
        {"j2000", true, 2000.0},  {"2000", true, 2000.0},  {"b1900.0", false, 1900.0},
        {"1950.5", true, 1950.5},
    };
    for (const auto& c : cases) {
        const EclipticEpoch e = ecliptic_epoch_of_text(c.text);
        EXPECT_EQ(e.julian, c.julian) << c.text;
        EXPECT_DOUBLE_EQ(e.year, c.year) << c.text;
        EXPECT_DOUBLE_EQ(e.jd, c.julian ? jd_from_julian_epoch(c.year) : jd_from_besselian_epoch(c.year)) << c.text;
    }
    // B1950 and J1950 lie about 0.08 day apart, so taking one for the other would give a slightly
    // wrong ecliptic and no visible error.
    EXPECT_NE(ecliptic_epoch_of_text("B1950").jd, ecliptic_epoch_of_text("J1950").jd);
    // The typed text has no letter here; B comes from the rule for a bare 1950.
    EXPECT_EQ(epoch_letter(ecliptic_epoch_of_text("1950")), "B");
}

// The result stays from 0 to 0.999999999, whatever is typed: 1 and above go to the upper end,
// negative values to 0. NaN also ends at the cap and so does not reach the orbit computation.
TEST(TypedEccentricity, OneOrMoreIsHeldBelowOne) {
    EXPECT_DOUBLE_EQ(capped_eccentricity(1.2), 0.999999999);
    EXPECT_DOUBLE_EQ(capped_eccentricity(1.0), 0.999999999);
    EXPECT_DOUBLE_EQ(capped_eccentricity(std::numeric_limits<double>::quiet_NaN()), 0.999999999);
    EXPECT_DOUBLE_EQ(capped_eccentricity(0.2056), 0.2056);
    EXPECT_DOUBLE_EQ(capped_eccentricity(-0.5), 0.0);
}

// 0.125 is 12.5 hundredths and goes to the even 12, while 0.375 is 37.5 and goes to the even 38.
// Rounding halves away from zero would give 0.13 for the first.
TEST(TypedBlueMagnitude, IsKeptToWholeHundredthsHalvesToEven) {
    EXPECT_DOUBLE_EQ(rounded_blue_magnitude(8.123), 8.12);
    EXPECT_DOUBLE_EQ(rounded_blue_magnitude(8.127), 8.13);
    EXPECT_DOUBLE_EQ(rounded_blue_magnitude(0.125), 0.12);  // 12.5 hundredths, exactly representable
    EXPECT_DOUBLE_EQ(rounded_blue_magnitude(0.375), 0.38);
    EXPECT_DOUBLE_EQ(rounded_blue_magnitude(-0.125), -0.12);
}

// A valid orbit whose inputs each have something to normalize: lower-case texts and a magnitude of
// 8.125, a tie between two hundredths. The perihelion date is left for the tests to set or to have
// computed.
TypedOrbitDefaults example_orbit() {
    TypedOrbitDefaults t;
    t.name = "test body";
    t.epoch_text = "b1950";
    t.elements_jd = 2448600.5;
    t.mean_anomaly = 30.0;
    t.perihelion_argument = 70.0;
    t.node_longitude = 80.0;
    t.inclination = 10.0;
    t.eccentricity = 0.1;
    t.semi_major_axis = 2.5;
    t.blue_magnitude = 8.125;
    return t;
}

// With false the mean anomaly is the input, and the perihelion date is written back into the
// caller's defaults. At 200 degrees the body still has 360 - 200 = 160 to go, about 641.7 days at
// 0.2493415 degrees a day, so the date lies ahead of the elements and not behind them.
TEST(TypedOrbit, MeanAnomalyOf200DegreesGivesThePerihelionToCome) {
    TypedOrbitDefaults t = example_orbit();
    t.mean_anomaly = 200.0;
    const MinorPlanetElements e = typed_orbit_elements(t, false);
    EXPECT_NEAR(t.perihelion_jd, 2448600.5 + 160.0 / e.daily_motion, one_day_in_a_million);
    EXPECT_NEAR(e.daily_motion, 0.2493415, 0.5e-7);
    EXPECT_DOUBLE_EQ(e.mean_anomaly, 200.0);
}

// With true the perihelion date is the input and the 30 degrees in the defaults are replaced. The
// anomaly is the days since perihelion times the daily motion, brought into one turn: -10 degrees
// becomes 350.
TEST(TypedOrbit, APerihelionDateGivesTheMeanAnomaly) {
    TypedOrbitDefaults t = example_orbit();
    const double n = daily_motion_of(2.5);
    t.perihelion_jd = t.elements_jd - 40.0 / n;  // 40 degrees past perihelion
    EXPECT_NEAR(typed_orbit_elements(t, true).mean_anomaly, 40.0, 1e-9);
    t.perihelion_jd = t.elements_jd + 10.0 / n;  // 10 degrees before it
    EXPECT_NEAR(typed_orbit_elements(t, true).mean_anomaly, 350.0, 1e-9);
}

TEST(TypedOrbit, AcceptedElementsAreUpperCaseTypedAndRounded) {
    TypedOrbitDefaults t = example_orbit();
    t.eccentricity = 1.2;
    const MinorPlanetElements e = typed_orbit_elements(t, false);
    EXPECT_EQ(e.name, "TEST BODY");
    EXPECT_EQ(t.epoch_text, "B1950");
    // A typed orbit belongs to no catalog, which the number 0 expresses.
    EXPECT_EQ(e.catalog_number, 0);
    EXPECT_DOUBLE_EQ(e.ecliptic_epoch_jd, jd_from_besselian_epoch(1950.0));
    EXPECT_DOUBLE_EQ(e.eccentricity, 0.999999999);
    EXPECT_DOUBLE_EQ(e.blue_magnitude, 8.12);
    EXPECT_DOUBLE_EQ(e.elements_jd, 2448600.5);
}

TEST(TypedOrbit, AnOrbitWithoutASemiMajorAxisCannotBeFollowed) {
    TypedOrbitDefaults t = example_orbit();
    EXPECT_TRUE(is_followable_orbit(t));
    t.semi_major_axis = 0.0;
    EXPECT_FALSE(is_followable_orbit(t));
    t.semi_major_axis = -1.0;
    EXPECT_FALSE(is_followable_orbit(t));
    // The example is restored first, or the axis of -1 would cause the refusal and the NaN would
    // go untested.
    t = example_orbit();
    t.inclination = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(is_followable_orbit(t));
}

// The record holds no dates, so both come from the header: day 2448600 stands for 2448600.5, and
// the year 2000 is read as Julian, giving 2451545.0. The number is passed in by the caller, and
// the daily motion is worked out from the semi-major axis.
TEST(CatalogOrbit, ARecordTakesTheHeadersDatesAndItsOwnNumber) {
    MinorPlanetRecord r;
    r.name = "CERES           ";
    r.blue_magnitude_x100 = 412;
    r.mean_anomaly = 30.0;
    r.semi_major_axis = 2.5;
    r.eccentricity = 0.1;
    MinorPlanetCatalogHeader h;
    h.date_value = 2448600;
    h.ecliptic_year = 2000.0f;
    const MinorPlanetElements e = catalog_orbit_elements(r, 1, h);
    EXPECT_EQ(e.name, "CERES");
    EXPECT_EQ(e.catalog_number, 1);
    EXPECT_DOUBLE_EQ(e.elements_jd, 2448600.5);
    EXPECT_DOUBLE_EQ(e.ecliptic_epoch_jd, 2451545.0);
    EXPECT_DOUBLE_EQ(e.blue_magnitude, 4.12);
    EXPECT_NEAR(e.daily_motion, 0.2493415, 0.5e-7);
}

}  // namespace
}  // namespace korvalis
