// The quality of a fix: residuals, their standard deviation, the 95 % error
// ellipse, the crossing of two lines and a blunder found among the sights;
// first on lines laid out by hand, then on sights worked from a known track
// with known errors added.
#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "navigation/fix_quality.h"
#include "navigation/visible_stars.h"
#include "sight_voyage.h"
#include "support/case_name.h"

namespace korvalis {
namespace {

using testing::miles_between;
using testing::Voyage;

constexpr double arcminute = 1.0 / 60.0;
// sqrt(2 F(2, 2)) at 95 %: F(2, 2) = 19 (any table of Fisher's distribution).
const double ellipse_95_of_four_lines = std::sqrt(38.0);

struct Crossing {
    double first, second;  // azimuths
    double angle;
    bool weak;
};

TEST(FixQuality, TwoLinesGiveOnlyTheirCrossingAndAWarningUnderThirtyDegrees) {
    const Crossing cases[] = {
        {10, 30, 20, true},   {350, 10, 20, true},   {45, 135, 90, false}, {100, 260, 20, true},
        {0, 180, 0, true},    {10, 200, 10, true},   {0, 30, 30, false},   {80, 140, 60, false},
    };
    for (const Crossing& c : cases) {
        const std::vector<LineOfPosition> lines{{c.first, 0.3}, {c.second, -0.2}};
        const FixQuality q = assess_fix(lines);
        ASSERT_TRUE(q.crossing_angle) << c.first << " " << c.second;
        EXPECT_NEAR(*q.crossing_angle, c.angle, 1e-9) << c.first << " " << c.second;
        EXPECT_EQ(q.weak_crossing, c.weak) << c.first << " " << c.second;
        EXPECT_FALSE(q.standard_deviation_nm);
        EXPECT_FALSE(q.ellipse);
        EXPECT_FALSE(q.flagged);
    }
}

TEST(FixQuality, FourLinesSquareToTheCompassGiveACircle) {
    // Residuals of half a mile each way: the fix is the centre, sum of
    // squares 1, two degrees of freedom; the covariance is sd^2 / 2 each way.
    const std::vector<LineOfPosition> lines{{0, 0.5}, {90, -0.5}, {180, 0.5}, {270, -0.5}};
    const FixQuality q = assess_fix(lines);
    ASSERT_TRUE(q.standard_deviation_nm);
    EXPECT_NEAR(*q.standard_deviation_nm, std::sqrt(0.5), 1e-12);
    ASSERT_TRUE(q.ellipse);
    EXPECT_NEAR(q.ellipse->semi_major_nm, ellipse_95_of_four_lines * 0.5, 1e-9);
    EXPECT_NEAR(q.ellipse->semi_minor_nm, ellipse_95_of_four_lines * 0.5, 1e-9);
    EXPECT_FALSE(q.crossing_angle);
    EXPECT_FALSE(q.flagged);
}

struct Orientation {
    std::array<double, 5> azimuths;
    double major_axis;  // the direction the lines leave free
};

TEST(FixQuality, TheEllipseLiesAlongTheDirectionTheLinesLeaveFree) {
    // Four bodies bearing near one line and one across it: the position is
    // held along their bearings and left loose across them.
    const Orientation cases[] = {
        {{30, 40, 210, 220, 125}, 125},
        {{-30, -40, 140, 150, 55}, 55},
        {{0, 5, 180, 185, 92.5}, 92.5},
        {{88, 92, 268, 272, 0}, 0},
    };
    const std::array<double, 5> residuals{0.4, -0.6, 0.5, -0.3, 0.2};
    for (const Orientation& c : cases) {
        std::vector<LineOfPosition> lines;
        for (std::size_t k = 0; k < 5; ++k) lines.push_back({c.azimuths[k], residuals[k]});
        const FixQuality q = assess_fix(lines);
        ASSERT_TRUE(q.ellipse);
        const double off = std::remainder(q.ellipse->major_axis_direction - c.major_axis, 180.0);
        EXPECT_NEAR(off, 0.0, 3.0) << c.major_axis;
        EXPECT_GT(q.ellipse->semi_major_nm, 1.5 * q.ellipse->semi_minor_nm);
        EXPECT_GE(q.ellipse->major_axis_direction, 0.0);
        EXPECT_LT(q.ellipse->major_axis_direction, 180.0);
    }
}

TEST(FixQuality, LinesAllOneWayGiveNoEllipse) {
    const std::vector<LineOfPosition> lines{{40, 0.2}, {40, -0.1}, {220, 0.3}};
    const FixQuality q = assess_fix(lines);
    EXPECT_TRUE(q.standard_deviation_nm);
    EXPECT_FALSE(q.ellipse);
}

// Five lines evenly round the compass with sextant errors of half a minute.
std::vector<LineOfPosition> five_fair_lines() {
    const std::array<double, 5> errors{0.5, -0.5, 0.3, -0.4, 0.5};
    std::vector<LineOfPosition> lines;
    for (std::size_t k = 0; k < 5; ++k) lines.push_back({72.0 * k + 10, errors[k]});
    return lines;
}

TEST(FixQuality, ABlunderAmongFiveIsFlaggedAndFairSightsAreNot) {
    EXPECT_FALSE(assess_fix(five_fair_lines()).flagged);
    for (int k = 0; k < 5; ++k) {
        std::vector<LineOfPosition> lines = five_fair_lines();
        lines[static_cast<std::size_t>(k)].residual_nm += 10.0;
        const FixQuality q = assess_fix(lines);
        ASSERT_TRUE(q.flagged) << k;
        EXPECT_EQ(*q.flagged, k);
    }
}

TEST(FixQuality, ThreeLinesAreTooFewToFindABlunder) {
    // With three lines every blunder is shared out among them all.
    const std::vector<LineOfPosition> lines{{0, 10.0}, {120, 0.1}, {240, -0.1}};
    const FixQuality q = assess_fix(lines);
    EXPECT_TRUE(q.standard_deviation_nm);
    EXPECT_FALSE(q.flagged);
}

TEST(FixQuality, LinesThatMeetByChanceDoNotMakeAFairSightABlunder) {
    // Three of four lines meet all but exactly; the fourth, a mile off, is
    // still within what a sextant at sea reads.
    const std::vector<LineOfPosition> lines{{0, 0.01}, {120, -0.01}, {240, 0.0}, {60, 1.0}};
    EXPECT_FALSE(assess_fix(lines).flagged);
}

TEST(FixQuality, ABlunderAmongFourIsFlaggedWhicheverLineCarriesIt) {
    // Four lines round the compass, none opposite another (a blunder on one
    // of two opposite lines looks the same as one on the other), with a
    // quarter-minute's errors; ten minutes on any one of them.
    const std::array<double, 4> azimuths{20, 95, 215, 300};
    const std::array<double, 4> errors{0.25, -0.2, 0.1, -0.25};
    for (std::size_t k = 0; k < 4; ++k) {
        std::vector<LineOfPosition> lines;
        for (std::size_t j = 0; j < 4; ++j) lines.push_back({azimuths[j], errors[j] + (j == k ? 10.0 : 0.0)});
        const FixQuality q = assess_fix(lines);
        ASSERT_TRUE(q.flagged) << k;
        EXPECT_EQ(*q.flagged, static_cast<int>(k));
    }
}

// The studentized deleted residuals of lines laid out by hand, from plain
// linear algebra (tools/sight-reference/sight_reference.py deleted).
struct DeletedCase {
    std::vector<LineOfPosition> lines;
    std::vector<double> t;
};

TEST(DeletedResiduals, AgreeWithTheReferenceAndCountTheOthersDegreesOfFreedom) {
    const DeletedCase cases[] = {
        {{{10, 0.5}, {82, -0.5}, {154, 0.3}, {226, -0.4}, {298, 10.5}},
         {-0.481563174, 1.528822375, 2.204345572, -0.794057303, 5.365575971}},
        {{{0, 0.3}, {100, -0.2}, {220, 0.1}, {300, 6.0}}, {-1.030570552, 2.050751493, -0.204565305, 2.712812965}},
        {{{15, 1.2}, {80, -2.0}, {140, 0.4}, {200, 0.9}, {260, -1.1}, {320, 2.5}, {350, -0.7}},
         {0.840398224, -1.052114658, 0.732880299, 0.632138182, -1.377743218, 1.416053630, -0.741455567}},
    };
    for (const DeletedCase& c : cases) {
        const auto deleted = deleted_residuals(c.lines);
        ASSERT_EQ(deleted.size(), c.t.size());
        for (std::size_t k = 0; k < c.t.size(); ++k) {
            ASSERT_TRUE(deleted[k]) << c.lines.size() << " lines, line " << k;
            EXPECT_NEAR(deleted[k]->t, c.t[k], 1e-7) << c.lines.size() << " lines, line " << k;
            // n - 1 others less the two unknowns of their fix, with the
            // sextant's twelve.
            EXPECT_EQ(deleted[k]->degrees_of_freedom, 12 + static_cast<int>(c.lines.size()) - 3);
        }
    }
    const std::vector<LineOfPosition> three{{0, 10.0}, {120, 0.1}, {240, -0.1}};
    for (const auto& d : deleted_residuals(three)) EXPECT_FALSE(d);
}

TEST(DeletedResiduals, AFourthLineJustShortOfTheNinetyNinePercentPointIsNotFlagged) {
    // The reference puts the largest |t| at 99.5 % of the point for four
    // lines at this distance: a test counting n - 2 degrees of freedom (a
    // lower point) or dividing the others' squares by n - 2 flags it.
    constexpr double short_of_the_point = 8.104387817;
    const std::vector<LineOfPosition> lines{{0, 0.3}, {100, -0.2}, {220, 0.1}, {300, short_of_the_point}};
    EXPECT_FALSE(assess_fix(lines).flagged);
    std::vector<LineOfPosition> beyond = lines;
    beyond[3].residual_nm *= 1.02;
    const FixQuality q = assess_fix(beyond);
    ASSERT_TRUE(q.flagged);
    EXPECT_EQ(*q.flagged, 3);
}

// Noise alone, and noise with a 10' blunder, over lines round the compass as
// a navigator chooses his stars (evenly spread, each within 17 degrees of its
// place, the whole turned at random): how often the test flags a sight.
struct RateCase {
    double sigma_nm;
    int lines;
    double blunder_nm;
    int fewest_flags, most_flags;  // of 1000 trials
};

int flags_in_trials(const RateCase& c, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> error(0.0, c.sigma_nm);
    std::uniform_real_distribution<double> turn(0.0, 360.0), jitter(-17.0, 17.0);
    int flags = 0;
    for (int trial = 0; trial < 1000; ++trial) {
        const double start = turn(random);
        std::vector<LineOfPosition> lines;
        for (int k = 0; k < c.lines; ++k)
            lines.push_back({start + 360.0 * k / c.lines + jitter(random), error(random)});
        lines[0].residual_nm += c.blunder_nm;
        const FixQuality q = assess_fix(lines);
        // With a blunder only the right line counts.
        if (q.flagged && (c.blunder_nm == 0 || *q.flagged == 0)) ++flags;
    }
    return flags;
}

TEST(BlunderTestRates, FalseAlarmsStayUnderTwoPercentAndATenMinuteBlunderIsFound) {
    // False alarms at most 2 % at a sextant error of 0.5', 1' and 2' with 4
    // to 7 sights; a 10' blunder among five sights at 1' found at least 95 %
    // of the time.
    std::vector<RateCase> cases;
    for (double sigma : {0.5, 1.0, 2.0})
        for (int n = 4; n <= 7; ++n) cases.push_back({sigma, n, 0.0, 0, 20});
    cases.push_back({1.0, 5, 10.0, 950, 1000});
    for (const RateCase& c : cases) {
        const int flags = flags_in_trials(c, 31u * static_cast<unsigned>(c.lines) + static_cast<unsigned>(c.sigma_nm * 8));
        std::printf("sigma %.1f' lines %d blunder %4.1f': %4d of 1000 flagged\n", c.sigma_nm, c.lines,
                    c.blunder_nm, flags);
        EXPECT_GE(flags, c.fewest_flags) << c.sigma_nm << "' " << c.lines << " lines";
        EXPECT_LE(flags, c.most_flags) << c.sigma_nm << "' " << c.lines << " lines";
    }
}

// Sights of stars round the compass at dusk, stopped off the Azores, each
// with a sextant error drawn at random: of the case's size with a random
// sign, or normal with the size as its standard deviation.
struct NoiseCase {
    int sights;
    double size;  // minutes of arc
    bool normal;
};

Voyage dusk_off_the_azores() {
    Voyage voyage;
    voyage.truth.fix_jd = 2460654.5 + 19.25 / 24.0;  // 2024 December 10, 19:15 UT
    voyage.truth.fix_longitude = -30.0;
    voyage.truth.fix_latitude = 40.0;
    return voyage;
}

std::vector<int> stars_round_the_compass(const Voyage& voyage, int count) {
    const auto list = visible_stars(testing::star_table(), j2000_jd, voyage.truth.fix_jd,
                                    voyage.truth.fix_longitude, voyage.truth.fix_latitude, {});
    std::vector<int> chosen(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        double best = 1e9;
        for (const VisibleStar& s : list) {
            const double off = std::fabs(std::remainder(s.azimuth - 360.0 / count * k, 360.0));
            if (off < best) best = off, chosen[k] = s.star;
        }
    }
    return chosen;
}

// Whether the point (north, east) nm from the ellipse's centre lies inside it.
bool inside(const ErrorEllipse& e, double north, double east) {
    const double axis = e.major_axis_direction * degrees_to_radians;
    const double along = north * std::cos(axis) + east * std::sin(axis);
    const double across = -north * std::sin(axis) + east * std::cos(axis);
    return std::pow(along / e.semi_major_nm, 2) + std::pow(across / e.semi_minor_nm, 2) <= 1.0;
}

class NoisySights : public ::testing::TestWithParam<NoiseCase> {};

TEST_P(NoisySights, TheStandardDeviationAndTheEllipseAreOfTheErrorsSize) {
    const NoiseCase c = GetParam();
    const Voyage voyage = dusk_off_the_azores();
    const auto stars = stars_round_the_compass(voyage, c.sights);
    SightList clean;
    for (std::size_t k = 0; k < stars.size(); ++k) clean[k] = voyage.observe(stars[k], 19.25);

    std::mt19937 random(20241210);
    std::normal_distribution<double> normal(0.0, c.size);
    std::bernoulli_distribution heads;
    constexpr int trials = 400;
    double variances = 0;
    int held = 0;
    for (int trial = 0; trial < trials; ++trial) {
        SightList sights = clean;
        for (std::size_t k = 0; k < stars.size(); ++k)
            sights[k].sextant_altitude += (c.normal ? normal(random) : heads(random) ? c.size : -c.size) * arcminute;
        NavigationState nav = voyage.truth;
        nav.fix_latitude += 0.2;
        ASSERT_TRUE(reduce_sights(nav, sights, testing::star_table(), j2000_jd, voyage.conditions, place_theory(Theory::classic)).settled);
        const FixQuality q = assess_fix(lines_of_position(sights));
        ASSERT_TRUE(q.standard_deviation_nm);
        ASSERT_TRUE(q.ellipse);
        variances += *q.standard_deviation_nm * *q.standard_deviation_nm;
        const double north = 60.0 * (voyage.truth.fix_latitude - nav.fix_latitude);
        const double east = 60.0 * (voyage.truth.fix_longitude - nav.fix_longitude) *
                            std::cos(nav.fix_latitude * degrees_to_radians);
        if (inside(*q.ellipse, north, east)) ++held;
    }
    // The residuals' variance estimates the sextant's; in the long run the
    // ellipse holds the true place 19 times in 20 (400 trials: 3 standard
    // deviations of a count are about 13).
    EXPECT_NEAR(std::sqrt(variances / trials), c.size, 0.1 * c.size);
    EXPECT_GE(held, 367);
    EXPECT_LE(held, 395);
}

INSTANTIATE_TEST_SUITE_P(HalfAMinuteAndAMinute, NoisySights,
                         ::testing::Values(NoiseCase{3, 0.5, true}, NoiseCase{4, 1.0, true},
                                           NoiseCase{6, 0.5, true}, NoiseCase{6, 1.0, false},
                                           NoiseCase{7, 0.5, false}),
                         [](const auto& tested) {
                             return testing::case_name(std::to_string(tested.param.sights) + " sights of " +
                                                       (tested.param.size == 0.5 ? "half a" : "one") + " arcminute" +
                                                       (tested.param.normal ? " normal" : " either way"));
                         });

TEST(NoisySightsWithABlunder, TenMinutesOffInOneOfFiveIsFlagged) {
    const Voyage voyage = dusk_off_the_azores();
    const auto stars = stars_round_the_compass(voyage, 5);
    const std::array<double, 5> errors{0.5, -0.5, 10.5, 0.5, -0.5};  // the third carries the blunder
    SightList sights;
    for (std::size_t k = 0; k < errors.size(); ++k) {
        sights[k] = voyage.observe(stars[k], 19.25);
        sights[k].sextant_altitude += errors[k] * arcminute;
    }
    NavigationState nav = voyage.truth;
    reduce_sights(nav, sights, testing::star_table(), j2000_jd, voyage.conditions, place_theory(Theory::classic));
    const FixQuality q = assess_fix(lines_of_position(sights));
    ASSERT_TRUE(q.flagged);
    EXPECT_EQ(*q.flagged, 2);
}

TEST(TwoSightsAtTwentyDegrees, GiveTheWarning) {
    const Voyage voyage = dusk_off_the_azores();
    const testing::StarPair pair = testing::stars_crossing_at(voyage.truth.fix_jd, voyage.true_fix(), 20.0);
    ASSERT_LT(pair.off, 3.0);
    SightList sights;
    sights[0] = voyage.observe(pair.first, 19.25);
    sights[1] = voyage.observe(pair.second, 19.25);
    NavigationState nav = voyage.truth;
    reduce_sights(nav, sights, testing::star_table(), j2000_jd, voyage.conditions, place_theory(Theory::classic));
    const FixQuality q = assess_fix(lines_of_position(sights));
    ASSERT_TRUE(q.crossing_angle);
    EXPECT_NEAR(*q.crossing_angle, 20.0, 3.0);
    EXPECT_TRUE(q.weak_crossing);
    EXPECT_FALSE(q.standard_deviation_nm);
}

}  // namespace
}  // namespace korvalis
