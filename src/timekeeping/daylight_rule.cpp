/*
 * Finds the two days of a year on which United States clocks change and tests a local date and
 * time against them. The change days come from the weekday of a month's first day, under the rule
 * that fits the year. The test decides by month and day where it can and reads the time only on a
 * change day.
 */
#include "timekeeping/daylight_rule.h"

#include "timekeeping/calendar.h"

namespace korvalis {
namespace {

constexpr int last_year_of_april_rule = 2006;
constexpr double two_hours = 7200.0;
constexpr double one_hour = 3600.0;

// Weekday (1 Sunday ... 7 Saturday) of a day of the Gregorian calendar; the
// rule belongs to the present day, so no calendar reform comes into it.
int weekday_of(int day, int month, int year) {
    return day_of_week(julian_date_from_calendar(day, month, year, CalendarRule::gregorian_from_1582), 0).number;
}

int first_sunday(int month, int year) {
    const int w = weekday_of(1, month, year);
    // A Saturday 1st, 7, gives the 2nd.
    return w == 1 ? 1 : 9 - w;
}

int last_sunday_of_october(int year) {
    int w = weekday_of(1, 10, year);
    if (w < 6) w += 7;
    // The 1st counts as weekday 6 to 12 here, so the result lands in 25 to 31: a Thursday 1st, 5,
    // becomes 12 and gives the 25th.
    return 37 - w;
}

}  // namespace

DaylightChangeDays daylight_change_days(int year) {
    if (year <= last_year_of_april_rule) return {4, first_sunday(4, year), 10, last_sunday_of_october(year)};
    return {3, first_sunday(3, year) + 7, 11, first_sunday(11, year)};
}

int daylight_by_rule(int day, int month, int year, double local_seconds, int daylight_flag) {
    const DaylightChangeDays change = daylight_change_days(year);
    if (month > change.begin_month && month < change.end_month) return 1;
    if (month == change.begin_month) {
        if (day != change.begin_day) return day > change.begin_day ? 1 : 0;
        return local_seconds >= two_hours ? 1 : 0;
    }
    if (month == change.end_month) {
        if (day != change.end_day) return day > change.end_day ? 0 : 1;
        const bool ended = (local_seconds >= two_hours && daylight_flag == 1) ||
                           (local_seconds >= one_hour && daylight_flag == 0);
        return ended ? 0 : 1;
    }
    return 0;
}

}  // namespace korvalis
