/*
 * Draws the alarm corner and the alarm entry screen, turns typed times into seconds of the day,
 * and shows the countdown. An alarm time carries no date: normalize_seconds wraps it into one day,
 * and draw_alarm_countdown counts to the next time the clock reaches it. Longer waits go straight
 * to draw_alarm_countdown_of_remaining. The countdown is printed inside the frame that
 * draw_alarm_area puts up, so that has to be drawn first.
 */
#include "timekeeping/alarm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "timekeeping/seconds_of_day.h"
#include "timekeeping/sky_alarm.h"

namespace korvalis {

namespace {

// Covers the inside of the alarm frame, row 24 from column 55 to 79, and one cell around it for
// the border.
void blank_alarm_rows(Screen& screen) {
    screen.set_colours(colour::bright_white, colour::black);
    for (int row = 23; row <= 25; ++row) {
        screen.move_cursor(row, 54);
        screen.print_spaces(27);
    }
}

void draw_entry_screen(Screen& screen, std::string_view alarm_text) {
    draw_window(screen, colour::cyan, " Set ALARM TIME or INTERVAL TIMER ");
    // Row 0 means "go on at the cursor": the column is ignored, and a line can change colour
    // midway.
    const auto at = [&](int row, int column, int fg, std::string_view text) {
        if (row > 0) screen.move_cursor(row, column);
        screen.set_colours(fg, colour::cyan);
        screen.print(text);
    };
    at(5, 3, colour::yellow, "Formats:  ");
    at(0, 0, colour::bright_white, "HH:MM:SS   HH:MM.MM   HH.HHHH");
    at(6, 13, colour::bright_white, "HH:MM:SSu  HH:MM.MMu  HH.HHHHu");
    at(7, 3, colour::yellow, "Alarm may be set up to 23 hours in advance.");
    at(8, 3, colour::yellow, "If the Interval Timer is OFF, it will start");
    at(9, 3, colour::yellow, "at selected alarm time. Add U for UT TIME.");
    at(10, 3, colour::yellow, "Add T to set INTERVAL TIMER ");
    at(0, 0, colour::bright_white, "local ");
    at(0, 0, colour::yellow, "start time.");
    if (!alarm_text.empty()) {
        at(11, 3, colour::yellow, "Press RETURN to disable the ALARM now set");
        at(12, 3, colour::yellow, "for: " + std::string(alarm_text) + ".");
    }
    // Sky events, typed by code with an optional offset in minutes.
    const auto codes_of = [](auto belongs) {
        std::string codes;
        for (const SkyEventInfo& info : sky_events)
            if (belongs(info.event)) codes += std::string(info.code) + " ";
        return codes;
    };
    at(4, 3, colour::yellow, "Sky events take minutes: ");
    at(0, 0, colour::bright_white, "NTM-30 SS+15");
    at(13, 3, colour::yellow, "Sun: ");
    // The Sun's list is what remains: an event that belongs to neither the Target nor the Moon
    // appears here.
    at(0, 0, colour::bright_white,
       codes_of([](SkyEvent e) { return !is_target_event(e) && !is_moon_event(e); }));
    at(15, 3, colour::yellow, "Target: ");
    at(0, 0, colour::bright_white, codes_of(is_target_event));
    at(0, 0, colour::yellow, " Moon: ");
    at(0, 0, colour::bright_white, codes_of(is_moon_event));
}

}  // namespace

// `alarm_text` belongs to the caller and is also an output: a mode other than the two named ones
// empties it along with the screen area.
void draw_alarm_area(Screen& screen, int mode, std::string& alarm_text, std::string_view title) {
    switch (mode) {
        case alarm_area_shown:
            draw_frame(screen, 24, 55, 24, 79, FrameStyle::single, colour::bright_white, colour::red, title);
            screen.move_cursor(24, 57);
            screen.print_text(alarm_text);
            return;
        case alarm_area_entry:
            draw_entry_screen(screen, alarm_text);
            blank_alarm_rows(screen);
            return;
        default:
            alarm_text.clear();
            blank_alarm_rows(screen);
            return;
    }
}

// The zone offset is added to UT to give local time. With an offset of -18000, 01:00 UT is 3600 -
// 18000 = -14400, which wraps to 72000, or 20:00. A kind other than time_ut is taken as local.
double alarm_seconds_of_entry(int kind, double hours, long zone_offset_seconds) {
    if (kind == time_ut) return normalize_seconds(std::floor(hours * 3600.0 + static_cast<double>(zone_offset_seconds)));
    // Wrapped too, so that "25:00" rings at the 01:00:00 it shows.
    return normalize_seconds(std::floor(hours * 3600.0 + 0.5));
}

TimerStart timer_start_of_entry(double hours, long day_number, double clock_seconds,
                                double clock_minus_local_seconds) {
    TimerStart start{normalize_seconds(std::floor(hours * 3600.0 + 0.5) + clock_minus_local_seconds),
                     static_cast<double>(day_number)};
    // A start later than the clock must have been yesterday. With no clock difference, 23:00 typed
    // at 01:00 gives 82800 > 3600, so the day drops by one and the timer has already run two
    // hours.
    if (start.start_seconds > clock_seconds) start.start_day -= 1.0;
    return start;
}

std::string alarm_countdown_text(double remaining_seconds) {
    const double r = std::max(remaining_seconds, 0.0);
    if (r < 86400.0) return time_of_day_text(r, 0, 1, "0");
    const long whole = static_cast<long>(r);
    const long days = whole / 86400, hours = (whole % 86400) / 3600, minutes = (whole % 3600) / 60;
    char text[32];
    // Both forms fill nine characters: 90000 seconds give " 1d 01:00", and from 100 days on the
    // minutes give way to the third digit.
    if (days < 100) std::snprintf(text, sizeof text, "%2ldd %02ld:%02ld", days, hours, minutes);
    else std::snprintf(text, sizeof text, "%3ldd %02ldh ", days, hours);
    return text;
}

std::string draw_alarm_countdown(Screen& screen, double alarm_seconds, double now) {
    // Wrapping carries the count across midnight: for an alarm at 00:10 seen from 23:50, 600 -
    // 85800 - 0.5 becomes 1199.5 seconds.
    return draw_alarm_countdown_of_remaining(screen, normalize_seconds(alarm_seconds - now - 0.5));
}

std::string draw_alarm_countdown_of_remaining(Screen& screen, double r) {
    const std::string text = alarm_countdown_text(r);
    // The limits are strict, so exactly 10 seconds left already blinks.
    const int fg = r > 3600.0  ? colour::white
                   : r > 300.0 ? colour::bright_white
                   : r > 10.0  ? colour::yellow
                               : colour::yellow + colour::blink;
    screen.set_colours(fg, colour::red);
    screen.move_cursor(24, 70);
    screen.print_text(text);
    // A day count left behind by a longer text would stay in the last column.
    if (text.size() < 9) screen.print_spaces(9 - static_cast<int>(text.size()));
    return text;
}

}  // namespace korvalis
