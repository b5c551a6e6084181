/*
 * Shows the interval timer as a text line on row 24, redrawn on each call, and as a big day count
 * and clock in display mode 11 only. draw_interval_timer splits the total into days and a rest,
 * and both displays share the same formatted rest. The caller must keep last_hundreds_digit from
 * pass to pass, since the big display decides from it when to blank old digits.
 */
#include "timekeeping/interval_timer_display.h"

#include <cmath>

#include "console/big_digits.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"

namespace korvalis {

namespace {

constexpr int interval_timer_mode = 11;

void draw_big_days(Screen& screen, const TimerReading& timer, long days, const std::string& rest_text,
                   int& last_hundreds_digit) {
    const int hundreds = static_cast<int>(days / 100);
    const int tens = static_cast<int>((days % 100) / 10);
    const int units = static_cast<int>(days % 10);
    screen.set_colours(colour::yellow, colour::blue);
    const auto clear_days = [&] {
        for (int row = 5; row <= 11; ++row) {
            screen.move_cursor(row, 14);
            screen.print_spaces(30);
        }
    };
    // The sign comes from the total, not the day count: -5 s is day 0 but still gets the minus.
    if (timer.total_seconds >= 0) {
        // The digits start at column 16 with a hundreds digit and at 19 without, so a change of
        // that digit blanks the area first. After a negative total the stored -1 matches no digit,
        // which removes the minus.
        if (hundreds != last_hundreds_digit) clear_days();
        if (hundreds != 0) {
            screen.move_cursor(5, 16);
            draw_glyph(screen, hundreds);
        } else {
            screen.move_cursor(5, 19);
        }
        last_hundreds_digit = hundreds;
    } else {
        if (last_hundreds_digit != -1) clear_days();  // no digit of a positive count stays beside the minus
        screen.move_cursor(5, 14);
        draw_glyph(screen, glyph::minus);
        screen.move_cursor(5, 19);
        last_hundreds_digit = -1;
    }
    draw_glyph(screen, tens);
    draw_glyph(screen, units);
    screen.move_cursor(7, hundreds == 0 ? 33 : 36);
    screen.print("DAYS");
    screen.move_cursor(10, 5);
    draw_big_time(screen, rest_text);
    screen.move_cursor(12, 46);
    screen.print("HMS");
    screen.move_cursor(15, 17);
    if (timer.running) {
        // Sixteen blanks are exactly the length of the holding text, so they wipe it once the
        // timer runs.
        screen.print_spaces(16);
    } else {
        screen.set_colours(colour::light_red + colour::blink, colour::blue);
        screen.print("TIMER IS HOLDING");
    }
}

}  // namespace

void draw_interval_timer_field(Screen& screen) {
    draw_frame(screen, 24, 34, 24, 49, FrameStyle::single, colour::bright_white, colour::blue, " INT TIMER ");
}

std::string timer_day_field(long d) {
    if (d >= 0 && d <= 9) return format_picture("  0#  ", static_cast<double>(d));
    if (d >= -98 && d <= 999) return format_picture("####  ", static_cast<double>(d));
    if (d >= -998 && d <= 9999) return format_picture(" ####  ", static_cast<double>(d));
    return std::string(6, ' ');
}

void draw_interval_timer(Screen& screen, int display_mode, const TimerReading& timer, int& last_hundreds_digit) {
    const double a = std::fabs(timer.total_seconds);
    // The added half second turns the day over early: 86399.6 s gives day 1 and a rest of -0.4 s.
    const long days = static_cast<long>(std::floor((a + 0.5) / 86400.0));
    const double rest = a - 86400.0 * static_cast<double>(days);
    const std::string rest_text = time_of_day_text(rest, 0, 1, "0");
    const long signed_days = timer.total_seconds < 0 ? -days : days;

    screen.set_colours(timer.running ? colour::yellow : colour::white, colour::blue);
    screen.move_cursor(24, 34);
    screen.print_text(timer_day_field(signed_days) + rest_text + " ");

    // Below zero the big display has places for only two digits after the minus, hence -99 as the
    // limit there against 999 above. draw_big_days relies on this check, as it would leave out a
    // negative hundreds digit.
    if (display_mode == interval_timer_mode && signed_days <= 999 && (timer.total_seconds >= 0 || signed_days >= -99))
        draw_big_days(screen, timer, days, rest_text, last_hundreds_digit);
}

}  // namespace korvalis
