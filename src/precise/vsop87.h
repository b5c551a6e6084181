#pragma once
// Heliocentric places of the planets from the VSOP87B series (Bretagnon and
// Francou 1988; the terms as truncated in vsop87_series.cpp).
namespace korvalis {

// Heliocentric ecliptic rectangular coordinates, au.
struct Vector3 {
    double x = 0, y = 0, z = 0;
};

// The planets of the series: 0 Mercury, 1 Venus, 2 the Earth, 3 Mars ...
// 7 Neptune.
enum class Vsop87Planet : int { mercury = 0, venus, earth, mars, jupiter, saturn, uranus, neptune };

// The heliocentric place of the planet, dynamical ecliptic and equinox of
// J2000.0, rectangular in au. jd_tt: Julian Date of TT (TDB, the difference
// below 2 ms does not show).
Vector3 vsop87_heliocentric(Vsop87Planet planet, double jd_tt);

// The same with the velocity, au per day, from the series' own derivative
// in the same pass over the terms.
void vsop87_heliocentric_state(Vsop87Planet planet, double jd_tt, Vector3& position, Vector3& velocity);

}  // namespace korvalis
