/*
 * Draws the text page of the Moon's data in two passes and builds the strings it shows.
 * draw_lunar_data_frame puts up the window and the fixed labels; draw_lunar_data_values then
 * writes the numbers of a MoonData beside them, so the frame has to be on the screen first. The
 * text functions turn radians, seconds of the day and Julian Dates into strings, and the drawing
 * helpers place them at fixed cells. Texts that change length are padded to a constant width, so
 * that a redraw covers what stood there before.
 */
#include "astro/lunar_data_page.h"

#include <array>
#include <cmath>
#include <string_view>

#include "astro/angles.h"
#include "astro/rise_set_dates.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "timekeeping/calendar_tables.h"

namespace korvalis {

namespace {

constexpr int geocentric_end = 29, topocentric_end = 46;  // last columns of the two values
// The right-hand values start at column 42, since each use passes right_value - 1; the label "Hor.
// Parallax:" before them fills columns 27 to 40.
constexpr int right_label = 27, right_value = 43;
constexpr int phases_column = 31;
// Both fields start at column 3 and must stop short of the phases at column 31: an event line ends
// at column 28, the day note at column 29. The transit line needs all 26 cells: 10 for its name, 7
// for the time, 5 for " Alt " and 4 for the altitude.
constexpr int event_width = 26, day_note_width = 27;

// Labels are UTF-8 and go through print, while values are code page 437 and go through print_text.
// Each helper sets its own colours, so the calls can be mixed in any order.
void label(Screen& screen, int row, int column, std::string_view utf8) {
    screen.set_colours(colour::bright_white, colour::blue);
    screen.move_cursor(row, column);
    screen.print(utf8);
}

void value(Screen& screen, int row, int column, std::string_view cp437) {
    screen.set_colours(colour::yellow, colour::blue);
    screen.move_cursor(row, column);
    screen.print_text(cp437);
}

// A value whose width depends on the form in use, ending at `last_column`,
// with the cells before it cleared so a shorter form leaves nothing behind.
void value_ending_at(Screen& screen, int row, int last_column, int width, const std::string& cp437) {
    screen.set_colours(colour::yellow, colour::blue);
    screen.move_cursor(row, last_column - width + 1);
    // In code page 437 a byte is one cell, so size() is the width on the screen. A text longer
    // than `width` is not cut: it starts at the same cell and runs past last_column.
    const int size = static_cast<int>(cp437.size());
    if (size < width) screen.print_spaces(width - size);
    screen.print_text(cp437);
}

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string minutes_of_day_text(double seconds) {
    // The clock form cuts the minutes: half a minute rounds them.
    return time_of_day_text(seconds + 30.0, 0, 0, "0").substr(0, 5);
}

// The names passed in are ten characters long, which lines up the three times. An event that does
// not happen has no direction to show, so its line ends after the time text.
std::string event_line(std::string_view name, const MoonEvent& event, bool is_transit) {
    std::string line = std::string(name) + moon_event_time_text(event);
    if (!event.happens) return line;
    if (is_transit) return line + " Alt " + format_picture("+##°", event.altitude);
    return line + " Az " + format_picture("###°", normalize_degrees(event.azimuth));
}

}  // namespace

std::string moon_day_note(const MoonRiseSet& day) {
    if (day.day == MoonDay::above_all_day) return "Above the horizon all day";
    if (day.day == MoonDay::below_all_day) return "Below the horizon all day";
    // Both second events are tested together first, because either single test would drop the
    // other one. A date with neither gives an empty string, which the page pads to blanks to wipe
    // an older note.
    const bool rises = day.second_rise.happens, sets = day.second_set.happens;
    if (rises && sets)
        return "Also: R " + moon_event_time_text(day.second_rise) + " S " + moon_event_time_text(day.second_set);
    if (rises) return "Also rises " + moon_event_time_text(day.second_rise);
    if (sets) return "Also sets " + moon_event_time_text(day.second_set);
    return {};
}

std::string moon_event_time_text(const MoonEvent& event) {
    if (!event.happens) return std::string(no_event_this_date);
    return time_of_day_text(event.local_seconds, 1, 0, "0");
}

std::string principal_phase_text(const PhaseInstant& phase, double zone_offset_seconds,
                                 CalendarRule rule) {
    static constexpr std::array<std::string_view, 4> names = {"New", "1st Q", "Full", "Last Q"};
    const double local_jd = phase.jd + zone_offset_seconds / 86400.0;
    // Julian Dates change at noon, so the civil day starts at .5. For a local_jd of 2451550.26 the
    // floor of 2451549.76 gives midnight at 2451549.5, and the remaining 0.76 day is 65664
    // seconds, or 18:14:24.
    const double midnight = std::floor(local_jd - 0.5) + 0.5;
    const CalendarDate date = calendar_from_julian_date(midnight, rule);
    // Seven cells for the name leave at least one space after "Last Q", the longest, and keep the
    // dates of successive rows in one column.
    return padded(std::string(names[static_cast<std::size_t>(phase.phase)]), 7) +
           two_digits(date.day) + " " + std::string(month_entry(date.month).name.substr(0, 3)) +
           " " + minutes_of_day_text((local_jd - midnight) * 86400.0);
}

std::string arc_minutes_text(double radians) {
    // Rounding once to tenths of a second of arc, before the split, keeps the seconds below 60:
    // 15'59.96" becomes 9600 tenths and prints as 16'00.0". The sign is dropped.
    const long tenths = std::lround(std::fabs(radians) * radians_to_degrees * 36000.0);
    const long seconds_tenths = tenths % 600;
    return two_digits(static_cast<int>(tenths / 600)) + "'" +
           two_digits(static_cast<int>(seconds_tenths / 10)) + "." +
           std::to_string(seconds_tenths % 10) + "\"";
}

void draw_lunar_data_frame(Screen& screen) {
    draw_window(screen, colour::blue, " LUNAR DATA ");
    label(screen, 4, 3, "Apparent Place");
    label(screen, 4, 20, "Geocentric");
    label(screen, 4, 36, "Topocentric");
    label(screen, 5, 3, "Right Ascension:");
    label(screen, 6, 3, "Declination:");
    label(screen, 7, 3, "Distance:");
    label(screen, 8, 3, "Semi-Diameter:");
    label(screen, 8, right_label, "Hor. Parallax:");
    label(screen, 9, 3, "Elongation:");
    label(screen, 9, right_label, "Phase Angle:");
    label(screen, 10, 3, "Illuminated:");
    label(screen, 10, right_label, "Age (days):");
    label(screen, 11, 3, "Phase:");
    label(screen, 11, phases_column, "Next Phases:");
}

void draw_lunar_data_values(Screen& screen, const MoonData& moon, const LunarPageContext& context) {
    const int form = context.format_option;
    const double geo_dec = moon.geocentric.declination * radians_to_degrees;
    const double topo_dec = moon.topocentric.declination * radians_to_degrees;
    // Eleven cells ending at column 29 start at column 19; the declinations take fourteen and
    // start at column 16, just after their label.
    value_ending_at(screen, 5, geocentric_end, 11, hours_text(moon.geocentric.right_ascension, form));
    value_ending_at(screen, 5, topocentric_end, 11, hours_text(moon.topocentric.right_ascension, form));
    value_ending_at(screen, 6, geocentric_end, 14, angle_text(geo_dec, form));
    value_ending_at(screen, 6, topocentric_end, 14, angle_text(topo_dec, form));

    const double km = moon.geocentric.distance_km;
    // The same distance in two units: 384400 km is about 60.27 Earth radii.
    value(screen, 7, 15,
          format_picture("######", km) + " km = " +
              format_picture("##.##", km / earth_equatorial_radius_km) + " Earth radii");
    value(screen, 8, 18, arc_minutes_text(moon.geocentric.semi_diameter));
    value(screen, 8, right_value - 1, arc_minutes_text(moon.geocentric.horizontal_parallax));
    value(screen, 9, 15, format_picture("###.#°", moon.phase.elongation * radians_to_degrees));
    value(screen, 9, right_value - 1, format_picture("###.#°", moon.phase.phase_angle * radians_to_degrees));
    value(screen, 10, 15, format_picture("###.#%", moon.phase.illuminated_fraction * 100.0));
    value(screen, 10, right_value - 1, format_picture("##.##", moon.phase.age_days));
    // Fifteen cells hold the longest names, "Waxing Crescent" and "Waning Crescent".
    value(screen, 11, 10, padded(std::string(moon_phase_text(moon.phase.name)), 15));

    const MoonRiseSet& day = moon.rise_set;
    value(screen, 12, 3, padded(event_line("Moonrise: ", day.rise, false), event_width));
    value(screen, 13, 3, padded(event_line("Transit:  ", day.transit, true), event_width));
    value(screen, 14, 3, padded(event_line("Moonset:  ", day.set, false), event_width));
    value(screen, 15, 3, padded(moon_day_note(day), day_note_width));

    // Both limits matter: the list may be shorter than the page has rows for, and a longer one
    // would run below row 15.
    for (std::size_t i = 0; i < moon.next_phases.size() && i < shown_principal_phases; ++i) {
        value(screen, 12 + static_cast<int>(i), phases_column,
              principal_phase_text(moon.next_phases[i],
                                   context.zone_offset_at ? context.zone_offset_at(moon.next_phases[i].jd)
                                                          : context.zone_offset_seconds,
                                   context.rule));
    }
}

}  // namespace korvalis
