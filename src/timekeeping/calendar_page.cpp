/*
 * Draws one month of the perpetual calendar, as a weekday grid or as a list of events. The request
 * first goes through page_month_events, which gathers the events and Moon phases, then through
 * listed_events, which flattens the events into day order with a colour for each. The drawing loop
 * walks that list once, in step with the days. A month in which the calendar was reformed takes a
 * shorter path, with a caption and no events. Apart from the event line nothing is blanked here,
 * so the page counts on a cleared window.
 */
#include "timekeeping/calendar_page.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/colours.h"
#include "console/cp437.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "timekeeping/holidays.h"

namespace korvalis {

namespace {

constexpr int page_width = 47;
constexpr int first_column = 3;
constexpr int grid_column = 11;
constexpr int grid_row = 9;
// First row free below the grid: a month of 31 days that starts on Saturday reaches cell 36, in
// the sixth row, which is 14.
constexpr int event_row = 15;

// The weekday of the month's first day and its number of days.
struct MonthShape {
    int first_weekday = 1;
    int days = 31;
};

MonthShape month_shape(int month, int year, CalendarRule rule) {
    // The table's length of February is that of a common year; the leap day is added under the
    // rule in force, so February 1700 differs between rules.
    return {day_of_week(julian_date_from_calendar(1, month, year, rule), 0).number,
            month_entry(month).days + (month == 2 ? is_leap_year(year, rule) : 0)};
}

bool month_after_october_1582(int month, int year) { return year > 1582 || (year == 1582 && month > 10); }
bool month_before_september_1752(int month, int year) { return year < 1752 || (year == 1752 && month < 9); }

void print_centred_at(Screen& screen, int row, std::string_view utf8_text) {
    screen.move_cursor(row, first_column);
    print_centred(screen, utf8_text, page_width);
}

// Blanks the whole line first, so a shorter text leaves nothing of a longer one.
void print_event_line(Screen& screen, std::string_view cp437_text) {
    screen.move_cursor(event_row, first_column);
    screen.print_spaces(page_width);
    print_centred_at(screen, event_row, utf8_from_cp437(cp437_text));
}

void draw_caption(Screen& screen, int month, int year, int calendar_flag) {
    screen.set_colours(colour::bright_white, colour::brown);
    // The three conditions exclude one another, so row 4 gets one caption at most. Year -46 itself
    // has none.
    if (year < -46) print_centred_at(screen, 4, "[JULIAN PROLEPTIC CALENDAR]");
    if (calendar_flag == 0 && month_after_october_1582(month, year)) print_centred_at(screen, 4, "[JULIAN CALENDAR]");
    // Covers November 1582 to August 1752, when this rule still reads dates as Julian while the
    // 1582 rule no longer does.
    if (calendar_flag == 2 && month_after_october_1582(month, year) && month_before_september_1752(month, year))
        print_centred_at(screen, 4, "[JULIAN CALENDAR GB/US]");
}

// Cells of the grid, seven to a row, from the first day's weekday.
class DayGrid {
public:
    DayGrid(Screen& screen, int first_weekday) : screen_(screen), cell_(first_weekday - 1) {}
    // `mark`, when not 0, stands before a day of two digits or fewer.
    void place(int day, int colour_name, char mark = 0) {
        screen_.set_colours(colour_name, colour::brown);
        // With a first weekday of 7, day 1 is cell 6 at row 9, column 35, and day 2 is cell 7,
        // back at column 11 one row down.
        screen_.move_cursor(grid_row + cell_ / 7, grid_column + 4 * (cell_ % 7));
        char text[16];
        std::snprintf(text, sizeof text, "%4d", day);
        // The mark keeps the same column in its cell whatever the day's width: "  12" takes it
        // directly before the 1, while "   5" keeps a blank between. A wider number would have a
        // digit there, which is left alone.
        if (mark != 0 && text[1] == ' ') text[1] = mark;
        screen_.print_text(text);
        ++cell_;
    }

private:
    Screen& screen_;
    int cell_;
};

}  // namespace

// The month has to match the rule in force: October 1582 is an ordinary month under the 1752 rule,
// and no month applies under the Julian-only one.
ReformMonth reform_month(int month, int year, CalendarRule rule) {
    if (rule == CalendarRule::gregorian_from_1582 && year == 1582 && month == 10)
        return {true, 4, 15, "Introduction of Gregorian Calendar"};
    if (rule == CalendarRule::gregorian_from_1752 && year == 1752 && month == 9)
        return {true, 2, 14, "GB/US Introduction of Gregorian Calendar"};
    return {};
}

MonthEvents page_month_events(const CalendarPageRequest& page) {
    const CalendarRule rule = calendar_rule_from_flag(page.calendar_flag);
    MonthEvents events = month_events(page.month, page.year, rule, page.greeting_day, page.greeting_month,
                                      page.view != calendar_list_view, page.sun_longitude);
    // Daylight days supplied with the request replace those that month_events worked out.
    if (page.daylight_days) events.daylight = *page.daylight_days;
    // An offset that can vary with the instant takes precedence over the fixed one, and phases are
    // added only when the request asks for them.
    if (page.moon_phases && page.zone_offset_at) add_moon_phases(events, page.month, page.year, rule, page.zone_offset_at);
    else if (page.moon_phases) add_moon_phases(events, page.month, page.year, rule, page.zone_offset_seconds);
    return events;
}

std::vector<ListedEvent> listed_events(const CalendarPageRequest& page, const MonthEvents& events) {
    const CalendarRule rule = calendar_rule_from_flag(page.calendar_flag);
    std::vector<ListedEvent> listed;
    // The weekday formula below needs an unbroken run of days, which a reform month does not have.
    if (reform_month(page.month, page.year, rule).applies) return listed;
    const MonthShape shape = month_shape(page.month, page.year, rule);
    for (int d = 1; d <= shape.days; ++d) {
        // Steps the weekday on from the first day: with a first weekday of 7, day 2 gives (6 + 1)
        // % 7 + 1 = 1, Sunday.
        const DayOfMonth day{d, page.month, page.year, (shape.first_weekday - 1 + d - 1) % 7 + 1};
        int day_colour = colour::yellow;
        for (CalendarEvent& event : events_of_day(day, events)) {
            // An event marked keep_day_colour takes the colour of the event before it on the same
            // day, or yellow if it comes first, so the order of the day's events matters.
            if (event.colour != keep_day_colour) day_colour = event.colour;
            listed.push_back({d, day_colour, std::move(event)});
        }
    }
    return listed;
}

void draw_calendar_frame(Screen& screen) {
    draw_window(screen, colour::brown, " PERPETUAL CALENDAR   ◄►=Month   ↑↓=Year ");
}

std::string month_heading(int month, int year) {
    return std::string(month_entry(month).name) + " " + signed_year_text(year);
}

void draw_calendar_page(Screen& screen, const CalendarPageRequest& page) {
    const CalendarRule rule = calendar_rule_from_flag(page.calendar_flag);
    const int month = page.month, year = page.year;
    const bool grid = page.view != calendar_list_view;
    draw_caption(screen, month, year, page.calendar_flag);

    const MonthShape shape = month_shape(month, year, rule);
    screen.set_colours(colour::yellow, colour::brown);
    print_centred_at(screen, 5, month_heading(month, year));
    if (grid) {
        print_centred_at(screen, 7, "Su  Mo  Tu  We  Th  Fr  Sa");
        std::string rule_line;
        // The line character takes several bytes in UTF-8, so it is appended as a string; 26 of
        // them match the width of the weekday heading.
        for (int i = 0; i < 26; ++i) rule_line += "─";
        print_centred_at(screen, 8, rule_line);
    }
    // Compares month and year as well, so today's number does not blink in other months that are
    // paged through.
    const auto is_today = [&](int d) { return d == page.today_day && month == page.today_month && year == page.today_year; };
    const int today_colour = colour::bright_white + colour::blink;
    DayGrid cells(screen, shape.first_weekday);

    const ReformMonth reform = reform_month(month, year, rule);
    if (reform.applies) {
        for (int d = 1; d <= shape.days; ++d) {
            // Dropped days use up no cell, so in October 1582 the 15th stands directly after the
            // 4th and the weekdays run on unbroken.
            if (d > reform.last_julian_day && d < reform.first_gregorian_day) continue;
            const bool seam = d == reform.last_julian_day || d == reform.first_gregorian_day;
            if (grid) cells.place(d, is_today(d) ? today_colour : seam ? colour::light_cyan : colour::yellow);
        }
        screen.set_colours(colour::yellow, colour::brown);
        print_centred_at(screen, event_row, reform.caption);
        return;
    }

    const MonthEvents events = page_month_events(page);
    const std::vector<ListedEvent> listed = listed_events(page, events);
    const auto mark_of = [&](int d) {
        // The first phase found for a day supplies its mark; a zero character tells DayGrid to
        // place none.
        for (const MoonPhaseOfMonth& phase : events.moon_phases)
            if (phase.day == d) return moon_phase_mark(phase.phase);
        return '\0';
    };
    int list_row = 7;
    // Shared by all days and never reset, which works because listed_events returns its entries in
    // ascending day order.
    std::size_t next = 0;
    for (int d = 1; d <= shape.days; ++d) {
        int day_colour = colour::yellow;
        for (; next < listed.size() && listed[next].day == d; ++next) {
            const ListedEvent& found = listed[next];
            day_colour = found.day_colour;
            if (!grid) {
                // Rows 7 to 15 hold nine events. Further ones are still stepped over, so that
                // `next` keeps pace with the days.
                if (list_row > event_row) continue;  // the window ends there
                screen.set_colours(day_colour, colour::brown);
                screen.move_cursor(list_row++, 4);
                screen.print_text(format_picture("##   ", d) + found.event.text);
            } else if (is_today(d)) {
                // In the grid only today's events are spelled out, all on the same line, so the
                // last one listed remains. Green takes over from cyan in November and December.
                screen.set_colours((month >= 11 ? colour::light_green : colour::light_cyan) + colour::blink,
                                   colour::brown);
                print_event_line(screen, found.event.text);
            }
        }
        // Placed after the day's events, because the last of them decides the colour; today's own
        // colour overrides it.
        if (grid) cells.place(d, is_today(d) ? today_colour : day_colour, mark_of(d));
    }
}

}  // namespace korvalis
