#pragma once
// The time scales of a UTC instant: TAI = UTC + Delta AT, TT = TAI +
// 32.184 s exactly, UT1 = TT - Delta T. From 1960 Delta AT follows ERFA's
// rule (eraDat): the rubber-second drift of 1960-1971, the leap seconds from
// 1972, the last value held past the list. Before 1960 there was no UTC: the
// clock is read as UT (UT1) and TT = UT + Delta T; TAI is kept from 1958,
// when it began, as TT - 32.184 s. Units: seconds; Julian Dates in days.
#include "timekeeping/calendar.h"

namespace korvalis {

struct LeapSecondTable;

inline constexpr double tt_minus_tai_seconds = 32.184;
// The first year of TAI, and of UTC.
inline constexpr int first_atomic_time_year = 1958;
inline constexpr int first_utc_year = 1960;

// TAI - UTC in seconds at a UTC date (proleptic Gregorian) and second of
// the day: the drift formula of its step before 1972, whole seconds from
// then on; 0 before 1960.
double delta_at_seconds(const LeapSecondTable& table, int year, int month, int day, double utc_seconds_of_day);

struct TimeScaleOffsets {
    double tai_minus_utc = 0.0;  // seconds; valid when `atomic`
    double tt_minus_utc = 0.0;   // seconds
    double ut1_minus_utc = 0.0;  // seconds
    double delta_t = 0.0;        // TT - UT1, seconds
    bool atomic = false;         // TAI existed at the instant (from 1958)
};

// The offsets of TAI, TT and UT1 from the clock's UTC at a Julian Date of
// UTC, with the program's Delta T model.
TimeScaleOffsets time_scale_offsets(const LeapSecondTable& table, double utc_jd);

// The Julian Date of UTC of an instant given by its Julian Date of UT1, or
// of TT; a few passes settle it.
double utc_jd_of_ut1_jd(const LeapSecondTable& table, double ut1_jd);
double utc_jd_of_tt_jd(const LeapSecondTable& table, double tt_jd);

}  // namespace korvalis
