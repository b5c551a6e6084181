// Display 9 and the planet selection in the running program.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "bodies/mean_elements.h"
#include "support/app_harness.h"

namespace korvalis {
namespace {

using testing::AppHarness;

// The frame shown at a moment of the run.
class PlanetDisplay : public ::testing::Test {
protected:
    void snapshot_at(double seconds, Screen& into) {
        snapshots.push_back({seconds, &into});
    }
    void run(double end_at) {
        h.on_idle = [this] {
            for (auto& s : snapshots)
                if (!s.taken && h.elapsed() >= s.at) {
                    *s.into = h.terminal.last_frame();
                    s.taken = true;
                }
        };
        h.char_at(end_at, key_escape);
        h.run();
        for (const auto& s : snapshots) EXPECT_TRUE(s.taken) << "no frame at " << s.at;
    }

    struct Snapshot {
        double at;
        Screen* into;
        bool taken = false;
    };
    std::vector<Snapshot> snapshots;
    AppHarness h;
};

TEST_F(PlanetDisplay, NineWithNoBodyChosenAsksForOneThenShowsItsPosition) {
    Screen asking, shown;
    h.char_at(4.0, '9');
    snapshot_at(4.5, asking);
    h.char_at(5.0, '5');
    snapshot_at(7.5, shown);
    run(9.0);
    EXPECT_EQ(asking.row_text(3, 2, 20), "[ PLANET SELECTION ]");
    EXPECT_EQ(shown.row_text(3, 2, 25), "[ JUPITER Position Data ]") << shown.dump();
    EXPECT_EQ(shown.row_text(3, 40, 9), "[J1991.9]");
    EXPECT_EQ(shown.row_text(10, 35, 6), "   5.0");  // about 5.08 AU from the Earth
    EXPECT_EQ(shown.row_text(11, 25, 9), "[J1991.9]");
    EXPECT_EQ(h.state.body_index, 4);
    EXPECT_EQ(h.state.targets.target.number, 105);
    EXPECT_EQ(h.state.display_mode, planet_data);
}

TEST_F(PlanetDisplay, NineAgainShowsTheOrbitalElementsAndUpStepsToTheComet) {
    Screen orbital, comet;
    h.state.body_index = 8;
    h.char_at(4.0, '9');
    h.char_at(5.0, '9');
    snapshot_at(6.5, orbital);
    h.scan_at(7.0, scan::up);
    snapshot_at(8.5, comet);
    run(9.0);
    EXPECT_EQ(orbital.row_text(3, 2, 22), "[ PLUTO Orbital Data ]");
    EXPECT_EQ(orbital.row_text(4, 6, 29), "[Mean elements for 1800-2050]");
    EXPECT_EQ(orbital.row_text(13, 35, 13), "  39.48211675");
    EXPECT_EQ(comet.row_text(3, 2, 23), "[ HALLEY Orbital Data ]");
    EXPECT_EQ(comet.row_text(4, 4, 44), "[Osculating elements as of 31.5000 DEC 1984]");
    EXPECT_EQ(h.state.targets.target.number, 110);
    EXPECT_EQ(h.state.targets.target.name, "Comet HALLEY (Automatic)");
}

TEST_F(PlanetDisplay, PInTheTrackingDisplayMakesThePlanetTheTarget) {
    h.char_at(4.0, '0');
    h.char_at(5.0, 'p');
    h.char_at(6.0, 's');
    run(8.0);
    EXPECT_EQ(h.state.display_mode, tracking);
    EXPECT_EQ(h.state.body_index, 5);
    EXPECT_EQ(h.state.targets.target.number, 106);
    EXPECT_EQ(h.state.targets.target.name, "Planet #6 \x04 SATURN (Automatic)");
    // Saturn stood near 20.5 h on 1991 December 20; the Target carries its
    // mean place of J2000.0 for the tracking display.
    EXPECT_NEAR(h.state.bodies.place.apparent_ra_hours, 20.47, 0.02);
    EXPECT_NEAR(h.state.targets.target.ra_hours, 20.47 + 8 * 3.3 / 3600, 0.02);
    // Nine AU from the Sun and eleven from the Earth; the rings are not
    // counted in its magnitude of 1 AU.
    EXPECT_NEAR(h.state.targets.target.magnitude, 1.26, 0.05);
}

// The tracking display follows a planet live: Jupiter stood at 11 h 04 m
// on 1991 December 20 (worked example of the planet chain: 11.07319 h at 0h UT).
TEST_F(PlanetDisplay, TheTrackingDisplayFollowsAPlanet) {
    Screen tracked;
    h.char_at(4.0, '0');
    h.char_at(5.0, 'p');
    h.char_at(6.0, 'j');
    snapshot_at(8.5, tracked);
    run(9.0);
    EXPECT_NE(tracked.row_text(3, 1, 50).find("JUPITER"), std::string::npos) << tracked.dump();
    EXPECT_EQ(tracked.row_text(9, 37, 6), "11:04:") << tracked.dump();
    EXPECT_NEAR(h.state.tracking.apparent_ra_hours, 11.073, 0.003);
    EXPECT_NEAR(h.state.tracking.apparent_dec_degrees, 7.16, 0.02);
    EXPECT_DOUBLE_EQ(h.state.tracking.apparent_ra_hours, h.state.bodies.place.apparent_ra_hours);
}

TEST_F(PlanetDisplay, AMissingMinorPlanetCatalogAsksAgainAndCreatesNothing) {
    h.char_at(4.0, 'p');
    h.char_at(5.0, 'x');
    h.char_at(6.0, key_return);  // closes the caution
    h.char_at(7.0, '2');
    run(9.0);
    EXPECT_EQ(h.state.body_index, 2);
    EXPECT_FALSE(h.state.targets.minor_planet_active);
    EXPECT_FALSE(std::filesystem::exists(h.state.minor_planet_file));
    EXPECT_GE(h.terminal.bells(), 1);
}

// The harness starts at 1991 December 20, 12:00 EST at the USNO, Washington
// (38.9217 N, 77.0667 W, 92 m). PyEphem 4.1.4 (pressure 0) for 17:00:08 UT:
// topocentric RA 5.141214 h, Dec 23.969451, altitude -26.465955, azimuth
// 9.831000; geocentric RA 5.131522 h, Dec 24.863278.
TEST_F(PlanetDisplay, PAndLInTheTrackingDisplayFollowTheMoonFromTheSite) {
    h.char_at(4.0, '0');
    h.char_at(5.0, 'p');
    h.char_at(6.0, 'l');
    Screen tracked;
    snapshot_at(8.5, tracked);
    run(9.0);
    ASSERT_EQ(h.state.body_index, moon_body);
    EXPECT_EQ(h.state.targets.target.number, 111);
    EXPECT_EQ(tracked.row_text(3, 2, 24), "[ The Moon (Automatic) ]");
    const double arcsecond = 1.0 / 3600;
    EXPECT_NEAR(h.state.bodies.place.apparent_ra_hours * 15, 5.131522 * 15, 10 * arcsecond);
    EXPECT_NEAR(h.state.bodies.place.apparent_dec_degrees, 24.863278, 10 * arcsecond);
    // The tracking display shows the place seen from the site: nearly a
    // degree lower in declination here.
    EXPECT_NEAR(h.state.tracking.apparent_ra_hours * 15, 5.141214 * 15, 10 * arcsecond);
    EXPECT_NEAR(h.state.tracking.apparent_dec_degrees, 23.969451, 10 * arcsecond);
    EXPECT_NEAR(h.state.tracking.target_altitude, -26.465955, 10 * arcsecond);
    EXPECT_NEAR(h.state.tracking.target_azimuth, 9.831000, 10 * arcsecond);
    // A waxing gibbous Moon near -12: the field keeps its width.
    EXPECT_EQ(tracked.row_text(16, 35, 14), "[VMag = -12.6]") << tracked.dump();
}

TEST_F(PlanetDisplay, NineShowsTheMoonsPlaceAndPhaseAndTheArrowsStepPastIt) {
    Screen moon, after, before;
    h.char_at(4.0, '9');
    h.char_at(5.0, 'l');
    snapshot_at(7.5, moon);
    h.scan_at(8.0, scan::up);
    snapshot_at(9.5, after);
    h.scan_at(10.0, scan::down);
    h.scan_at(11.0, scan::down);
    snapshot_at(12.5, before);
    run(13.0);
    EXPECT_EQ(moon.row_text(3, 2, 22), "[ MOON Position Data ]") << moon.dump();
    // The day before the full moon of 1991 December 21 (PyEphem 4.1.4 at
    // 17h UT: 361 013 km, 99.2 % lit).
    EXPECT_NEAR(std::stod(moon.row_text(7, 35, 9)), 361013, 30);
    EXPECT_NEAR(std::stod(moon.row_text(14, 34, 5)), 99.2, 0.15);
    EXPECT_EQ(moon.row_text(15, 4, 22), "Phase: Waxing Gibbous ");
    // Up from the Moon goes round to Mercury; Down from Mercury comes back to
    // the Moon, and once more to the comet slot.
    EXPECT_EQ(after.row_text(3, 2, 25), "[ MERCURY Position Data ]");
    EXPECT_EQ(before.row_text(3, 2, 24), "[ HALLEY Position Data ]");
    EXPECT_EQ(h.state.body_index, comet_body);
}

}  // namespace
}  // namespace korvalis
