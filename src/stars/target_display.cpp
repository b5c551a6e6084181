/*
 * Works out and draws the Target's window on the tracking display. reduce_tracked_target fills the
 * TrackingDisplay with places, hour angles and chart numbers; draw_target_display then draws the
 * window and its labels, and draw_target_values writes the numbers into the gaps. The two drawing
 * steps share nothing but fixed rows and columns and the style, so both must be given the same
 * style, and a label that moves needs its value moved too.
 */
#include "stars/target_display.h"

#include <string>

#include "astro/epoch_label.h"
#include "console/big_digits.h"
#include "console/colours.h"
#include "console/cp437.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "stars/hour_angles.h"

namespace korvalis {

namespace {

constexpr int hours_column = 37;
constexpr int degrees_column = 35;

void put_text(Screen& screen, int row, int column, std::string_view utf8) {
    screen.move_cursor(row, column);
    screen.print(utf8);
}

// For text already in code page 437, while put_text takes UTF-8. Bytes above 127 mean different
// characters in the two, so a string must go to the function for its encoding.
void put_bytes(Screen& screen, int row, int column, const std::string& cp437_text) {
    screen.move_cursor(row, column);
    screen.print_text(cp437_text);
}

// " PRECISE " / " CLASSIC " ends one stroke before the top right corner.
constexpr int theory_mark_column = 40;

// One line of labels in both styles; `row` is the line in the mean block.
struct LabelRow {
    int row;
    std::string_view equatorial;
    std::string_view navigational;
};

// Rows 5-7 and 9-11 carry the same labels for the mean and the apparent place.
constexpr LabelRow place_labels[] = {
    {5, "RIGHT ASCENSION:", "SIDEREAL HR ANGLE   [SHA]:"},
    {6, "DECLINATION:", "DECLINATION         [DEC]:"},
    {7, "HOUR ANGLE (hours):", "GREENWICH HR ANGLE  [GHA]:"},
};

void draw_chart_field(Screen& screen, const TrackingDisplay& display) {
    screen.move_cursor(16, 3);
    screen.set_colours(colour::bright_white, colour::red);
    screen.print("[Charts ");
    screen.set_colours(colour::light_cyan, colour::red);
    // The picture is cut to the number's length so that no padding shows: 7 gives "SA=7 " and 12
    // gives "SA=12 ".
    screen.print_text(format_picture(display.atlas_sa_chart < 10 ? "SA=# " : "SA=## ", display.atlas_sa_chart));
    screen.print("U=");
    screen.print(display.atlas_u_volume);
    const int u = display.atlas_u_chart;
    screen.print_text(format_picture(u < 10 ? "#" : (u < 100 ? "##" : "###"), u));
    screen.set_colours(colour::bright_white, colour::red);
    screen.print("]");
    // A shorter field must not leave the end of a longer one on the frame.
    for (int column = screen.cursor_column(); column < 33; ++column) screen.print("═");
}

}  // namespace

void reduce_tracked_target(TrackingDisplay& display, const TargetState& targets, const TrackingInstant& instant,
                           const TrackingObserver& observer, const SolarData& solar) {
    const Target& target = targets.target;
    const ReductionInstant reduction{instant.jd, instant.delta_t_seconds, instant.lmst_seconds, solar.last};
    // A body's apparent place is read from the display itself, so it must have been put there for
    // this instant before the call. A Target reduced from its mean place has it replaced below.
    EquatorialPlace apparent{display.apparent_ra_hours, display.apparent_dec_degrees};
    if (is_reduced_from_mean_place(target.number))
        apparent = apparent_place_of_star(display.precession, target, targets.epoch_jd, reduction);

    const TargetPlaceOfDate place =
        place_of_date(display.horizon, target, apparent, reduction, observer.latitude, observer.conditions);
    display.apparent_ra_hours = place.apparent_ra_hours;
    display.apparent_dec_degrees = place.apparent_dec_degrees;
    display.mean_hour_angle_hours = place.mean_hour_angle_hours;
    display.apparent_hour_angle_hours = place.apparent_hour_angle_hours;
    display.target_altitude = place.altitude;
    display.target_azimuth = place.azimuth;
    display.target_apparent_altitude = place.apparent_altitude;

    display.mean_sha = sidereal_hour_angle_degrees(target.ra_hours);
    display.mean_gha = greenwich_hour_angle_degrees(solar.gast, target.ra_hours);
    // Read back from the display, so this must follow the assignments above. A right ascension of
    // 18.6 h gives 360 - 279 = 81 degrees.
    display.apparent_sha = sidereal_hour_angle_degrees(display.apparent_ra_hours);
    display.apparent_gha = greenwich_hour_angle_degrees(solar.gast, display.apparent_ra_hours);

    // Charts are chosen from the mean place, not the apparent one. Declination is the first
    // argument here.
    const AtlasCharts charts = atlas_chart_numbers(target.dec_degrees, target.ra_hours);
    display.atlas_sa_chart = charts.sa_chart;
    display.atlas_u_chart = charts.u_chart;
    display.atlas_u_volume = charts.u_volume;
}

void draw_target_display(Screen& screen, int style, const Target& target, double epoch_jd,
                         std::string_view epoch_prefix, double elevation_m, std::string_view theory_name) {
    draw_window(screen, colour::red, " " + utf8_from_cp437(target.name) + " ");
    // The title "[ name ]" runs from column 2; the mark keeps a stroke of the
    // edge between them.
    const int title_end = 2 + static_cast<int>(target.name.size()) + 3;
    // The name is measured in its code page 437 form, one byte to a column; UTF-8 could count
    // more. A name of 33 characters ends the title at 38 and leaves room for the mark, one of 34
    // does not.
    if (title_end < theory_mark_column - 1) draw_frame_mark(screen, 3, theory_mark_column, colour::red, theory_name);
    if (style == target_view_big_digits) return;
    const bool navigational = style == target_view_navigational;

    screen.set_colours(colour::yellow, colour::red);
    put_text(screen, 4, 3, "EQUATORIAL COORDINATES [");
    print_epoch_label(screen, epoch_jd, epoch_prefix);
    screen.print("]:");
    // These words end at column 22. The bracketed epoch from column 24 follows the displayed
    // instant, so draw_target_values writes it with the numbers.
    put_text(screen, 8, 3, "APPARENT COORDINATES");
    put_text(screen, 12, 3, "OBSERVER HORIZON COORDINATES:");

    screen.set_colours(colour::bright_white, colour::red);
    for (const LabelRow& label : place_labels) {
        put_text(screen, label.row, 5, navigational ? label.navigational : label.equatorial);
        // Four rows down is the apparent block: 5 to 7 become 9 to 11.
        put_text(screen, label.row + 4, 5, navigational ? label.navigational : label.equatorial);
    }
    // The colons of the horizon rows stand in one column in both styles.
    if (navigational) {
        put_text(screen, 13, 5, "ALTITUDE            [Hc]:");
        put_text(screen, 14, 5, "AZIMUTH (NESW)      [Zn]:");
        put_text(screen, 15, 5, "Apparent ALTITUDE   " + std::string(apparent_altitude_label(elevation_m)) + ":");
    } else {
        put_text(screen, 13, 5, "ALTITUDE                :");
        put_text(screen, 14, 5, "AZIMUTH (NESW)          :");
        put_text(screen, 15, 5, "Apparent ALTITUDE       :");
    }
}

void draw_target_values(Screen& screen, const TrackingDisplay& display, const Target& target,
                        const TrackingShown& shown) {
    const int format = shown.format_option;
    // This style has no labels, only the apparent altitude above the azimuth.
    if (shown.style == target_view_big_digits) {
        screen.set_colours(colour::yellow, colour::red);
        screen.move_cursor(5, 3);
        draw_big_angle(screen, display.target_apparent_altitude, false, format);
        screen.move_cursor(11, 3);
        draw_big_angle(screen, display.target_azimuth, true, format);
        return;
    }

    screen.set_colours(colour::yellow, colour::red);
    screen.move_cursor(8, 24);
    screen.print("[");
    print_epoch_label(screen, shown.jd, "J");
    screen.print("]: ");

    struct ValueRow {
        int row;
        bool in_hours;
        double value;
    };
    const bool navigational = shown.style == target_view_navigational;
    // Rows 5, 7, 9 and 11 change both quantity and unit with the style, so the value and in_hours
    // must switch together; the other rows are degrees in either style. The row numbers are those
    // draw_target_display labels.
    const ValueRow rows[] = {
        {5, !navigational, navigational ? display.mean_sha : target.ra_hours},
        {6, false, target.dec_degrees},
        {7, !navigational, navigational ? display.mean_gha : display.mean_hour_angle_hours},
        {9, !navigational, navigational ? display.apparent_sha : display.apparent_ra_hours},
        {10, false, display.apparent_dec_degrees},
        {11, !navigational, navigational ? display.apparent_gha : display.apparent_hour_angle_hours},
        {13, false, display.target_altitude},
        {14, false, display.target_azimuth},
        {15, false, display.target_apparent_altitude},
    };
    screen.set_colours(colour::bright_white, colour::red);
    for (const ValueRow& r : rows) {
        if (r.in_hours) put_bytes(screen, r.row, hours_column, hours_text(r.value, format));
        else put_bytes(screen, r.row, degrees_column, angle_text(r.value, format));
    }

    draw_chart_field(screen, display);
    screen.set_colours(colour::bright_white, colour::red);
    // The Moon is brighter than -9.99: one decimal less keeps the field's width.
    const bool very_bright = target.magnitude < -9.995f;
    // All three pictures are 14 characters wide, so a new value covers the old one. Past -9.995
    // two decimals would round to -10.00, one character too many, so -12.74 is shown as -12.7. A
    // blue magnitude keeps two decimals whatever its size.
    put_bytes(screen, 16, 35,
              format_picture(shown.blue_magnitude ? "[BMag = ##.##]"
                                                  : (very_bright ? "[VMag = ###.#]" : "[VMag = ##.##]"),
                             target.magnitude));
}

}  // namespace korvalis
