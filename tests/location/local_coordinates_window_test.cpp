// The local-coordinates window of the main screen.
#include <gtest/gtest.h>

#include "console/text_forms.h"
#include "location/local_coordinates_window.h"

namespace korvalis {
namespace {

// Each test gets a blank screen and a site of its own. The site has to be changeable, since
// drawing can fill in its name.
class LocalCoordinatesWindow : public ::testing::Test {
protected:
    Screen screen;
    Site site = default_local_site();  // the Naval Observatory
};

TEST_F(LocalCoordinatesWindow, FramedWithTheNameAsTitleAndBothCoordinates) {
    // The last argument holds two flags, first that navigation is running, then that the observer
    // is moving. Left empty, both are off and the full frame is drawn over rows 18 to 21, columns
    // 1 to 29.
    draw_local_coordinates(screen, site, format_sexagesimal, {});
    EXPECT_EQ(screen.row_text(18, 1, 29), "┌[ USNO, Washington, DC ]───┐");
    EXPECT_EQ(screen.row_text(19, 1, 29), "│ -77°04'00.00\" W Longitude │");
    EXPECT_EQ(screen.row_text(20, 1, 29), "│  38°55'18.00\" N Latitude  │");
    // The latitude's extra blank lines its degrees up with the longitude above.
    EXPECT_EQ(screen.row_text(21, 1, 29), "└────────────────[ 92.0 m ]─┘");
    EXPECT_EQ(screen.cell(19, 2).foreground, colour::bright_white);
    EXPECT_EQ(screen.cell(19, 2).background, colour::green);
}

// The letter follows the sign, E for a positive longitude and S for a negative latitude, and the
// minus sign is still printed beside it.
TEST_F(LocalCoordinatesWindow, EastAndSouthAndTheDecimalForm) {
    // An elevation of 0 stands for none, so no figure is set into the bottom border. The blanks
    // around the name are part of it and keep it clear of the brackets in the title.
    site = {" CAPE TOWN ", 18.4766, -33.9347, 0};
    draw_local_coordinates(screen, site, format_decimal_units, {});
    EXPECT_EQ(screen.row_text(19, 2, 24), "  18.476600° E Longitude");
    EXPECT_EQ(screen.row_text(20, 2, 23), " -33.934700° S Latitude");
    // No elevation: the bottom border stays whole.
    EXPECT_EQ(screen.row_text(21, 1, 29), "└───────────────────────────┘");
}

TEST_F(LocalCoordinatesWindow, AnEmptyNameBecomesLocalCoordinates) {
    site.name.clear();
    draw_local_coordinates(screen, site, format_sexagesimal, {});
    // The replacement is stored in the site itself and not just drawn, so the caller sees the new
    // name afterwards.
    EXPECT_EQ(site.name, " LOCAL COORDINATES ");
    EXPECT_EQ(screen.row_text(18, 1, 22), "┌[ LOCAL COORDINATES ]");
}

// The column is where the opening bracket stands, so the text runs from there up to column 27.
struct ElevationCase {
    float metres;
    int column;
    const char* text;
};

// The picture grows to the left as the number gets longer: "[ 92.0 m ]" has 10 characters and
// starts at 28 − 10 = 18, while "[  2207.0 m ]" has 13 and starts at 15. The pair 99.9 and 100
// checks the step from one width to the next. The negative value and those in the thousands carry
// a second blank after the bracket.
constexpr ElevationCase elevation_cases[] = {
    {-28.0f, 16, "[  -28.0 m ]"},
    {92.0f, 18, "[ 92.0 m ]"},
    {99.9f, 18, "[ 99.9 m ]"},
    {100.0f, 17, "[ 100.0 m ]"},
    {999.0f, 17, "[ 999.0 m ]"},
    {2207.0f, 15, "[  2207.0 m ]"},
    {5640.0f, 15, "[  5640.0 m ]"},
};

TEST_F(LocalCoordinatesWindow, TheElevationPictureAlwaysClosesInColumn27) {
    for (const auto& c : elevation_cases) {
        // A new screen for each case, so nothing of a wider picture drawn earlier can remain and
        // be mistaken for this one.
        Screen fresh;
        site.elevation_m = c.metres;
        draw_local_coordinates(fresh, site, format_sexagesimal, {});
        EXPECT_EQ(fresh.row_text(21, c.column, 28 - c.column), c.text) << c.metres;
        EXPECT_EQ(fresh.row_text(21, 27, 1), "]") << c.metres;
        // The cell just left of the bracket must still be border, which shows that the picture
        // starts no earlier than expected.
        EXPECT_EQ(fresh.row_text(21, c.column - 1, 1), "─") << c.metres;
    }
}

TEST_F(LocalCoordinatesWindow, WhileNavigationRunsTheElevationIsLeftOut) {
    // Only the first flag is set, so the frame and title stay and the bottom border is drawn whole
    // although the site has 92 m.
    draw_local_coordinates(screen, site, format_sexagesimal, {true, false});
    EXPECT_EQ(screen.row_text(18, 1, 29), "┌[ USNO, Washington, DC ]───┐");
    EXPECT_EQ(screen.row_text(21, 1, 29), "└───────────────────────────┘");
}

TEST_F(LocalCoordinatesWindow, WhileTheObserverMovesTheNameStandsAloneOverYellowCoordinates) {
    // The framed window is drawn first on purpose: the second drawing has to wipe the border and
    // the elevation, and not merely leave them out. On a blank screen that would go unseen.
    draw_local_coordinates(screen, site, format_sexagesimal, {});
    draw_local_coordinates(screen, site, format_sexagesimal, {true, true});
    // The name keeps the place it had in the title, with its U in column 4, so it does not jump
    // when the frame goes.
    EXPECT_EQ(screen.row_text(18, 1, 29), "   USNO, Washington, DC      ");
    EXPECT_EQ(screen.row_text(19, 1, 29), "  -77°04'00.00\" W Longitude  ");
    EXPECT_EQ(screen.row_text(21, 1, 29), std::string(29, ' '));
    EXPECT_EQ(screen.cell(19, 3).foreground, colour::yellow);
    EXPECT_EQ(screen.cell(19, 3).background, colour::green);
    EXPECT_EQ(screen.cell(18, 4).foreground, colour::bright_white);
}

}  // namespace
}  // namespace korvalis
