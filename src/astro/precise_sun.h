#pragma once
// The Sun's apparent place from the 50-term series: precise enough for the
// times of rising, setting and twilight.
namespace korvalis {

struct PreciseSun {
    double right_ascension = 0;  // hours, true equator and equinox of date
    double declination = 0;      // radians
    double radius_vector = 0;    // astronomical units
};

// jd: Julian Date of UT; delta_t_seconds: TDT - UT at that instant.
PreciseSun precise_sun(double jd, double delta_t_seconds);
// Its declination alone (radians), the same number without the distance's
// series: for the many readings of a rising or setting.
double precise_sun_declination(double jd, double delta_t_seconds);
// The same with Delta T of the date from the time scales.
PreciseSun precise_sun(double jd);

}  // namespace korvalis
