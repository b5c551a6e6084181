// Displays V and G on a started program: the target, the Moon and the
// planets stand on the whole-sky map where the tracking display's altitude
// and azimuth put them; the sky file's absence is said; SHIFT-V fills a
// larger terminal until ESC or Home; G's Sun crosses the horizon at the
// rise and set page's times.
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <utility>

#include "bodies/mean_elements.h"
#include "console/cell_glyph.h"
#include "core/screen_calls.h"
#include "pictures/day_graph.h"
#include "pictures/sky_display.h"
#include "pictures/sky_projection.h"
#include "stars/catalog_writer.h"
#include "support/app_harness.h"
#include "timekeeping/holidays.h"

namespace korvalis {
namespace {

using testing::AppHarness;

// The window's sky canvas: 24 x 12 cells from row 4, column 3.
constexpr int sky_top = 4, sky_left = 3;

class PicturesDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        // Clocks stopped at 2026 March 20, 3h UT, at the USNO.
        h.state.local_site = {"USNO", -77.066667, 38.921667, 92.0f};
        h.state.zone_offset_seconds = -5 * 3600;
        apply_entered_julian_date(h.app, 2461119.625);
        h.app.update_instant();
    }
    // Where the tracking display puts the current Target: apparent altitude and azimuth.
    std::pair<double, double> tracked_place() {
        draw_target_display(h.app);
        if (current_target_number(h.app) > 57) update_planet_target(h.app);
        update_target_display(h.app);
        return {h.state.tracking.target_apparent_altitude, h.state.tracking.target_azimuth};
    }
    static std::pair<int, int> screen_cell_of(double altitude, double azimuth) {
        const DotAndCell at = dot_and_cell(project_horizon(sky_disc_of(48, 48), altitude, azimuth));
        return {sky_top + at.row, sky_left + at.column};
    }
    void show_sky() {
        h.state.display_mode = sky_display;
        h.state.pictures.sky_view = sky_view_whole;
        draw_sky_display(h.app);
    }

    AppHarness h;
};

