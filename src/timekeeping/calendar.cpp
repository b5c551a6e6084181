/*
 * Turns calendar dates into Julian Dates and back by plain arithmetic that keeps no state between
 * calls. Historical years, which have no year 0, are shifted to astronomical ones on the way in
 * and shifted back on the way out. Both directions ask the rule whether the Gregorian century
 * terms apply. The season search starts from a polynomial estimate, refines it against the Sun's
 * longitude, and then uses the conversion back to a date for its text.
 */
#include "timekeeping/calendar.h"

#include <algorithm>
#include <cmath>

#include "astro/sun_of_date.h"
#include "console/text_forms.h"
#include "timekeeping/delta_t.h"

namespace korvalis {
namespace {

constexpr double radians_per_degree = 0.017453292519943278;
constexpr double seconds_per_day = 86400.0;

// The days a reform drops count as Gregorian: under the 1582 rule October 4 is still Julian and
// October 5 already is not.
bool gregorian_date(int astronomical_year, int month, int day, CalendarRule rule) {
    const int y = astronomical_year;
    switch (rule) {
        case CalendarRule::gregorian_from_1582:
            return y > 1582 || (y == 1582 && month > 10) || (y == 1582 && month == 10 && day > 4);
        case CalendarRule::gregorian_from_1752:
            return y > 1752 || (y == 1752 && month > 9) || (y == 1752 && month == 9 && day > 2);
        case CalendarRule::julian_only:
            break;
    }
    return false;
}

bool gregorian_jd(double jd, CalendarRule rule) {
    return (rule == CalendarRule::gregorian_from_1582 && jd >= first_gregorian_jd_1582) ||
           (rule == CalendarRule::gregorian_from_1752 && jd >= first_gregorian_jd_1752);
}

// The first estimate of each event (mean instant), by the polynomials in the year.
double mean_season_instant(SeasonEvent kind, double year) {
    // Only the square and cubic terms take thousands of years; the linear term takes the plain
    // year. For 2000, y is 2 and the last two March terms add about 0.272 and take off about 0.022
    // days.
    const double y = year / 1000;
    const double y2 = y * y, y3 = y2 * y;
    switch (kind) {
        case SeasonEvent::march_equinox: return 1721139.2855 + 365.2421376 * year + 0.067919 * y2 - 0.0027879 * y3;
        case SeasonEvent::june_solstice: return 1721233.2846 + 365.2417284 * year - 0.053018 * y2 + 0.009332 * y3;
        case SeasonEvent::september_equinox: return 1721325.6978 + 365.2425055 * year - 0.126689 * y2 + 0.0019401 * y3;
        case SeasonEvent::december_solstice: return 1721414.392 + 365.2428898 * year - 0.010965 * y2 - 0.0084885 * y3;
    }
    return 0;
}

}  // namespace

CalendarRule calendar_rule_from_flag(int flag) {
    if (flag == 0) return CalendarRule::julian_only;
    if (flag == 2) return CalendarRule::gregorian_from_1752;
    return CalendarRule::gregorian_from_1582;
}

double julian_date_from_calendar(int day, int month, int year, CalendarRule rule) {
    // Closes the gap at the missing year 0: -1 becomes 0 and -5 becomes -4, so leap years are
    // multiples of four on both sides.
    const double y = year < 0 ? year + 1 : year;
    const double m = month;
    const double a = std::floor(7 * (y + std::floor((m + 9) / 12)) / 4);
    double g = 0;
    if (gregorian_date(static_cast<int>(y), month, day, rule)) {
        // January and February belong to the year before when centuries are counted: for January
        // 2000 s is -1 and 8/7 floors to 1, so b is 1999 and its century 19.
        const double s = m > 9 ? 1 : m < 9 ? -1 : 0;
        const double b = std::floor(y + s * std::floor(std::fabs(m - 9) / 7));
        g = 2 - std::floor(0.75 * std::floor(b / 100) + 0.75);
    }
    return 367 * y - a + std::floor(275 * m / 9) + day + g + 1721026.5;
}

CalendarDate calendar_from_julian_date(double jd, CalendarRule rule) {
    // Julian Dates change at noon, so half a day is added to count from midnight and a full day is
    // carried into z. For 2451544.5 f first comes to 1.0, which leaves f at 0 and z at 2451545.
    double z = std::trunc(jd);
    double f = jd - z + 0.5;
    if (f >= 1) {
        f -= 1;
        z += 1;
    }
    double a = z;
    if (gregorian_jd(jd, rule)) {
        const double alpha = std::floor(z / 36524.25 - 51.12264);
        // Puts back the century leap days that the Gregorian calendar omits, so the steps below
        // can count in Julian years: z 2451545 gives alpha 15 and a 2451558.
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::floor(b / 365.25 - 0.3343);
    const double dd = std::floor(c * 365.25);
    // Months run from March (e = 4) to February (e = 15), which puts the leap day last. Continuing
    // the example, c is 6715, b - dd is 429 and e is 14, giving day 429 - 428 = 1, month 1, year
    // 2000.
    const double e = std::floor((b - dd) / 30.61);

    CalendarDate date;
    date.day = static_cast<int>(b - dd - std::floor(e * 30.61));
    date.month = static_cast<int>(e <= 13 ? e - 1 : e - 13);
    date.year = static_cast<int>(date.month > 2 ? c - 4716 : c - 4715);
    if (date.year <= 0) date.year -= 1;
    date.day_fraction = f;
    date.text = date_text(date.day, date.month, date.year);
    return date;
}

int is_leap_year(int year, CalendarRule rule) {
    const int y = year <= 0 ? year + 1 : year;
    bool leap = y % 4 == 0;
    const int reform_year = rule == CalendarRule::gregorian_from_1582 ? 1582
                            : rule == CalendarRule::gregorian_from_1752 ? 1752
                                                                       : 0;
    // Century years up to the reform keep their Julian leap day: 1700 is a leap year under the
    // 1752 rule but not under the 1582 one.
    if (reform_year != 0 && y % 100 == 0 && y > reform_year) leap = y % 400 == 0;
    return leap ? 1 : 0;
}

Weekday day_of_week(double jd, long seconds) {
    // Adding 1.5 makes whole weeks start at Sunday 0h: 2451544.5 becomes 2451546, which leaves 6
    // after division by seven, hence number 7, Saturday.
    const double a = (static_cast<double>(seconds) / seconds_per_day + jd + 1.5) / 7;
    // Half a second keeps a value a hair below a whole day on the right side.
    const int number = static_cast<int>(std::floor((a - std::floor(a)) * 7 + 5.787e-6)) + 1;
    return {number, weekday_name(number)};
}

QuotientRemainder quotient_remainder(int a, int b) {
    const int quotient = a / b;
    return {quotient, a - b * quotient};
}

// For 2000, h is 29, l is 3 and m is 0; 146 divided by 31 then gives month 4 and remainder 22, so
// April 23.
MonthDay easter_sunday(int year) {
    const auto [b, c] = quotient_remainder(year, 100);
    const int a = quotient_remainder(year, 19).remainder;
    const auto [d, e] = quotient_remainder(b, 4);
    const int f = quotient_remainder(b + 8, 25).quotient;
    const int g = quotient_remainder(b - f + 1, 3).quotient;
    const int h = quotient_remainder(19 * a + b - d - g + 15, 30).remainder;
    const auto [i, k] = quotient_remainder(c, 4);
    const int l = quotient_remainder(32 + 2 * e + 2 * i - h - k, 7).remainder;
    const int m = quotient_remainder(a + 11 * h + 22 * l, 451).quotient;
    const auto [month, day_less_one] = quotient_remainder(h + l - 7 * m + 114, 31);
    return {month, day_less_one + 1};
}

SeasonInstant equinox_or_solstice(SeasonEvent kind, int year, CalendarRule rule, const SunLongitudeAt& sun_longitude) {
    // Events 1 to 4 stand at longitudes 0, 90, 180 and 270 degrees.
    const double target = (static_cast<int>(kind) - 1) * 90.0;
    // The polynomials count years astronomically; the page's -44 (45 BC in
    // those terms) would otherwise show the seasons of the year before.
    double jd = mean_season_instant(kind, year < 0 ? year + 1 : year);
    // Newton steps on the apparent longitude (58 days per radian is about the
    // inverse of the Sun's motion); they settle in a few steps, the bound
    // only guards against a theory that would not.
    constexpr int most_steps = 50;
    constexpr double settled_days = 0.000001;
    for (int step = 0; step < most_steps; ++step) {
        const double t1900 = (jd - 2451545) / 36525 + 1;
        const double lambda = sun_longitude ? sun_longitude(jd) : sun_of_date(t1900).apparent_longitude;
        // The sine ignores full turns, which matters at the March equinox: target 0 with lambda
        // 359 gives a step of about +1.01 days instead of one of most of a year.
        const double correction = 58 * std::sin((target - lambda) * radians_per_degree);
        jd += correction;
        if (std::fabs(correction) < settled_days) break;
    }
    // The search runs in dynamical time; the calendar shows UT.
    SeasonInstant instant;
    instant.jd_ut = jd - delta_t_seconds(jd, rule) / seconds_per_day;
    instant.shown = date_and_minute_of(instant.jd_ut, 0.5, rule);
    instant.day = instant.shown.date.day;
    instant.text = instant.shown.date.text + " " + minute_of_day_text(instant.shown.minutes) + " UT";
    return instant;
}

DateAndMinute date_and_minute_of(double jd, double added_seconds, CalendarRule rule) {
    constexpr int minutes_per_day = 1440;
    DateAndMinute shown;
    shown.date = calendar_from_julian_date(jd + added_seconds / seconds_per_day, rule);
    // A fraction just below 1 can round up to 1440 in the product; the limit keeps the text from
    // reading 24:00.
    shown.minutes = std::min(static_cast<int>(std::floor(shown.date.day_fraction * minutes_per_day)), minutes_per_day - 1);
    return shown;
}

std::string minute_of_day_text(int minutes) { return two_digits(minutes / 60) + ":" + two_digits(minutes % 60); }

}  // namespace korvalis
