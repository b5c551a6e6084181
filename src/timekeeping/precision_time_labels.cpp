/*
 * Writes the fixed labels of the two precision time pages and, for page 2, the marks that tell
 * when Delta T or Delta AT is not a measured value. The labels are chosen by UT year, as the
 * atomic and dynamical time scales change name between eras. The marks are drawn by a separate
 * call that also blanks those no longer due, so it can be repeated without redrawing the labels.
 * Both parts use fixed rows and columns that have to agree.
 */
#include "timekeeping/precision_time_labels.h"

#include "console/colours.h"
#include "console/frames.h"
#include "timekeeping/calendar.h"

namespace korvalis {
namespace {

struct Label {
    int row, column;
    std::string text;
};

void print_labels(Screen& screen, std::initializer_list<Label> labels) {
    for (const Label& label : labels) {
        // Lets a label drop out for an era, as Delta AT does before 1958, without a special case
        // in the list.
        if (label.text.empty()) continue;
        screen.move_cursor(label.row, label.column);
        screen.print(label.text);
    }
}

// All three texts are 31 characters long, so each one fully covers another.
std::string atomic_time_label(int ut_year) {
    if (ut_year < 1958) return "    (TAI/A.1 N/A prior to 1958)";
    return ut_year <= 1971 ? "A.1 USNO Atomic Time:          " : "TAI International Atomic Time: ";
}

std::string delta_at_label(int ut_year) {
    if (ut_year < 1958) return "";
    return ut_year <= 1971 ? "Delta AT (A.1-UT):" : "Delta AT (TAI-UT):";
}

constexpr int mark_column = 49;  // just after the longest value
// These are the rows of the Delta T and Delta AT labels on page 2; a label moved there needs its
// row changed here too.
constexpr int delta_t_row = 12, delta_at_row = 13;
constexpr int reason_column = 4, reason_width = 45;
constexpr int delta_t_reason_row = 14, delta_at_reason_row = 15;

void print_mark(Screen& screen, int row, bool shown) {
    screen.move_cursor(row, mark_column);
    screen.set_colours(colour::yellow, colour::blue);
    screen.print(shown ? "~" : " ");
}

// A reason must begin with "~", which is printed in yellow and cut off the rest, and must fit into
// 45 columns. Padding to that width erases a longer earlier reason, and an empty one blanks the
// whole line.
void print_reason(Screen& screen, int row, const std::string& reason) {
    screen.move_cursor(row, reason_column);
    screen.set_colours(colour::yellow, colour::blue);
    screen.print(reason.empty() ? "" : "~");
    screen.set_colours(colour::bright_white, colour::blue);
    screen.print(reason.empty() ? "" : reason.substr(1));
    screen.print_spaces(reason_width - static_cast<int>(reason.size()));
}

}  // namespace

// Meant for page 2 only: on page 1 rows 12 and 14 hold sidereal labels that these calls would
// overwrite.
void draw_data_age_marks(Screen& screen, const DataAge& age) {
    // Without an atomic time there is no Delta AT value to mark, so the prediction flag alone is
    // not enough.
    const bool predicted = age.atomic_time_shown && age.tai_minus_utc_predicted;
    print_mark(screen, delta_t_row, age.delta_t_extrapolated);
    print_mark(screen, delta_at_row, predicted);
    print_reason(screen, delta_t_reason_row, age.delta_t_extrapolated ? "~ Delta T extrapolated: measured 1620-2021" : "");
    print_reason(screen, delta_at_reason_row,
                 predicted ? "~ Delta AT predicted: list ended " +
                                 calendar_from_julian_date(age.leap_list_expires_jd, CalendarRule::gregorian_from_1582).text
                           : "");
}

void draw_precision_time_labels(Screen& screen, int page, int ut_year, const std::string& local_zone_abbreviation,
                                int daylight_flag) {
    // Any page number other than 1 is treated as page 2, here and below.
    draw_window(screen, colour::blue, page == 1 ? " PRECISION TIME DISPLAY #1 " : " PRECISION TIME DISPLAY #2 ");
    screen.set_colours(colour::bright_white, colour::blue);
    if (page == 1) {
        print_labels(screen, {
            {5, 4, "UTC Coordinated Universal Time:"},
            {6, 5, "UT Universal Time (=UT1):"},
            {7, 4, atomic_time_label(ut_year)},
            {8, 4, ut_year > 1983 ? "TDT Terrestrial Dynamical Time:" : " ET Ephemeris Time (pre-1984): "},
            {9, 8, "Gwich Mean Solar Time (UT):"},
            {10, 8, "Greenwich App. Solar Time:"},
            {11, 3, "GMST Grnwich Mean Sidereal Time:"},
            {12, 3, "GAST Grnwich App. Sidereal Time:"},
            {14, 4, "GSD Greenwich Sidereal Date:"},
        });
        return;
    }
    print_labels(screen, {
        {5, 4, local_zone_abbreviation + " Local " + (daylight_flag ? "Daylight" : "Standard") + " Time:"},
        {6, 8, "Local Mean Solar Time:"},
        {7, 8, "Local App. Solar Time:"},
        {8, 3, "LMST Local Mean Sidereal Time:"},
        {9, 3, "LAST Local App. Sidereal Time:"},
        {11, 8, "Equation of Time:"},
        {12, 8, "Delta T  (TDT/ET-UT):"},
        {13, 8, delta_at_label(ut_year)},
    });
}

}  // namespace korvalis
