/*
 * Checks the instants of the Moon's principal phases and the state of its disc at a given time.
 * The phase search is compared with published and independently computed instants, then tested for
 * order, spacing and its behaviour at the ends of a range. The later tests check the illuminated
 * fraction, phase angle, age and name, using some of the same reference instants. Times are Julian
 * Dates in days, so tolerances in seconds or minutes are converted to fractions of a day.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/angles.h"
#include "astro/moon_phase.h"
#include "astro/moon_phases.h"
#include "tolerances.h"

namespace korvalis {
namespace {

constexpr double one_minute = 1.0 / 1440;  // days
constexpr double one_second = 1.0 / 86400;

TEST(MoonPhases, ReproducesTheNewMoonOf1977February) {
    // Meeus, Astronomical Algorithms 2nd ed., example 49.a: k = -283,
    // JDE 2443192.65118 = 1977 February 18, 3h37m42s TD.
    EXPECT_NEAR(principal_phase_jde(-283), 2443192.65118, 0.5e-5);
    // A Julian Date turns over at noon, so midnight falls at .5. The remaining 0.15118 day is
    // 13061.95 seconds, against 13062 for 3h37m42s.
    const double seconds_of_day = (2443192.65118 - 2443192.5) * 86400;
    EXPECT_NEAR(seconds_of_day, 3 * 3600 + 37 * 60 + 42, 1.0);
}

// The time is UT, as the search returns it, unlike the dynamical time of the example above.
struct ReferencePhase {
    PrincipalPhase phase;
    double jd;  // UT
};

// Computed once with PyEphem 4.1.4 (Debian python3-ephem): next_new_moon,
// next_first_quarter_moon, next_full_moon, next_last_quarter_moon. The new
// moon of 2003 May 31 and the full moon of 1990 February 9 were eclipses.
constexpr ReferencePhase pyephem_phases[] = {
    {PrincipalPhase::new_moon, 2433299.832986},  // 1950/1/18 07:59:30 UT
    {PrincipalPhase::first_quarter, 2435728.508936},  // 1956/9/12 00:12:52 UT
    {PrincipalPhase::full_moon, 2438187.854567},  // 1963/6/7 08:30:35 UT
    {PrincipalPhase::last_quarter, 2440617.110056},  // 1970/1/30 14:38:29 UT
    {PrincipalPhase::new_moon, 2443045.329757},  // 1976/9/23 19:54:51 UT
    {PrincipalPhase::first_quarter, 2445474.095112},  // 1983/5/19 14:16:58 UT
    {PrincipalPhase::full_moon, 2447932.302601},  // 1990/2/9 19:15:45 UT
    {PrincipalPhase::last_quarter, 2450361.002846},  // 1996/10/4 12:04:06 UT
    {PrincipalPhase::new_moon, 2452790.680459},  // 2003/5/31 04:19:52 UT
    {PrincipalPhase::first_quarter, 2455249.529436},  // 2010/2/22 00:42:23 UT
    {PrincipalPhase::full_moon, 2457677.682715},  // 2016/10/16 04:23:07 UT
    {PrincipalPhase::last_quarter, 2460106.313414},  // 2023/6/10 19:31:19 UT
    {PrincipalPhase::new_moon, 2462564.773990},  // 2030/3/4 06:34:33 UT
    {PrincipalPhase::first_quarter, 2464993.551060},  // 2036/10/27 01:13:32 UT
    {PrincipalPhase::full_moon, 2467423.097387},  // 2043/6/22 14:20:14 UT
    {PrincipalPhase::last_quarter, 2469881.921821},  // 2050/3/16 10:07:25 UT
};

TEST(MoonPhases, AgreeWithAnIndependentEphemerisFrom1950To2050) {
    double worst = 0;
    for (const ReferencePhase& reference : pyephem_phases) {
        SCOPED_TRACE(reference.jd);
        // Neighbouring phases are more than six days apart, so a window of two days each side can
        // hold just the one expected.
        const std::vector<PhaseInstant> found =
            principal_phases_between(reference.jd - 2.0, reference.jd + 2.0);
        // An assertion, not an expectation: the lines below read the first element, which an empty
        // result does not have.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].phase, reference.phase);
        EXPECT_NEAR(found[0].jd, reference.jd, one_minute);
        worst = std::max(worst, std::abs(found[0].jd - reference.jd));
    }
    // Printed even when the test passes, so that a loss of accuracy still within the one minute
    // limit can be seen.
    std::printf("worst phase error: %.1f s\n", worst * 86400);
}

TEST(MoonPhases, FollowOneAnotherInOrderAQuarterOfAMonthApart) {
    const std::vector<PhaseInstant> year = principal_phases_between(2460676.5, 2461041.5);  // 2025
    // 365 days hold about 12.36 lunar months, or 49.4 phases; the exact count depends on where the
    // year begins. The lower bound also makes front() and back() valid below.
    ASSERT_GE(year.size(), 48u);
    ASSERT_LE(year.size(), 50u);
    for (size_t i = 1; i < year.size(); ++i) {
        // The enumerators follow the order of the phases, and the remainder takes last quarter, 3,
        // back to new moon, 0.
        EXPECT_EQ(static_cast<int>(year[i].phase), (static_cast<int>(year[i - 1].phase) + 1) % 4);
        const double gap = year[i].jd - year[i - 1].jd;
        // The mean gap is about 7.4 days, but the Moon's uneven speed shortens some quarters and
        // stretches others.
        EXPECT_GT(gap, 6.0);
        EXPECT_LT(gap, 8.9);
    }
    EXPECT_GE(year.front().jd, 2460676.5);
    // The end of the range is exclusive while its start may be met, so adjoining ranges do not
    // report a phase twice.
    EXPECT_LT(year.back().jd, 2461041.5);
}

TEST(MoonPhases, NextAndPreviousMeetTheInstantAtTheirEnds) {
    const double full_moon_1990 = 2447932.302601;
    const std::vector<PhaseInstant> next = next_principal_phases(full_moon_1990 - one_second, 4);
    ASSERT_EQ(next.size(), 4u);
    EXPECT_EQ(next[0].phase, PrincipalPhase::full_moon);
    EXPECT_NEAR(next[0].jd, full_moon_1990, one_minute);
    // Counting from the full moon, the four are full, last quarter, new and first quarter.
    EXPECT_EQ(next[3].phase, PrincipalPhase::first_quarter);
    // Just after a new moon, the previous one is that one; just before, the
    // one a month earlier.
    const double new_moon_2003 = 2452790.680459;
    EXPECT_NEAR(previous_new_moon(new_moon_2003 + one_minute).jd, new_moon_2003, one_minute);
    // Lunar months vary by some hours around 29.5 days, hence the half day of tolerance.
    EXPECT_NEAR(previous_new_moon(new_moon_2003 - one_minute).jd, new_moon_2003 - 29.5, 0.5);
}

TEST(MoonPhase, ReproducesTheIlluminationOf1992April12) {
    // Meeus example 48.a: 1992 April 12 0h TD, k = 0.6786, i = 69.0756.
    const double delta_t = 59.0;
    // The function takes UT and the difference to dynamical time in seconds, so the example's 0h
    // TD is moved back by 59 seconds.
    const MoonPhase phase = moon_phase(2448724.5 - delta_t / 86400, delta_t);
    EXPECT_NEAR(phase.illuminated_fraction, 0.6786, 0.0005);
    EXPECT_NEAR(phase.phase_angle * radians_to_degrees, 69.0756, 0.01);
    EXPECT_EQ(phase.name, MoonPhaseName::waxing_gibbous);
    EXPECT_EQ(moon_phase_text(phase.name), "Waxing Gibbous");
    // The new moon before was 1992 April 3 at about 05h UT.
    EXPECT_NEAR(phase.age_days, 2448724.5 - 2448715.7, 0.1);
}

TEST(MoonPhase, IsNamedByItsLongitudeFromTheSun) {
    struct Case {
        double longitude;
        MoonPhaseName name;
    };
    // A principal phase holds within six degrees of its exact longitude, both ends included at
    // first quarter: 84 and 96 still bear its name, 96.1 does not. Around new moon the span
    // crosses zero, so 359 and 5.9 share a name.
    const Case cases[] = {
        {0.0, MoonPhaseName::new_moon},         {359.0, MoonPhaseName::new_moon},
        {5.9, MoonPhaseName::new_moon},         {6.1, MoonPhaseName::waxing_crescent},
        {84.0, MoonPhaseName::first_quarter},   {96.0, MoonPhaseName::first_quarter},
        {96.1, MoonPhaseName::waxing_gibbous},  {180.0, MoonPhaseName::full_moon},
        {200.0, MoonPhaseName::waning_gibbous}, {270.0, MoonPhaseName::last_quarter},
        {300.0, MoonPhaseName::waning_crescent}, {353.9, MoonPhaseName::waning_crescent},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(moon_phase_name(c.longitude), c.name) << c.longitude;
    }
}

TEST(MoonPhase, IsFullAndNewAtThePhaseInstants) {
    const MoonPhase full = moon_phase(2447932.302601, 57.0);  // 1990 February 9
    EXPECT_EQ(full.name, MoonPhaseName::full_moon);
    EXPECT_GT(full.illuminated_fraction, 0.999);
    EXPECT_NEAR(full.longitude_from_sun, 180.0, 0.01);
    // Full moon comes about half a month after new moon, but the interval varies, so a whole day
    // is allowed.
    EXPECT_NEAR(full.age_days, 14.8, 1.0);
    const MoonPhase fresh = moon_phase(2452790.680459, 64.3);  // 2003 May 31
    EXPECT_EQ(fresh.name, MoonPhaseName::new_moon);
    EXPECT_LT(fresh.illuminated_fraction, 0.001);
    // 0.01 day is about 14 minutes. An age counted from the new moon before this one would be near
    // 29.5 days and fail.
    EXPECT_LT(fresh.age_days, 0.01);
}

}  // namespace
}  // namespace korvalis