TEST_F(PicturesDisplay, TheTargetSignStandsAtTheTrackedPlace) {
    int checked = 0;
    for (int star = 0; star < 58; star += 3) {
        make_table_star_target(h.app, star);
        const auto [altitude, azimuth] = tracked_place();
        show_sky();
        if (altitude < 0) {
            for (int row = 4; row <= 15; ++row)
                for (int column = 3; column <= 26; ++column)
                    EXPECT_NE(h.screen.cell(row, column).set, glyphs_sign) << "star " << star << " is below the horizon";
            continue;
        }
        const auto [row, column] = screen_cell_of(altitude, azimuth);
        EXPECT_EQ(h.screen.cell(row, column).set, glyphs_sign) << "star " << star << " at " << altitude << ", " << azimuth;
        EXPECT_EQ(h.screen.row_text(row, column, 1), "\u2295");
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

TEST_F(PicturesDisplay, TheMoonAndThePlanetsStandAtTheirTrackedPlaces) {
    // Each body's place as the tracking display shows it with the body as the Target.
    std::map<int, std::pair<double, double>> places;
    for (int body : {1, 2, 4, 5, 6, 7, moon_body}) {
        select_body(h.app, body);
        places[body] = tracked_place();
    }
    make_table_star_target(h.app, 0);
    h.state.body_index = 0;
    const auto target = tracked_place();
    show_sky();
    // Cells two bodies (or a body and the target) share cannot tell which is where.
    std::map<std::pair<int, int>, int> shared;
    for (const auto& [body, place] : places)
        if (place.first >= 0) ++shared[screen_cell_of(place.first, place.second)];
    ++shared[screen_cell_of(target.first, target.second)];
    int checked = 0;
    for (const auto& [body, place] : places) {
        if (place.first < 0) continue;
        const auto cell = screen_cell_of(place.first, place.second);
        if (shared[cell] > 1) continue;
        const Cell& shown = h.screen.cell(cell.first, cell.second);
        if (body == moon_body) {
            bool a_phase = false;
            for (int phase = 0; phase < 4; ++phase) a_phase |= shown.ch == static_cast<std::uint8_t>(moon_phase_mark(phase));
            EXPECT_TRUE(a_phase) << "the Moon at " << place.first << ", " << place.second;
        } else {
            EXPECT_EQ(shown.ch, planet_initial(body)) << "body " << body << " at " << place.first << ", " << place.second;
        }
        EXPECT_EQ(shown.set, glyphs_cp437);
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

TEST_F(PicturesDisplay, WithoutTheSkyFileTheTableStarsAreDrawnAndTheReasonSaid) {
    testing::ScratchDirectory empty;
    h.state.file_places = {empty.str() + "/", true, "", ""};
    show_sky();
    EXPECT_EQ(h.screen.row_text(15, 29, 19), "58 table stars only");
    EXPECT_EQ(h.screen.row_text(16, 17, 26), "[ KORVALIS.SKY not found ]");
    EXPECT_GT(h.state.pictures.last_counts.stars, 5);
    EXPECT_LE(h.state.pictures.last_counts.stars, 58);
    EXPECT_EQ(h.state.pictures.last_counts.lines, 0);
}

TEST_F(PicturesDisplay, TheSkyFilesStarsAndLinesAreDrawn) {
    // Three stars round the zenith and a line through them, in place of the file.
    PictureState& p = h.state.pictures;
    p.sky_file_tried = true;
    p.sky_file = SkyCatalog{};
    const double lst_hours = h.state.instant.lmst_seconds / 3600.0;
    for (const double offset : {-1.0, 0.0, 1.0}) p.sky_file->stars.push_back({std::fmod(lst_hours + offset + 24.0, 24.0), 39.0, 0, 0, 1.0, "near the zenith"});
    p.sky_file->lines = {{0, 1}, {1, 2}};
    show_sky();
    EXPECT_EQ(p.last_counts.stars, 3);
    EXPECT_EQ(p.last_counts.lines, 2);
    EXPECT_EQ(h.screen.row_text(15, 29, 16), "stars to mag 4.0");
    // Bright stars near the middle of the disc are braille cells of several dots.
    int heavy = 0;
    for (int row = 8; row <= 11; ++row)
        for (int column = 10; column <= 19; ++column)
            heavy += h.screen.cell(row, column).set == glyphs_braille && braille_dot_count(h.screen.cell(row, column).ch) >= 4;
    EXPECT_GE(heavy, 3);
}

TEST_F(PicturesDisplay, WithoutBrailleTheStarsAreDotsPlusesAndStars) {
    h.terminal.set_braille(false);
    show_sky();
    bool star_glyph = false;
    for (int row = 4; row <= 15; ++row)
        for (int column = 3; column <= 26; ++column) {
            const Cell& cell = h.screen.cell(row, column);
            EXPECT_NE(cell.set, glyphs_braille);
            star_glyph |= cell.ch == '*' || cell.ch == '+';
        }
    EXPECT_TRUE(star_glyph);
}

TEST_F(PicturesDisplay, VAgainChartsTheTargetsNeighbourhood) {
    make_table_star_target(h.app, 0);
    h.state.display_mode = sky_display;
    EXPECT_EQ(h.app.dispatch_key(Key::character('v')), Continuation::area);
    EXPECT_EQ(h.state.pictures.sky_view, sky_view_target);
    draw_sky_display(h.app);
    EXPECT_EQ(h.screen.row_text(4, 29, 7), "Polaris");
    EXPECT_EQ(h.screen.row_text(8, 29, 7), "\u251c\u2500\u2500\u2524 5\u00b0");
    // The target's sign in the middle of the chart.
    EXPECT_EQ(h.screen.row_text(sky_top + 6, sky_left + 12, 1), "\u2295");
    EXPECT_EQ(h.app.dispatch_key(Key::character('v')), Continuation::area);
    EXPECT_EQ(h.state.pictures.sky_view, sky_view_whole);
}

TEST_F(PicturesDisplay, TheChartTakesTheExternalCatalogToItsLimit) {
    make_table_star_target(h.app, 0);  // Polaris, J2000 2h31.8m +89 15.8
    h.state.display_mode = sky_display;
    h.state.pictures.sky_view = sky_view_target;
    draw_sky_display(h.app);
    const int without = h.state.pictures.last_counts.stars;
    // Two faint stars in the field, one far outside it.
    testing::ScratchDirectory folder;
    {
        CatalogFileWriter writer(folder.file("FIELD.CC1"));
        for (const auto& [ra, dec, mag] : {std::tuple{2.5, 88.0, 9.1}, std::tuple{14.0, 85.0, 8.4}, std::tuple{2.5, 10.0, 7.0}})
            writer.add(*catalog_record_from({"", "", "", ra, dec, 0, 0, mag}).record);
        writer.commit();
    }
    h.state.star_catalog_file = folder.file("FIELD.CC1");
    draw_sky_display(h.app);
    EXPECT_EQ(h.state.pictures.last_counts.stars, without + 2);
    EXPECT_NE(h.screen.row_text(10, 29, 20).find("to 9.1"), std::string::npos) << h.screen.row_text(10, 29, 20);
}

TEST_F(PicturesDisplay, ShiftVInAnOrdinaryTerminalIsDisplayV) {
    EXPECT_EQ(h.app.dispatch_key(Key::character('V')), Continuation::area);
    EXPECT_EQ(h.state.display_mode, sky_display);
    EXPECT_EQ(h.terminal.grid_presents(), 0);
}

TEST_F(PicturesDisplay, GsSunCrossesTheHorizonAtTheRiseAndSetTimes) {
    h.state.display_mode = day_graph_display;
    draw_day_graph_display(h.app);
    const RiseSetTable& table = update_rise_set_table(h.app);
    const double sunrise = table.times[rise_set::sunrise] / 3600.0, sunset = table.times[rise_set::sunset] / 3600.0;
    const std::vector<double>& sun = h.state.pictures.day.curves.at(0).altitude;
    ASSERT_EQ(sun.size(), static_cast<std::size_t>(day_graph_samples));
    // The samples where the curve goes up through the horizon and down again.
    int up = -1, down = -1;
    for (int x = 1; x < day_graph_samples; ++x) {
        if (sun[static_cast<std::size_t>(x - 1)] < 0 && sun[static_cast<std::size_t>(x)] >= 0) up = x;
        if (sun[static_cast<std::size_t>(x - 1)] >= 0 && sun[static_cast<std::size_t>(x)] < 0) down = x;
    }
    ASSERT_GE(up, 0);
    ASSERT_GE(down, 0);
    EXPECT_NEAR(day_graph_left + up / 2, day_graph_column_of(sunrise), 1);
    EXPECT_NEAR(day_graph_left + down / 2, day_graph_column_of(sunset), 1);
    // On the screen: the Sun's colour on the horizon row at those columns.
    const int horizon_row = day_graph_top + 8;
    const auto sun_there = [&](int column) {
        for (int c = column - 1; c <= column + 1; ++c)
            if (h.screen.cell(horizon_row, c).foreground == colour::yellow) return true;
        return false;
    };
    EXPECT_TRUE(sun_there(day_graph_column_of(sunrise)));
    EXPECT_TRUE(sun_there(day_graph_column_of(sunset)));
    // The times beside the curves: the Sun's, as the rise and set page has them.
    char rise_text[32];
    std::snprintf(rise_text, sizeof rise_text, "\u2191 %02d:%02d", static_cast<int>(std::lround(sunrise * 60)) / 60,
                  static_cast<int>(std::lround(sunrise * 60)) % 60);
    EXPECT_EQ(h.screen.row_text(5, 42, 7), rise_text);
}

TEST_F(PicturesDisplay, TheMoonAsTheTargetFollowsTheMoonsOwnCurve) {
    select_body(h.app, moon_body);
    update_planet_target(h.app);
    h.state.display_mode = day_graph_display;
    draw_day_graph_display(h.app);
    const std::vector<DayCurve>& curves = h.state.pictures.day.curves;
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_EQ(curves[2].altitude, curves[1].altitude);
}

TEST_F(PicturesDisplay, UpAndDownMoveGADayWithTheClocksOff) {
    h.state.display_mode = day_graph_display;
    const std::string today = h.state.instant.local_date_text;
    EXPECT_EQ(h.app.dispatch_key(Key::extended(scan::up)), Continuation::pass);
    EXPECT_NE(h.state.instant.local_date_text, today);
    draw_day_graph_display(h.app);
    EXPECT_NE(h.screen.row_text(3, 1, 30).find(h.state.instant.local_date_text), std::string::npos);
    EXPECT_EQ(h.app.dispatch_key(Key::extended(scan::down)), Continuation::pass);
    EXPECT_EQ(h.state.instant.local_date_text, today);
    // With the clocks on the date is the clock's; Home goes to display 1 as elsewhere.
    h.state.clock_state = clocks_on;
    EXPECT_EQ(h.app.dispatch_key(Key::extended(scan::up)), Continuation::poll);
    EXPECT_EQ(h.state.instant.local_date_text, today);
    EXPECT_EQ(h.app.dispatch_key(Key::extended(scan::home)), Continuation::area);
    EXPECT_EQ(h.state.display_mode, local_time);
}

// SHIFT-V in a 40 x 120 terminal, a resize to 30 x 100 while shown, then ESC:
// the screen comes back and the program runs on (the second ESC ends it).
TEST(PicturesFullScreen, FillsALargerTerminalFollowsItsSizeAndReturns) {
    AppHarness h;
    h.terminal.set_size({40, 120});
    h.char_at(4, 'V');
    h.char_at(7, key_escape);
    h.char_at(9, 'g');
    h.char_at(11, key_escape);
    int largest_rows = 0;
    bool resized = false;
    h.on_idle = [&] {
        if (h.terminal.grid_presents() > 0) largest_rows = std::max(largest_rows, h.terminal.last_grid().rows());
        if (h.elapsed() > 5.5 && !resized) {
            h.terminal.set_size({30, 100});
            resized = true;
        }
    };
    EXPECT_EQ(h.run(), 0);
    EXPECT_GE(h.terminal.grid_presents(), 2);
    EXPECT_EQ(largest_rows, 40);
    const CellGrid& grid = h.terminal.last_grid();
    EXPECT_EQ(grid.rows(), 30);
    EXPECT_EQ(grid.columns(), 100);
    EXPECT_EQ(grid.row_text(30, 1, 17), "ESC or Home: back");
    EXPECT_EQ(h.state.display_mode, day_graph_display);  // the keys after the view reached the program
}

}  // namespace
}  // namespace korvalis
