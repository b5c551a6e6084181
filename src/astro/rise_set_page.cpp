#include "astro/rise_set_page.h"

#include <cmath>
#include <vector>

#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "timekeeping/calendar_tables.h"

namespace korvalis {

namespace {

constexpr std::string_view no_phenomenon = "********";
constexpr int legend_row = 12, legend_column = 10;
// The rows that say why a row has no times: one above the legend, one below.
constexpr int upper_state_row = 11, lower_state_row = 13, state_column = 4, state_width = 46;
// Wide enough for the longest date text, "Wednesday, 21 JUN -0100".
constexpr int date_row = 15, date_column = 26, date_width = 23;

void print_at(Screen& screen, int row, int column, std::string_view utf8) {
    screen.move_cursor(row, column);
    screen.print(utf8);
}

// For names padded on the left. The result is a view into the argument and lives no longer than
// it; text of nothing but blanks gives an empty view.
std::string_view without_leading_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

constexpr std::string_view row_names[rise_set_rows] = {"Sunrise/Sunset", "Civil", "Nautical", "Astronomical"};
constexpr std::string_view event_names[rise_set_events] = {"Astr. dawn", "Naut. dawn", "Civil dawn", "Sunrise",
                                                           "Sunset",     "Civil dusk", "Naut. dusk", "Astr. dusk"};
// A time with its date mark, "00:03.0+1", or the stars.
constexpr int time_cell_width = 9;

// Names a run of rows, both ends included. Rows 0 to 2 become "Sunrise to Nautical", rows 0 to 3
// "All rows", and a single row keeps its full name.
std::string rows_named(int first, int last) {
    if (first == 0 && last == rise_set_rows - 1) return "All rows";
    if (first == last) return std::string(row_names[first]);
    return std::string(first == 0 ? "Sunrise" : row_names[first]) + " to " + std::string(row_names[last]);
}

// Twilight all day does not count as low: the Sun fails to rise, yet it stays above that row's
// depression.
bool sun_kept_low(RiseSetRowState state) {
    return state == RiseSetRowState::below_horizon_all_day || state == RiseSetRowState::below_depression_all_day;
}

void print_state_line(Screen& screen, int row, const std::string& utf8) {
    screen.move_cursor(row, state_column);
    screen.set_colours(colour::bright_white, colour::blue);
    screen.print(utf8);
    int cells = 0;
    // Counts the bytes that do not continue a UTF-8 character, so the degree sign is one cell.
    // "Nautical: below -12° all day" is 29 bytes but 28 cells, and 18 spaces then wipe the rest of
    // a longer earlier line.
    for (const unsigned char c : utf8) cells += (c & 0xC0) != 0x80;
    screen.print_spaces(state_width - cells);
}

}  // namespace

std::vector<std::string> rise_set_state_lines(const RiseSetTable& table, const SunEventsOfDate* date_events) {
    // The Sun kept low empties rows from the horizon down, kept high from
    // astronomical twilight up, so each kind is one run of rows; the deepest
    // row of a low run says the most. A row whose missing event happens on
    // the date from a table beside it says when, and stands alone.
    std::vector<std::string> lines;
    // A row the table leaves starred while the date has an event of it
    // (from the night before, or its other event) says what the date has,
    // never "all day".
    const auto told_by_neighbours = [&](int r) {
        std::vector<std::string> told;
        if (!date_events) return told;
        const int morning = rise_set::sunrise - r, evening = rise_set::sunset + r;
        const auto& times = date_events->times;
        if (times[static_cast<std::size_t>(morning)].empty() && times[static_cast<std::size_t>(evening)].empty())
            return told;
        for (const int index : {morning, evening}) {
            if (!table.missing[index]) continue;
            const std::string name(event_names[index]);
            const std::vector<double>& on_date = times[static_cast<std::size_t>(index)];
            if (on_date.empty()) told.push_back(name + ": " + std::string(no_event_this_date));
            for (const double time : on_date)
                told.push_back(name + (index < rise_set::sunset ? " of the next morning: " : " of the night before: ") +
                               rise_set_clock_text(time));
        }
        return told;
    };
    const auto in_run = [&](int r) {
        return rise_set_row_state(table, r) != RiseSetRowState::times && told_by_neighbours(r).empty();
    };
    int row = 0;
    while (row < rise_set_rows) {
        const RiseSetRowState state = rise_set_row_state(table, row);
        if (const std::vector<std::string> told = told_by_neighbours(row); !told.empty()) {
            lines.insert(lines.end(), told.begin(), told.end());
            ++row;
            continue;
        }
        if (state == RiseSetRowState::times) {
            ++row;
            continue;
        }
        int last = row;
        while (last + 1 < rise_set_rows && in_run(last + 1) &&
               sun_kept_low(rise_set_row_state(table, last + 1)) == sun_kept_low(state))
            ++last;
        lines.push_back(rows_named(row, last) + ": " + rise_set_row_state_text(rise_set_row_state(table, last), last));
        row = last + 1;
    }
    return lines;
}

std::string rise_set_clock_text(double local_seconds) { return time_of_day_text(local_seconds, 1, 0, "0"); }

std::string rise_set_time_text(const RiseSetTable& table, int index) {
    if (table.missing[index]) return std::string(no_phenomenon);
    const int day = day_of_entry(table, index);
    const std::string mark = day > 0 ? "+" + std::to_string(day) : day < 0 ? std::to_string(day) : "";
    return rise_set_clock_text(table.times[index]) + mark;
}

std::string rise_set_date_text(double date_jd, CalendarRule rule) {
    const CalendarDate date = calendar_from_julian_date(date_jd, rule);
    // The weekday comes straight from the Julian Date, so the calendar rule affects the day, month
    // and year but not the name of the day.
    return std::string(without_leading_blanks(day_of_week(date_jd, 0).name)) + ", " +
           two_digits(date.day) + " " + std::string(month_entry(date.month).name.substr(0, 3)) +
           " " + signed_year_text(date.year);
}

void draw_rise_set_frame(Screen& screen) {
    draw_window(screen, colour::blue, " SOLAR RISE/SET & TWILIGHT ");
    screen.set_colours(colour::bright_white, colour::blue);
    print_at(screen, 5, 31, "Morning");
    print_at(screen, 5, 41, "Evening");
    std::string rule;
    // 18 cells from column 30 span both time columns: eight stars fill 30 to 37 under Morning and
    // 40 to 47 under Evening.
    for (int i = 0; i < 18; ++i) rule += "─";
    print_at(screen, 6, 30, rule);
    print_at(screen, 7, 4, "Sunrise/Sunset:");
    print_at(screen, 8, 4, "Civil Twilight:");
    print_at(screen, 9, 4, "Nautical Twilight:");
    print_at(screen, 10, 4, "Astronomical Twilight:");
    print_at(screen, 14, 4, "Calculations for:    ");
}

void draw_rise_set_values(Screen& screen, const RiseSetTable& table, std::string_view site_name,
                          CalendarRule rule, RiseSetPageState& state, const SunEventsOfDate* date_events) {
    using namespace rise_set;
    constexpr int morning[] = {sunrise, civil_dawn, nautical_dawn, astronomical_dawn};
    constexpr int evening[] = {sunset, civil_dusk, nautical_dusk, astronomical_dusk};
    bool legend = false;
    screen.set_colours(colour::yellow, colour::blue);
    for (int line = 0; line < 4; ++line) {
        for (const auto& [column, index] : {std::pair{30, morning[line]}, std::pair{40, evening[line]}}) {
            screen.move_cursor(7 + line, column);
            const std::string text = rise_set_time_text(table, index);
            screen.print_text(text);
            // A mark of an earlier date must not outlive it.
            screen.print_spaces(time_cell_width - static_cast<int>(text.size()));
            legend = legend || table.missing[index];
        }
    }
    print_at(screen, 14, 25, site_name);

    screen.move_cursor(legend_row, legend_column);
    if (legend) {
        screen.print(no_phenomenon);
        screen.set_colours(colour::bright_white, colour::blue);
        screen.print(" = No phenomenon for this date");
    } else {
        // A legend of an earlier date must not outlive its stars.
        screen.print_spaces(static_cast<int>(no_phenomenon.size()) + 30);
    }
    // One run of starred rows is told below the legend; with two (the Sun
    // low but circling above a twilight's depression, near a pole) the
    // upper run is told above it.
    const std::vector<std::string> lines = rise_set_state_lines(table, date_events);
    print_state_line(screen, upper_state_row, lines.size() > 1 ? lines.front() : "");
    print_state_line(screen, lower_state_row, lines.empty() ? "" : lines.back());

    const double date_jd = table.key ? table.key->date_jd : 0.0;
    if (state.date_shown != date_jd) {
        screen.move_cursor(date_row, date_column);
        screen.print_spaces(date_width);
        state.date_shown = date_jd;
    }
    screen.set_colours(legend ? colour::bright_white : colour::yellow, colour::blue);
    print_at(screen, date_row, date_column, rise_set_date_text(date_jd, rule));
}

}  // namespace korvalis
