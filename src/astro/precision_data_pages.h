#pragma once
// The three precision data pages of the solar display (pages 2 to 4): the
// obliquity and nutation, the Sun's geocentric data, the Sun's vector.
#include <string_view>

#include "astro/solar_data.h"
#include "astro/sun_of_date.h"
#include "console/screen.h"

namespace korvalis {

inline constexpr int first_precision_data_page = 2;
inline constexpr int last_precision_data_page = 4;

// Window and labels of a page; the equation-of-time label follows the
// angle/hour form in use.
void draw_precision_data_frame(Screen& screen, int page, int format_option);

// What the values are shown against: the star-table epoch names the frame of
// the Sun's second vector.
struct PrecisionDataContext {
    int format_option = 0;
    double table_epoch_jd = 2451545.0;
    std::string_view table_epoch_kind = "J";
};

// Values of a page, from a freshly refreshed solar record and Sun of date.
void draw_precision_data_values(Screen& screen, int page, const SolarData& solar,
                                const SunOfDate& sun, const PrecisionDataContext& context);

// " E  Equation of Time (...)" label text for a form (UTF-8).
std::string_view equation_of_time_unit_label(int format_option);

}  // namespace korvalis
