#pragma once
// The apparent geocentric place of a planet at any instant, from the same
// chain the tracking display runs on the program-wide record (mean elements
// of date, perturbations, light time, nutation and aberration), worked out
// afresh for the one instant so that a caller needs no state of its own.
namespace korvalis {

struct PlanetPlaceOfInstant {
    double right_ascension = 0;  // hours, true equator and equinox of date, [0, 24)
    double declination = 0;      // degrees
    double distance_au = 0;      // from the Earth's centre, astronomical units
};

// body: 1 Mercury ... 8 Pluto (the Earth not counted); jd: Julian Date of UT;
// delta_t_seconds: TDT - UT at that instant.
PlanetPlaceOfInstant planet_place_of_instant(int body, double jd, double delta_t_seconds);

}  // namespace korvalis
