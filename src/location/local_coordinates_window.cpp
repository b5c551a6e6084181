/*
 * Draws the observer's name, longitude and latitude in a small green window, with the elevation
 * set into its lower border. Movement selects between a framed and a bare layout, and both then
 * share the code for the coordinate rows. The elevation comes last because it overwrites part of
 * the frame.
 */
#include "location/local_coordinates_window.h"

#include <string>

#include "console/cp437.h"
#include "console/frames.h"
#include "console/text_forms.h"

namespace korvalis {

namespace {

constexpr int first_row = 18, last_row = 21, first_column = 1, last_column = 29;

}  // namespace

// Column and picture width go together: 250 m takes the 11-character picture from column 17 and so
// ends in 27. Changing a picture means moving its column too. Negative values get a picture of
// their own, with room for the sign.
ElevationLabel elevation_label(float elevation_m) {
    const double metres = elevation_m;
    if (metres < 0) return {16, format_picture("[ ####.# m ]", metres)};
    if (metres < 100) return {18, format_picture("[ ##.# m ]", metres)};
    if (metres < 1000) return {17, format_picture("[ ###.# m ]", metres)};
    return {15, format_picture("[ #####.# m ]", metres)};
}

void draw_local_coordinates(Screen& screen, Site& local_site, int format_option, NavigationView navigation) {
    // Written into the caller's site, so the default name outlasts this call.
    if (local_site.name.empty()) local_site.name = " LOCAL COORDINATES ";
    screen.set_colours(colour::bright_white, colour::green);
    int line_colour = colour::bright_white;
    if (navigation.moving) {
        // No frame while the place changes every pass: clear any left from before.
        for (int row = first_row; row <= last_row; ++row) {
            screen.move_cursor(row, first_column);
            screen.print_spaces(last_column - first_column + 1);
        }
        screen.move_cursor(first_row, 3);
        screen.print_text(local_site.name);
        line_colour = colour::yellow;
    } else {
        // The name is cp437 bytes as typed; the frame takes UTF-8 titles.
        draw_frame(screen, first_row + 1, first_column + 1, last_row - 1, last_column - 1, FrameStyle::single,
                   colour::bright_white, colour::green, utf8_from_cp437(local_site.name));
    }
    screen.set_colours(line_colour, colour::green);
    screen.move_cursor(19, 2);
    // A longitude of exactly 0 counts as east, as a latitude of 0 counts as north.
    screen.print_text(angle_text(local_site.longitude, format_option) +
                      (local_site.longitude >= 0 ? " E" : " W") + " Longitude");
    screen.move_cursor(20, 2);
    screen.print_text(angle_text(local_site.latitude, format_option) + (local_site.latitude >= 0 ? " N" : " S") +
                      " Latitude");
    // Tests running, not moving: at speed 0 the frame is drawn but the elevation still stays away.
    if (navigation.running || local_site.elevation_m == 0) return;
    const ElevationLabel label = elevation_label(local_site.elevation_m);
    screen.set_colours(colour::bright_white, colour::green);
    screen.move_cursor(21, label.column);
    screen.print_text(label.text);
}

}  // namespace korvalis
