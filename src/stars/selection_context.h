#pragma once
// What the target selection screens work on: the Target and the table, the
// observer for positions pointed at in the sky, and the catalog to search.
#include <string>
#include <string_view>

#include "astro/altitude_correction.h"
#include "astro/horizon_transform.h"
#include "astro/precession.h"
#include "console/console.h"
#include "stars/target.h"

namespace korvalis {

struct SelectionContext {
    Console& console;
    TargetState& targets;
    HorizonCache& horizon;
    double latitude = 0;        // the observer's, degrees
    double lmst_seconds = 0;    // local mean sidereal time of the stopped clocks
    ObservingConditions conditions;
    int navigation_state = 0;   // 20 and above: a star sight keeps its own window
    std::string catalog_file;
    int format_option = 1;
};

// The cautions of the selection screens.
namespace selection_caution {
inline constexpr int illegal_right_ascension = 4, illegal_declination = 5, illegal_altitude = 6,
                     illegal_azimuth = 7, catalog_not_found = 10, search_cancelled = 11, star_not_found = 12;
}  // namespace selection_caution

// The window every selection screen is drawn in.
inline constexpr std::string_view selection_window_title = " SET TARGET COORDINATES ";

// Text at a place on the magenta window, in a foreground colour.
void print_on_selection_window(Screen& screen, int row, int column, int foreground, std::string_view utf8);

// The window redrawn, empty.
void draw_selection_window(Screen& screen);

// Blanks the 47 columns of a window row from column 3, where a refused entry
// is asked again.
void blank_selection_row(Screen& screen, int row);

}  // namespace korvalis
