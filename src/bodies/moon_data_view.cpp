/*
 * Shows the Moon's data in two steps: the frame function paints the window and its labels, and the
 * print function writes the values beside them. The two are tied only by fixed rows and columns,
 * so a label that is moved or lengthened needs its value moved too. The frame has to be drawn
 * first, because printing replaces the epoch inside two of its labels. Printing can then be
 * repeated without redrawing the frame.
 */
#include "bodies/moon_data_view.h"

#include <string>

#include "astro/angles.h"
#include "astro/epoch_label.h"
#include "astro/lunar_data_page.h"
#include "bodies/body_screen_text.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"

namespace korvalis {

namespace {

constexpr int label_column = 4;
// First column after the longest label of rows 5 to 9: "Apparent Right Ascen [J1988.9]:" has 31
// characters and fills columns 4 to 34.
constexpr int value_column = 35;

void value(Screen& screen, int row, int column, std::string_view cp437_text) {
    print_bytes_on_red(screen, row, column, colour::yellow, cp437_text);
}

}  // namespace

void draw_moon_data_frame(Screen& screen, const TargetState& targets) {
    draw_window(screen, colour::red, " MOON Position Data ");
    int row = 5;
    for (std::string_view text :
         {"Appar Geocentric Longitude:", "Appar Geocentric Latitude:", "Geocentric Distance (km):",
          "Apparent Right Ascen [J1988.9]:", "Apparent Declination [J1988.9]:"}) {
        print_on_red(screen, row++, label_column, colour::bright_white, text);
    }
    print_table_epoch_labels(screen, 10, label_column, epoch_label_text(targets.epoch_jd, targets.epoch_prefix));
    print_on_red(screen, 12, label_column, colour::bright_white, "Semi-Diam & Hor Parallax:");
    print_on_red(screen, 13, label_column, colour::bright_white, "Elongation & Phase Angle:");
    print_on_red(screen, 14, label_column, colour::bright_white, "Illuminated & Age (days):");
    print_on_red(screen, 15, label_column, colour::bright_white, "Phase:");
    print_on_red(screen, 15, 32, colour::bright_white, "Vis'l Mag:");
}

void print_moon_data(Screen& screen, const BodyState& bodies, const TargetState& targets, int format_option) {
    const MoonPlace& moon = bodies.moon;
    const MoonPhase& phase = bodies.moon_phase;
    value(screen, 5, value_column, angle_text(moon.ecliptic_longitude * radians_to_degrees, format_option));
    value(screen, 6, value_column, angle_text(moon.ecliptic_latitude * radians_to_degrees, format_option));
    value(screen, 7, value_column, format_picture("#######.#", moon.distance_km));
    // The apparent place is of the instant, whatever the label was drawn with.
    screen.set_colours(colour::bright_white, colour::red);
    for (int row : {8, 9}) {
        // The bracket stands 21 characters into both labels, hence column 4 + 21 = 25. The new
        // text has to be as long as "[J1988.9]", or it leaves remains or runs over the colon.
        screen.move_cursor(row, 25);
        screen.print_text("[" + epoch_text("J", bodies.place.julian_epoch) + "]");
    }
    value(screen, 8, 37, hours_text(bodies.place.apparent_ra_hours, format_option));
    value(screen, 9, value_column, angle_text(bodies.place.apparent_dec_degrees, format_option));
    // Rows 10 and 11 take the target's coordinates, referred to the table epoch, whereas rows 8
    // and 9 above show the apparent place.
    value(screen, 10, 37, hours_text(targets.target.ra_hours, format_option));
    value(screen, 11, value_column, angle_text(targets.target.dec_degrees, format_option));
    value(screen, 12, 33, arc_minutes_text(moon.semi_diameter) + " " + arc_minutes_text(moon.horizontal_parallax));
    value(screen, 13, 34,
          format_picture("###.#°", phase.elongation * radians_to_degrees) + "  " +
              format_picture("###.#°", phase.phase_angle * radians_to_degrees));
    value(screen, 14, 34,
          format_picture("###.#%", phase.illuminated_fraction * 100.0) + "  " + format_picture("##.##", phase.age_days));
    std::string name(moon_phase_text(phase.name));
    // Padding to a fixed width wipes out the rest of a longer name printed earlier. Columns 11 to
    // 25 are used, clear of the magnitude label at 32.
    name.resize(15, ' ');
    value(screen, 15, 11, name);
    value(screen, 15, 43, format_picture("+##.##", targets.target.magnitude));
}

}  // namespace korvalis
