/*
 * Asks for a time and then a date in one window and applies each to the caller's instant as soon
 * as it is typed. The order matters: the date help follows the flags as they stand after the time,
 * and the date prompt is given the updated Julian Date. The setting is const, but it holds
 * references, so the instant and flags do change.
 */
#include "timekeeping/set_time_and_date.h"

#include <string>

#include "astro/angles.h"
#include "console/caution_box.h"
#include "console/frames.h"
#include "timekeeping/date_entry.h"
#include "timekeeping/time_entry.h"

namespace korvalis {

namespace {

// Code-page-437 character 16, the right-pointing triangle of the hints.
constexpr std::string_view pointer = "\x10";

void at(Screen& screen, int row, int column, int foreground, std::string_view cp437_text) {
    screen.set_colours(foreground, colour::cyan);
    screen.move_cursor(row, column);
    screen.print_text(cp437_text);
}

void draw_common_lines(Screen& screen) {
    draw_window(screen, colour::cyan, " SET LOCAL/UTC TIME AND DATE ");
    at(screen, 4, 3, colour::yellow, "[Clocks OFF when not system time and date]");
}

}  // namespace

// The first line has 33 characters besides the abbreviation and starts at column 3, so an
// abbreviation of up to 14 characters fits before the window's right edge at column 49.
void draw_time_help(Screen& screen, std::string_view local_zone_abbreviation) {
    draw_common_lines(screen);
    at(screen, 5, 3, colour::bright_white, "You may enter " + std::string(local_zone_abbreviation) + " or UT or TDT time.");
    at(screen, 6, 3, colour::bright_white, "Square brackets [...] indicate optional items.");
    at(screen, 7, 3, colour::yellow, "Formats:  HH:MM:SS[.SS] [U|T]");
    at(screen, 8, 13, colour::yellow, "HH:MM[.MMMM]  [U|T]");
    at(screen, 9, 13, colour::yellow, "HH[.HHHHHH]   [U|T]");
    at(screen, 10, 3, colour::bright_white, std::string(pointer) + " Add 'U' for UT TIME.");
    at(screen, 11, 3, colour::bright_white, std::string(pointer) + " Add 'T' or 'E' for TDT/ET TIME.");
    at(screen, 12, 3, colour::yellow, "The TIME input will be ignored unless the DATE");
    at(screen, 13, 3, colour::yellow, "is input in the format DD,MM,YYYY[U|T]. Press ");
    at(screen, 14, 3, colour::yellow, "RETURN if you will use another date format.   ");
}

void draw_date_help(Screen& screen, bool time_entered_as_ut) {
    draw_common_lines(screen);
    // An 11-character label and these 14 blanks put the format at column 28, in line with the rows
    // below; the 22-character local format then ends exactly at column 49.
    const std::string blanks(14, ' ');
    at(screen, 5, 3, colour::bright_white, "Square brackets [...] indicate optional items.");
    if (!time_entered_as_ut) {
        at(screen, 6, 3, colour::bright_white, "Local Date:" + blanks + "dd[.ddd],mm,yyyy [U|T]");
        at(screen, 7, 5, colour::yellow, std::string(pointer) + " Add 'U' for UT date. [.ddd] forces UT date.");
        at(screen, 8, 5, colour::yellow, std::string(pointer) + " Add 'T' or 'E' for TDT/ET date.");
    } else {
        at(screen, 8, 3, colour::bright_white, "UTC   Date:" + blanks + "dd[.ddd],mm,yyyy ");
    }
    at(screen, 9, 3, colour::bright_white, "JD/DJD/MJD/TJD/GSD Date: XXXddddddd.dddddd");
    at(screen, 10, 3, colour::bright_white, "Julian/Besselian Epoch:  Xyyyy.yyyyyy");
    at(screen, 11, 3, colour::bright_white, "Current JD \xf1 nnn days:   \xf1nnn");
    // Byte f1 is the plus-minus sign in code page 437. The escape would swallow a following hex
    // digit, so only a character such as n or a blank may come next.
    at(screen, 12, 3, colour::bright_white, "Current JD @ 0h UT:      #");
    at(screen, 13, 3, colour::bright_white, "Current Day-of-Year:     Dnnn[.nnn][:hh[:mm]]");
}

bool set_time_and_date(Console& console, const TimeAndDateSetting& setting) {
    Screen& screen = console.screen();
    draw_time_help(screen, setting.local_zone_abbreviation);
    screen.move_cursor(15, 3);
    const TimeEntry time =
        enter_time(console, "Enter TIME (RETURN to skip):  ", colour::bright_white, colour::yellow, colour::cyan);
    // RETURN alone also gives 0 hours, so the kind, not the value, tells a skipped time from
    // midnight. Typed hours can exceed a day (25:30 is 25.5), hence the normalising.
    apply_entered_time(setting.instant, setting.flags, time.kind, normalize_hours(time.hours),
                       setting.zone_offset_seconds, setting.rule);

    draw_date_help(screen, setting.flags.time_entered_as_ut);
    screen.move_cursor(15, 3);
    const DateEntry date = enter_date(console, "Enter DATE (RETURN to skip):  ", colour::bright_white, colour::yellow,
                                      colour::cyan, setting.instant.utc_jd, setting.rule);
    // The date is applied once, before the first box appears; the loop only shows the cautions
    // that came back.
    for (int caution : apply_entered_date(setting.instant, setting.flags, date.kind, date.value,
                                          setting.zone_offset_seconds, setting.rule)) {
        show_caution(console, caution);
    }
    return setting.flags.instant_entered;
}

}  // namespace korvalis
