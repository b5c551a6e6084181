// --theory: read with the other one-shot options, and the ephemeris it
// gives: Saturn in 2046 as PyEphem places it (the table of
// tools/precise-reference/precise_reference.py), close with the precise
// theory and far with the classic one, and the JSON rows name the theory.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "commands/command_options.h"
#include "commands/command_session.h"
#include "core/app.h"
#include "platform/time_zone_rules.h"
#include "precise/precise_place.h"
#include "precise/separation.h"

namespace korvalis {
namespace {

TEST(TheoryOption, PreciseOrClassicInAnyCaseAndNothingElse) {
    const OneShotParse precise = parse_one_shot_options({"--now", "--theory", "precise"});
    ASSERT_EQ(precise.outcome, OneShotParse::Outcome::run);
    EXPECT_EQ(precise.request.theory, Theory::precise);
    EXPECT_EQ(parse_one_shot_options({"--now", "--theory=CLASSIC"}).request.theory, Theory::classic);
    EXPECT_FALSE(parse_one_shot_options({"--now"}).request.theory.has_value()) << "the settings file's then";
    const OneShotParse wrong = parse_one_shot_options({"--now", "--theory", "exact"});
    EXPECT_EQ(wrong.outcome, OneShotParse::Outcome::refuse);
    EXPECT_EQ(wrong.message, "--theory is precise or classic; not 'exact'");
    EXPECT_EQ(parse_one_shot_options({"--now", "--theory"}).outcome, OneShotParse::Outcome::refuse);
}

struct SaturnReference {
    const char* utc;  // the instant of the reference row, to the second
    double ra_hours, dec_degrees;
};

// PyEphem's apparent place of date (reference_bodies.inc, the row of JD
// 2468696.747615 UT; UT1 and UTC differ there by a second or so, in which
// Saturn moves by a thousandth of an arcsecond).
constexpr SaturnReference saturn_2046 = {"2046-12-17T05:56:34Z", 17.685427511, -22.28605385};

// The JSON rows a one-shot request writes, in a session of its own with no
// settings file, at Greenwich.
std::string one_shot_json(OneShotRequest request) {
    FakeTimeZones zones;
    CommandSession session(zones, {2027, 1, 5, 75600.0}, {"", "/nonexistent/korvalis-test", "/nonexistent"});
    request.format = OutputFormat::json;
    request.site = Site{"Greenwich", 0.0, 51.48, 46.0};
    if (session.prepare(request).status != 0) return "no session";
    std::ostringstream out;
    if (run_one_shot_mode(session.app(), request, out).status != 0) return "the command failed";
    return out.str();
}

std::string ephemeris_json(const char* start, std::optional<Theory> theory) {
    OneShotRequest request;
    request.mode = OneShotMode::ephemeris;
    request.target = "saturn";
    request.count = 1;
    request.start = parse_typed_date_time(start);
    request.theory = theory;
    return one_shot_json(request);
}

double number_after(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return NAN;
    return std::stod(json.substr(at + key.size() + 3));
}

TEST(TheoryOption, SaturnIn2046IsPyEphemsWithThePreciseTheoryAndNotWithTheClassic) {
    const SaturnReference& r = saturn_2046;
    const std::string precise = ephemeris_json(r.utc, Theory::precise);
    const std::string classic = ephemeris_json(r.utc, Theory::classic);
    EXPECT_NE(precise.find("\"theory\":\"precise\""), std::string::npos) << precise;
    EXPECT_NE(classic.find("\"theory\":\"classic\""), std::string::npos) << classic;
    const double precise_error = test::separation_arcseconds(number_after(precise, "ra_of_date_h"),
                                                             number_after(precise, "dec_of_date_deg"), r.ra_hours,
                                                             r.dec_degrees);
    const double classic_error = test::separation_arcseconds(number_after(classic, "ra_of_date_h"),
                                                             number_after(classic, "dec_of_date_deg"), r.ra_hours,
                                                             r.dec_degrees);
    // The rows give 1e-7 h and 1e-6 degree: 0.0054" and 0.0036".
    EXPECT_LT(precise_error, 2.0) << precise;
    EXPECT_GT(classic_error, 60.0) << classic;
}

std::string now_json(std::optional<Theory> theory) {
    OneShotRequest request;
    request.mode = OneShotMode::now;
    request.at = parse_typed_date_time("2000-01-01T12:00:00Z");
    request.theory = theory;
    return one_shot_json(request);
}

// The true Sun's equation of time at J2000.0 is -197.14 s (ERFA's eraGst06a
// less PyEphem's apparent right ascension of the Sun); the classic formula's
// -194.69 s stays beside it, named as the classic one.
TEST(TheoryOption, NowGivesTheCompleteEquationOfTimeAndTheClassicOneBesideIt) {
    const std::string precise = now_json(Theory::precise);
    EXPECT_NEAR(number_after(precise, "equation_of_time_s"), -197.14, 0.1) << precise;
    EXPECT_NEAR(number_after(precise, "equation_of_time_classic_s"), -194.69, 0.05) << precise;
    const std::string classic = now_json(Theory::classic);
    EXPECT_NEAR(number_after(classic, "equation_of_time_s"), -194.69, 0.05) << classic;
    EXPECT_EQ(number_after(classic, "equation_of_time_s"), number_after(classic, "equation_of_time_classic_s"));
    EXPECT_NE(classic.find("\"theory\":\"classic\""), std::string::npos);
}

TEST(TheoryOption, WithoutTheOptionAFirstRunIsPrecise) {
    EXPECT_NE(ephemeris_json(saturn_2046.utc, std::nullopt).find("\"theory\":\"precise\""), std::string::npos);
}

}  // namespace
}  // namespace korvalis
