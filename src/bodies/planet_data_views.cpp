/*
 * Shows the orbital elements or the position of the current body as a red window of labels with
 * yellow values. Each view is split in two: a draw function puts up the window and the fixed
 * labels, and a print function writes the numbers at fixed rows and columns, so it can run again
 * without redrawing the frame. The two halves share no layout table, so a row moved in one must be
 * moved in the other. Both must be given the same minor_planet setting, because the lower rows
 * differ with it.
 */
#include "bodies/planet_data_views.h"

#include <initializer_list>
#include <string>

#include "astro/angles.h"
#include "astro/epoch_label.h"
#include "bodies/body_screen_text.h"
#include "bodies/body_target.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"

namespace korvalis {

namespace {

constexpr int label_column = 4;
constexpr int value_column = 35;
constexpr char double_quote = '"';

// Labels are UTF-8, since they hold letters such as π and Ω. Text already in code page 437 goes
// through value instead.
void label(Screen& screen, int row, int column, std::string_view utf8) {
    print_on_red(screen, row, column, colour::bright_white, utf8);
}

void value(Screen& screen, int row, int column, std::string_view cp437_text) {
    print_bytes_on_red(screen, row, column, colour::yellow, cp437_text);
}

// Takes degrees; callers holding radians convert first. format_option selects how the angle is
// written.
void angle(Screen& screen, int row, double degrees, const PlanetViewContext& context, int column = value_column) {
    value(screen, row, column, angle_text(degrees, context.format_option));
}

// Labels of the rows from 5 down, at the label column.
void draw_labels(Screen& screen, std::initializer_list<std::string_view> labels) {
    // The print functions count on this start: the first label lands on row 5 and a ninth on row
    // 13. A label inserted in the middle pushes the later ones away from their values.
    int row = 5;
    for (std::string_view text : labels) label(screen, row++, label_column, text);
}

// The date of the elements a body 9 view names: the comet's table date, or
// the minor planet's own.
double osculation_jd(const BodyState& bodies, const PlanetViewContext& context) {
    return context.minor_planet ? bodies.minor_planet.elements_jd : halley_record.elements_jd;
}

// Row 4 stays without a note for bodies other than 8 and comet_body, whose elements need a remark
// about their source or date.
void draw_view_frame(Screen& screen, const BodyState& bodies, const PlanetViewContext& context,
                     std::string_view view_name) {
    draw_window(screen, colour::red, " " + bodies.body_name + " " + std::string(view_name) + " ");
    if (context.body == 8) {
        value(screen, 4, 6, pluto_elements_note);
    } else if (context.body == comet_body) {
        value(screen, 4, 4,
              "[Osculating elements as of " + day_fraction_date_text(osculation_jd(bodies, context), context.calendar_rule) +
                  "]");
    }
}

// "[J1991.9]" on the frame's top line: the epoch of the instant.
void print_instant_epoch(Screen& screen, int row, int column, const BodyState& bodies) {
    screen.set_colours(colour::bright_white, colour::red);
    screen.move_cursor(row, column);
    screen.print_text("[" + epoch_text("J", bodies.place.julian_epoch) + "]");
}

}  // namespace

void draw_orbital_data_frame(Screen& screen, const BodyState& bodies, const PlanetViewContext& context) {
    draw_view_frame(screen, bodies, context, "Orbital Data");
    draw_labels(screen, {"M Mean Anomaly:", "L Mean Longitude:", "n Mean Daily Motion in Long:",
                         "π Longitude of Perihelion:", "w Argument of Perihelion:", "e Eccentricity:",
                         "i Inclination:", "Ω Longitude of Ascending Node:", "a Semi-Major Axis (AU):"});
    // A minor planet fills rows 14 to 16, other bodies only 14 and 15.
    if (context.minor_planet) {
        label(screen, 14, label_column, "q Perihelion Distance (AU):");
        label(screen, 15, label_column, "T Perihelion Date:");
        // The gap is sized for the magnitude printed later. The bracket opens at column 37, the
        // five characters of "##.##" go into columns 42 to 46, and the closing bracket stands at
        // 47.
        label(screen, 16, 37, "[B =      ]");
    } else {
        label(screen, 14, 3, "Θ0 Angular Diameter @ 1 AU:");
        label(screen, 15, 6, "Std Visual Magnitude [V(1.0)]:");
    }
}

void print_orbital_data(Screen& screen, const BodyState& bodies, const PlanetViewContext& context) {
    // The body number indexes bodies.elements directly, so this test must come before the
    // reference is taken. The frame function has no such test and draws its labels for any number.
    if (context.body < 1 || context.body > comet_body) return;
    const OrbitalElements& e = bodies.elements[context.body];
    print_instant_epoch(screen, 3, 40, bodies);
    // The mean anomaly is not stored but derived as mean longitude less longitude of perihelion.
    // The difference can be negative: 10 - 100 gives -90, the same direction as 270 degrees.
    angle(screen, 5, normalize_degrees(e.mean_longitude - e.perihelion_longitude), context);
    angle(screen, 6, e.mean_longitude, context);
    angle(screen, 7, e.daily_motion, context);
    angle(screen, 8, e.perihelion_longitude, context);
    // Derived in the same way, as longitude of perihelion less longitude of the node.
    angle(screen, 9, normalize_degrees(e.perihelion_longitude - e.node_longitude), context);
    value(screen, 10, value_column, format_picture("####.########", e.eccentricity));
    angle(screen, 11, e.inclination, context);
    angle(screen, 12, e.node_longitude, context);
    value(screen, 13, value_column, format_picture("####.########", e.semi_major_axis));
    if (context.minor_planet) {
        // The perihelion of the orbit as entered, not of the elements of date.
        const MinorPlanetElements& mp = bodies.minor_planet;
        value(screen, 14, value_column,
              format_picture("####.########", perihelion_distance(mp.eccentricity, mp.semi_major_axis)));
        // The date starts three columns left of the other values. It is worked out from the epoch,
        // mean anomaly and daily motion as entered.
        value(screen, 15, 32,
              day_fraction_date_text(nearest_perihelion_jd(mp.elements_jd, mp.mean_anomaly, mp.daily_motion),
                                     context.calendar_rule));
        value(screen, 16, 42, format_picture("##.##", mp.blue_magnitude));
    } else {
        value(screen, 14, value_column, format_picture("####.##", e.diameter_1au) + double_quote);
        // One column right of the other values and one digit shorter: the
        // point stays under the diameter's and the label keeps its colon.
        value(screen, 15, value_column + 1, format_picture("###.##", e.magnitude_1au));
    }
}

void draw_position_data_frame(Screen& screen, const BodyState& bodies, const TargetState& targets,
                              const PlanetViewContext& context) {
    draw_view_frame(screen, bodies, context, "Position Data");
    // These eight labels fill rows 5 to 12. The bracketed epochs in the last two are placeholders
    // that print_instant_epoch overwrites at column 25: label column 4 plus the 21 characters
    // before the bracket.
    draw_labels(screen, {"Heliocentric Longitude:", "Heliocentric Latitude:", "Heliocentric Radius (AU):",
                         "Appar Geocentric Longitude:", "Appar Geocentric Latitude:", "Geocentric Distance (AU):",
                         "Apparent Right Ascen [J1988.9]:", "Apparent Declination [J1988.9]:"});
    // Rows 13 and 14 are labelled with the epoch of the target's coordinates, which need not be
    // that of the instant shown in the two rows above.
    print_table_epoch_labels(screen, 13, label_column, epoch_label_text(targets.epoch_jd, targets.epoch_prefix));
    label(screen, 15, label_column, context.minor_planet ? "Blue Photographic Magnitude [B]:" : "Angular Size & Vis'l Mag:");
}

void print_position_data(Screen& screen, const BodyState& bodies, const TargetState& targets,
                         const PlanetViewContext& context) {
    if (context.body < 1 || context.body > comet_body) return;
    const PlanetPosition& p = bodies.position;
    print_instant_epoch(screen, 3, 40, bodies);
    // The heliocentric and geocentric angles are held in radians, while the apparent declination
    // and the target's declination below are already in degrees and must not be converted.
    angle(screen, 5, p.helio_longitude * radians_to_degrees, context);
    angle(screen, 6, p.helio_latitude * radians_to_degrees, context);
    value(screen, 7, value_column, format_picture("####.#######", p.radius));
    angle(screen, 8, p.geo_longitude * radians_to_degrees, context);
    angle(screen, 9, p.geo_latitude * radians_to_degrees, context);
    value(screen, 10, value_column, format_picture("####.#######", p.distance));
    // The apparent place is of the instant, whatever the label was drawn with.
    print_instant_epoch(screen, 11, 25, bodies);
    print_instant_epoch(screen, 12, 25, bodies);
    value(screen, 11, 37, hours_text(bodies.place.apparent_ra_hours, context.format_option));
    angle(screen, 12, bodies.place.apparent_dec_degrees, context);
    // Rows 13 and 14 come from the target record, not from the apparent place printed in rows 11
    // and 12.
    value(screen, 13, 37, hours_text(targets.target.ra_hours, context.format_option));
    angle(screen, 14, targets.target.dec_degrees, context);
    if (context.minor_planet) {
        value(screen, 15, 37, format_picture("##.##", targets.target.magnitude));
    } else {
        // Size and magnitude share the row: the diameter and its mark take columns 32 to 39, and
        // the magnitude starts at 43.
        value(screen, 15, 32, format_picture("####.##", p.diameter) + double_quote);
        value(screen, 15, 43, format_picture("##.##", targets.target.magnitude));
    }
}

}  // namespace korvalis
