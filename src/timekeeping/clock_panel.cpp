/*
 * Paints the small clock fields, their captions and the legend window of the big clocks. The
 * frames and captions go up first, and each pass of values is then printed into the frames'
 * interiors. Most values arrive as finished texts in a CurrentInstant; only the zone offset and
 * the Julian Date are formatted here, because their width varies. The only state shared between
 * the steps is the cursor and colours of the Screen, which the printing helpers use as they find
 * them.
 */
#include "timekeeping/clock_panel.h"

#include <cmath>

#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"

namespace korvalis {
namespace {

void print_at(Screen& screen, int row, int column, const std::string& text) {
    screen.move_cursor(row, column);
    screen.print_text(text);
}

// Year 0 counts with the negative years, so it is red as well.
int date_colour(int year, int colour_option) {
    if (year > 0) return colour::bright_white;
    return colour_option == color ? colour::light_red : colour::light_red + colour::blink;
}

// The field's interior is columns 34-49. A Julian Date before -999999.5
// (years before about -7450) overflows its picture as "%" and the whole
// number, one column more: it starts a column early to stay inside the frame,
// and the field is blanked first so no digit of a longer text stays behind.
void print_julian_day_field(Screen& screen, double jd) {
    constexpr int first_column = 34, width = 16;
    const std::string text = format_picture("#######.######", jd);
    screen.move_cursor(20, first_column);
    screen.print_spaces(width);
    // The picture gives 14 characters, which start at column 35 and leave a blank on either side;
    // an overflowing text of 16 starts at column 34 and fills the interior exactly.
    print_at(screen, 20, static_cast<int>(text.size()) < width ? first_column + 1 : first_column, text);
}

// An offset with a fraction takes nine characters, a whole one eight: the
// field is blanked first so no digit of a longer text stays behind.
void print_zone_offset_field(Screen& screen, long zone_offset_seconds) {
    constexpr int first_column = 56, width = 9;
    screen.move_cursor(20, first_column);
    screen.print_spaces(width);
    print_at(screen, 20, first_column, zone_offset_text(zone_offset_seconds));
}

}  // namespace

void draw_clock_panel_labels(Screen& screen) {
    // The corners passed are those of the interior, one row high: columns 55-64 and 70-79 hold ten
    // characters, just enough for a date such as 01-01-2000.
    for (int row : {5, 10, 15, 20}) {
        draw_frame(screen, row, 55, row, 64, FrameStyle::single, colour::bright_white, colour::blue);
        draw_frame(screen, row, 70, row, 79, FrameStyle::single, colour::bright_white, colour::blue);
    }
    draw_frame(screen, 20, 34, 20, 49, FrameStyle::single, colour::bright_white, colour::blue);
    struct Label {
        int row, column;
        const char* text;
    };
    static constexpr Label labels[] = {
        {3, 56, "UTC DATE"},   {8, 56, "UTC TIME"},   {13, 55, "GMST (SID)"},  {18, 55, "LOCAL ZONE"},
        {3, 70, "LOCAL DATE"}, {8, 70, "LOCAL TIME"}, {13, 70, "LMST (SID)"}, {18, 70, "LOCAL SOLAR"},
        {18, 35, "UTC JULIAN DAY"},
    };
    screen.set_colours(colour::bright_white, colour::black);
    for (const auto& label : labels) print_at(screen, label.row, label.column, label.text);
}

// A negative offset has no sign in its picture, so a third # makes room for the minus and both
// signs give the same width. For example, 19800 seconds is 5.5 hours and takes the two-decimal
// picture, while 3600 is exactly 1 and takes the one-decimal picture. Zero goes with the positive
// offsets.
std::string zone_offset_text(long zone_offset_seconds) {
    const float z = static_cast<float>(zone_offset_seconds) / 3600.0f;
    const bool has_fraction = z != std::trunc(z);
    if (has_fraction) return format_picture(z >= 0 ? "UTC+##.##" : "UTC###.##", z);
    return format_picture(z >= 0 ? "UTC+##.#" : "UTC###.#", z);
}

void draw_clock_panel_values(Screen& screen, const CurrentInstant& instant, long zone_offset_seconds,
                             int colour_option) {
    // Each date gets its colour from its own year, since the local and the UT date can lie in
    // different years around New Year.
    screen.set_colours(date_colour(instant.local_year, colour_option), colour::blue);
    print_at(screen, 5, 70, instant.local_date_text);
    screen.set_colours(date_colour(instant.ut_year, colour_option), colour::blue);
    print_at(screen, 5, 55, instant.ut_date_text);
    // This colour pair must be set again after the dates, because the two field helpers at the end
    // set none and would otherwise print and blank in the colour of the UT date.
    screen.set_colours(colour::bright_white, colour::blue);
    print_at(screen, 10, 56, instant.ut_time_text);
    print_at(screen, 10, 71, instant.local_time_text);
    print_at(screen, 15, 56, instant.gmst_text);
    print_at(screen, 15, 71, instant.lmst_text);
    print_at(screen, 20, 71, instant.lmt_text);
    print_zone_offset_field(screen, zone_offset_seconds);
    print_julian_day_field(screen, instant.utc_jd);
}

void draw_clock_legend(Screen& screen, int display_mode, const std::string& local_zone_legend, int ut_year) {
    std::string title;
    switch (display_mode) {
        case 1: title = local_zone_legend; break;
        case 2: title = " UTC = COORDINATED UNIVERSAL TIME "; break;
        case 3: title = " LMST = LOCAL MEAN SIDEREAL TIME "; break;
        case 4: title = " GMST = GREENWICH MEAN SIDEREAL TIME"; break;
        // The same split as dynamical_time_label: 1972 is the first year titled TDT.
        case 5: title = ut_year > 1971 ? " TDT = TERRESTRIAL DYNAMICAL TIME " : " ET = EPHEMERIS TIME (pre 1972) "; break;
        case 10: title = " TIME TO PRESET ALARM "; break;
        case 11: title = " INTERVAL TIMER  (S=Start/Stop, Z=Reset) "; break;
        default: break;
    }
    draw_window(screen, colour::blue, title);
}

}  // namespace korvalis
