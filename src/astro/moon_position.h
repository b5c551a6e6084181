#pragma once
// The Moon's geocentric place from the truncated ELP-2000/82 series of
// J. Meeus, Astronomical Algorithms, 2nd ed., chapter 47 (about 10" in
// longitude, 4" in latitude), with nutation and obliquity from the program's
// own routines.
namespace korvalis {

struct MoonPlace {
    double right_ascension = 0;      // hours, apparent, geocentric, true equator and equinox of date
    double declination = 0;          // radians, the same
    double ecliptic_longitude = 0;   // radians, apparent (nutation included)
    double ecliptic_latitude = 0;    // radians
    double distance_km = 0;          // Earth's centre to the Moon's centre
    double horizontal_parallax = 0;  // radians
    double semi_diameter = 0;        // radians, geocentric
};

// jd: Julian Date of UT; delta_t_seconds: TDT - UT at that instant.
MoonPlace moon_apparent_place(double jd, double delta_t_seconds);
// The same with Delta T of the date from the time scales.
MoonPlace moon_apparent_place(double jd);

// The series alone: the Moon's place on the ecliptic and mean equinox of date
// before nutation (light time is inside the series).
struct MoonEclipticPlace {
    double longitude = 0;    // degrees, [0, 360)
    double latitude = 0;     // degrees
    double distance_km = 0;  // centre to centre
};
// How the periodic terms are summed. By angle addition the multiples of the
// four arguments come from one sine and cosine each, about twice as fast;
// term by term each term has its own sine, the former arithmetic kept for
// the rising and setting, whose bracketed roots turn on the last bit of
// every value (a changed bit moves some times by a tenth of a minute).
// The two differ by about 1e-13 degree.
enum class MoonSeriesSum { by_angle_addition, term_by_term };
// t_2000: Julian centuries of dynamical time from JD 2451545.0.
MoonEclipticPlace moon_ecliptic_place(double t_2000,
                                      MoonSeriesSum sum = MoonSeriesSum::by_angle_addition);

// The geometric place made apparent with a given nutation in longitude and
// true obliquity (degrees both), for checking against worked values that
// quote their own.
MoonPlace moon_place_with(const MoonEclipticPlace& place, double nutation_in_longitude,
                          double true_obliquity);

inline constexpr double earth_equatorial_radius_km = 6378.14;
// Ratio of the Moon's radius to the Earth's equatorial radius.
inline constexpr double moon_radius_in_earth_radii = 0.272481;

}  // namespace korvalis
