// The element lines of a minor planet's record page: the magnitude's label
// says which magnitude the catalog holds, as display 9 does.
#include <gtest/gtest.h>

#include "bodies/typed_orbit_entry.h"
#include "console/screen.h"

namespace korvalis {
namespace {

MinorPlanetElements elements_with(bool absolute_magnitude) {
    MinorPlanetElements e;
    e.ecliptic_epoch_jd = 2451545.0;
    e.elements_jd = 2451545.0;
    e.semi_major_axis = 2.77;
    e.eccentricity = 0.08;
    e.daily_motion = 0.214;
    e.blue_magnitude = 3.34;
    e.absolute_magnitude = absolute_magnitude;
    return e;
}

TEST(ElementLines, TheMagnitudeLabelIsTheCatalogsKind) {
    Screen screen;
    draw_element_lines(screen, elements_with(true), true, {});
    EXPECT_EQ(screen.row_text(14, 3, 36), "H  Absolute Magnitude:          3.34");
    // The B label over the H one, and back: nothing of the other stays.
    draw_element_lines(screen, elements_with(false), true, {});
    EXPECT_EQ(screen.row_text(14, 3, 36), "B  Std Blue Magnitude @ 1AU:    3.34");
    draw_element_lines(screen, elements_with(true), true, {});
    EXPECT_EQ(screen.row_text(14, 3, 36), "H  Absolute Magnitude:          3.34");
}

}  // namespace
}  // namespace korvalis
