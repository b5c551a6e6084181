// Display 9 and the planet selection in the running program.
#include <filesystem>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace korvalis
