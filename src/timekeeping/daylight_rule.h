#pragma once
// The United States daylight saving time rule: the change days of a year and
// whether daylight time is in force at a local date and time.
namespace korvalis {

// The two change days of a year: daylight time begins at 2h local standard
// time on `begins` and ends at 2h local daylight time on `ends`.
// Up to 2006: first Sunday of April to last Sunday of October.
// From 2007: second Sunday of March to first Sunday of November.
struct DaylightChangeDays {
    int begin_month = 4, begin_day = 1;
    int end_month = 10, end_day = 31;
};
DaylightChangeDays daylight_change_days(int year);

// 1 when daylight time is in force at the local civil date and `local_seconds`
// of that day, else 0. On the end day the hour from 1h to 2h repeats: while
// `daylight_flag` is still 1 the change comes at 2h, once it is 0 the
// repeated hour stays on standard time.
int daylight_by_rule(int day, int month, int year, double local_seconds, int daylight_flag);

}  // namespace korvalis
