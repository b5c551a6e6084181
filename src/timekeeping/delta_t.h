#pragma once
// Delta T (TDT - UT) and TAI - UTC.
#include "timekeeping/calendar.h"

namespace korvalis {

// Delta T in seconds for a Julian Date: a long-term parabola before 1620, the
// observed values from 1620 to 2022 (linear within each year), that last value
// held to 2030 and then a long-term parabola that meets it. The year is read
// under `rule`; Delta T itself does not depend on the calendar, so callers
// without a rule at hand may take the default.
double delta_t_seconds(double jd, CalendarRule rule = CalendarRule::gregorian_from_1582);

// True where Delta T is no measured value: before 1620 and from 2022 on,
// past the last observed value.
bool delta_t_is_extrapolated(double jd, CalendarRule rule = CalendarRule::gregorian_from_1582);

// TAI - UTC in whole seconds for a month of a year from the built-in table:
// 0 before 1958, the A.1 and TAI tables to 1991, the leap seconds since, and
// 37 s from 2017 January 1 until another one is announced.
int tai_minus_utc_seconds(int year, int month);

}  // namespace korvalis
