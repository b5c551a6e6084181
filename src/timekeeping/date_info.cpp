/*
 * Fills a window with one instant written in several day counts and calendar forms. The frame
 * function draws the window, the captions and the fixed notes; the values function then prints the
 * numbers beside them, so the frame has to come first. The day of the year, the week code and the
 * NORAD epoch are worked out here from Julian Dates, while the Julian and Besselian epochs and
 * Delta T arrive ready in the DateInfoInstant. The upper rows show UT, the rows from 13 down the
 * local date.
 */
#include "timekeeping/date_info.h"

#include <cmath>
#include <string>

#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "timekeeping/calendar.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;

double jd_of(int day, int month, int year, int calendar_flag) {
    return julian_date_from_calendar(day, month, year, calendar_rule_from_flag(calendar_flag));
}

// Whole days from "January 0" of the year: the day of the year.
int days_into_year(int day, int month, int year, int calendar_flag) {
    // Both Julian Dates are for 0h and end in .5, so truncation takes the same half off both and
    // the difference is whole: 1 for January 1, 366 for December 31 of a leap year.
    return static_cast<int>(std::trunc(jd_of(day, month, year, calendar_flag)) -
                            std::trunc(jd_of(0, 1, year, calendar_flag)));
}

void label(Screen& screen, int row, std::string_view text, std::string_view note) {
    screen.move_cursor(row, 3);
    screen.set_colours(colour::bright_white, colour::brown);
    screen.print(text);
    screen.set_colours(colour::white, colour::brown);
    screen.print(note);
}

void local_label(Screen& screen, int row, std::string_view text) {
    screen.move_cursor(row, 3);
    screen.set_colours(colour::light_green, colour::brown);
    screen.print("LOCAL");
    screen.set_colours(colour::bright_white, colour::brown);
    screen.print(text);
}

void print_at(Screen& screen, int row, int column, const std::string& cp437_text) {
    screen.move_cursor(row, column);
    screen.print_text(cp437_text);
}

// The year takes four places of the date text, from index 6 on, as in 01-01-2000. The drawing code
// puts the minus of a year before Christ in front itself.
std::string year_digits(int day, int month, int year) { return date_text(day, month, year).substr(6, 4); }

std::string month_abbreviation(int month) { return std::string(month_entry(month).name.substr(0, 3)); }

// The epoch is shown with five digits before the point. A # pads with blanks, so the smaller
// ranges write their leading zeros into the picture: 1001.5, noon of 1 January 2001, becomes
// 01001.500000.
std::string norad_text(double n) {
    if (n < 10) return format_picture("0000#.######", n);
    if (n < 100) return format_picture("000##.######", n);
    if (n < 1000) return format_picture("00###.######", n);
    if (n < 10000) return format_picture("0####.######", n);
    return format_picture("#####.######", n);
}

}  // namespace

int day_of_year(int day, int month, int year, int calendar_flag) {
    return days_into_year(day, month, year, calendar_flag);
}

int year_week_code(int ut_year, int local_day, int local_month, int local_year, int calendar_flag) {
    const int d = day_of_year(local_day, local_month, local_year, calendar_flag);
    // The weekday of December 31 before: 0 Saturday, 1 Sunday ... 6 Friday.
    const long s = (static_cast<long>(std::trunc(jd_of(0, 1, local_year, calendar_flag))) + 3) % 7;
    // Adding s extends the first week back to its Sunday, so week 1 holds January 1 and the next
    // Sunday starts week 2. For 3 January 1999, d is 3 and s is 5: 7 / 7 + 1 is week 2, and the
    // code is 9902.
    return (ut_year % 100) * 100 + static_cast<int>((d + s - 1) / 7) + 1;
}

double norad_epoch(int ut_day, int ut_month, int ut_year, double ut_seconds, int calendar_flag) {
    // The last two digits of the year come first, then three places for the day, then the fraction
    // of the day: noon on 1 January 1999 is 99001.5.
    return (ut_year % 100) * 1000.0 + days_into_year(ut_day, ut_month, ut_year, calendar_flag) +
           ut_seconds / seconds_per_day;
}

