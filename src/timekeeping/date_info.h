#pragma once
// The Julian date information page: the instant as Julian Dates of several
// origins, epochs, the NORAD epoch, day of the year and week codes.
#include "console/screen.h"

namespace korvalis {

struct DateInfoInstant {
    double jd = 2451545.0;       // UT
    double delta_t = 0.0;        // seconds, TDT - UT
    double julian_epoch = 2000.0;
    double besselian_epoch = 2000.0;
    int ut_year = 2000, ut_month = 1, ut_day = 1;
    double ut_seconds = 0.0;
    int local_year = 2000, local_month = 1, local_day = 1;
    long zone_offset_seconds = 0;
    int calendar_flag = 1;
};

void draw_date_info_frame(Screen& screen, int calendar_flag, int ut_year);
void draw_date_info_values(Screen& screen, const DateInfoInstant& instant);

// The local day of the year (1 on January 1).
int day_of_year(int day, int month, int year, int calendar_flag);
// yyww: weeks begin on Sunday and week 1 holds January 1.
int year_week_code(int ut_year, int local_day, int local_month, int local_year, int calendar_flag);
// yyddd.dddddd of the UT date and time.
double norad_epoch(int ut_day, int ut_month, int ut_year, double ut_seconds, int calendar_flag);

}  // namespace korvalis
