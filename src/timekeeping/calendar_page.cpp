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
constexpr int event_row = 15;

struct ReformMonth {
    bool applies = false;
    int last_julian_day = 0, first_gregorian_day = 0;
    const char* caption = "";
};

ReformMonth reform_month(int month, int year, CalendarRule rule) {
    if (rule == CalendarRule::gregorian_from_1582 && year == 1582 && month == 10)
        return {true, 4, 15, "Introduction of Gregorian Calendar"};
    if (rule == CalendarRule::gregorian_from_1752 && year == 1752 && month == 9)
        return {true, 2, 14, "GB/US Introduction of Gregorian Calendar"};
    return {};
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
    if (year < -46) print_centred_at(screen, 4, "[JULIAN PROLEPTIC CALENDAR]");
    if (calendar_flag == 0 && month_after_october_1582(month, year)) print_centred_at(screen, 4, "[JULIAN CALENDAR]");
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
        screen_.move_cursor(grid_row + cell_ / 7, grid_column + 4 * (cell_ % 7));
        char text[16];
        std::snprintf(text, sizeof text, "%4d", day);
        if (mark != 0 && text[1] == ' ') text[1] = mark;
        screen_.print_text(text);
        ++cell_;
    }

private:
    Screen& screen_;
    int cell_;
};

}  // namespace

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

    const int first_weekday = day_of_week(julian_date_from_calendar(1, month, year, rule), 0).number;
    const int days = month_entry(month).days + (month == 2 ? is_leap_year(year, rule) : 0);
    screen.set_colours(colour::yellow, colour::brown);
    print_centred_at(screen, 5, month_heading(month, year));
    if (grid) {
        print_centred_at(screen, 7, "Su  Mo  Tu  We  Th  Fr  Sa");
        std::string rule_line;
        for (int i = 0; i < 26; ++i) rule_line += "─";
        print_centred_at(screen, 8, rule_line);
    }
    const auto is_today = [&](int d) { return d == page.today_day && month == page.today_month && year == page.today_year; };
    const int today_colour = colour::bright_white + colour::blink;
    DayGrid cells(screen, first_weekday);

    const ReformMonth reform = reform_month(month, year, rule);
    if (reform.applies) {
        for (int d = 1; d <= days; ++d) {
            if (d > reform.last_julian_day && d < reform.first_gregorian_day) continue;
            const bool seam = d == reform.last_julian_day || d == reform.first_gregorian_day;
            if (grid) cells.place(d, is_today(d) ? today_colour : seam ? colour::light_cyan : colour::yellow);
        }
        screen.set_colours(colour::yellow, colour::brown);
        print_centred_at(screen, event_row, reform.caption);
        return;
    }

    MonthEvents events = month_events(month, year, rule, page.greeting_day, page.greeting_month, grid);
    if (page.daylight_days) events.daylight = *page.daylight_days;
    if (page.moon_phases && page.zone_offset_at) add_moon_phases(events, month, year, rule, page.zone_offset_at);
    else if (page.moon_phases) add_moon_phases(events, month, year, rule, page.zone_offset_seconds);
    const auto mark_of = [&](int d) {
        for (const MoonPhaseOfMonth& phase : events.moon_phases)
            if (phase.day == d) return moon_phase_mark(phase.phase);
        return '\0';
    };
    int list_row = 7;
    for (int d = 1; d <= days; ++d) {
        const DayOfMonth day{d, month, year, (first_weekday - 1 + d - 1) % 7 + 1};
        int day_colour = colour::yellow;
        for (const CalendarEvent& event : events_of_day(day, events)) {
            if (event.colour != keep_day_colour) day_colour = event.colour;
            if (!grid) {
                if (list_row > event_row) continue;  // the window ends there
                screen.set_colours(day_colour, colour::brown);
                screen.move_cursor(list_row++, 4);
                screen.print_text(format_picture("##   ", d) + event.text);
            } else if (is_today(d)) {
                screen.set_colours((month >= 11 ? colour::light_green : colour::light_cyan) + colour::blink,
                                   colour::brown);
                print_event_line(screen, event.text);
            }
        }
        if (grid) cells.place(d, is_today(d) ? today_colour : day_colour, mark_of(d));
    }
}

}  // namespace korvalis