void draw_date_info_frame(Screen& screen, int calendar_flag, int ut_year) {
    draw_window(screen, colour::brown, " JULIAN DATE INFORMATION ");
    screen.move_cursor(4, 7);
    screen.set_colours(colour::yellow, colour::brown);
    // Flag 0 is captioned as the Julian calendar and flag 2 as the British and American one; other
    // values get the UTC caption.
    screen.print(calendar_flag == 0 ? "Julian " : calendar_flag == 2 ? "GB/US " : "UTC ");
    screen.print("Calendar Date:");
    label(screen, 5, " JD Julian Date ", "-4713 JAN  1.5");
    label(screen, 6, "MJD Julian Date  ", "1858 NOV 17.0");
    label(screen, 7, "DJD Julian Date  ", "1900 JAN  0.5");
    label(screen, 8, "TJD Julian Date  ", "1968 MAY 23.0");
    label(screen, 9, "JED Julian Ephemeris Date", "");
    label(screen, 10, " JE Julian Epoch    ", "365.25 days");
    label(screen, 11, " BE Besselian Epoch ", "365.2422 days");
    // This limit and the one for row 15 match the tests for 1950 and 1900 in
    // draw_date_info_values. They have to change together, or a caption would stand without its
    // number.
    if (ut_year > 1949) label(screen, 12, "DOY UTC Day-of-Year ", "NORAD Format");
    local_label(screen, 13, " Day-of-Year & Date:");
    local_label(screen, 14, " Day-of-Week & Day:");
    if (ut_year > 1899) local_label(screen, 15, " Year/Week Code:");
}

void draw_date_info_values(Screen& screen, const DateInfoInstant& t) {
    // The picture's own leading blank parts the month from the day.
    const std::string ut_date = year_digits(t.ut_day, t.ut_month, t.ut_year) + " " + month_abbreviation(t.ut_month) +
                                format_picture("###.######", t.ut_day + t.ut_seconds / seconds_per_day);
    if (t.ut_year > 0) {
        screen.set_colours(colour::bright_white, colour::brown);
        print_at(screen, 4, 32, ut_date);
    } else {
        screen.set_colours(colour::light_red, colour::brown);
        // The minus takes the column to the left, so the year and what follows keep the places
        // they have in a positive date.
        print_at(screen, 4, 31, "-" + ut_date);
    }

    screen.set_colours(colour::yellow, colour::brown);
    // Start columns and pictures together put the decimal points of rows 4 to 12 in column 43:
    // here column 35 plus eight digit places, for the Besselian epoch column 36 plus seven
    // characters.
    const char* julian_picture = "########.######";
    print_at(screen, 5, 35, format_picture(julian_picture, t.jd));
    print_at(screen, 6, 35, format_picture(julian_picture, t.jd - 2400000.5));
    print_at(screen, 7, 35, format_picture(julian_picture, t.jd - 2415020.0));
    print_at(screen, 8, 35, format_picture(julian_picture, t.jd - 2440000.5));
    // Delta T is in seconds and is turned into days before it is added: 86.4 s would add 0.001
    // day.
    print_at(screen, 9, 35, format_picture(julian_picture, t.jd + t.delta_t / seconds_per_day));
    // Below 1000 the picture has a fifth digit place, which gives room for the minus of an epoch
    // such as -4712. The letter moves one column left to make up for it, so both pictures are 15
    // characters wide.
    print_at(screen, 10, 35,
             format_picture(t.julian_epoch >= 1000 ? "   J####.######" : "  J#####.######", t.julian_epoch));
    print_at(screen, 11, 36,
             format_picture(t.besselian_epoch >= 1000 ? "  B####.######" : " B#####.######", t.besselian_epoch));
    if (t.ut_year >= 1950)
        print_at(screen, 12, 38, norad_text(norad_epoch(t.ut_day, t.ut_month, t.ut_year, t.ut_seconds, t.calendar_flag)));

    screen.set_colours(colour::light_green, colour::brown);
    // The local date can differ from the UT date in row 4, so the day number and the date beside
    // it are both taken from the local fields.
    const int d = day_of_year(t.local_day, t.local_month, t.local_year, t.calendar_flag);
    print_at(screen, 13, 32, format_picture("###", d));
    const std::string local_date = year_digits(t.local_day, t.local_month, t.local_year) + " " +
                                   month_abbreviation(t.local_month) + " " + two_digits(t.local_day);
    if (t.local_year > 0) {
        print_at(screen, 13, 39, local_date);
    } else {
        screen.set_colours(colour::light_red, colour::brown);
        print_at(screen, 13, 38, "-" + local_date);
        // Green is set again because the weekday and the week code below print in whatever colours
        // are left on the screen.
        screen.set_colours(colour::light_green, colour::brown);
    }
    const Weekday weekday = day_of_week(t.jd, t.zone_offset_seconds);
    // The picture takes ten characters and the weekday name nine, so the row ends in column 49,
    // level with the local date above it.
    print_at(screen, 14, 31, format_picture(" ###      ", weekday.number) + std::string(weekday.name));
    if (t.ut_year >= 1900)
        print_at(screen, 15, 31,
                 format_picture("####", year_week_code(t.ut_year, t.local_day, t.local_month, t.local_year,
                                                       t.calendar_flag)));
}

}  // namespace korvalis
