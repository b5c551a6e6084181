#pragma once
// The precise apparent and observed places of the Sun, the Moon, the planets
// and Pluto: VSOP87 (Sun, Mercury-Neptune), Chebyshev series fitted to JPL's
// DE431 (Pluto, 1800-2400; the classic theory's place outside those years)
// and Meeus chapter 47 with the terms of ELP/MPP02 it leaves out (the Moon,
// moon_complement.h) for the geometric places; light time, light
// deflection by the Sun, annual aberration and the bias-precession-nutation
// of ERFA; the observed place (WGS84 site, parallax, diurnal aberration and
// refraction for temperature and pressure) from ERFA's eraApio and eraAtioq.
#include "astro/moon_position.h"
#include "precise/precise_frame.h"

namespace korvalis {

// The bodies of the precise theory.
enum class PreciseBody : int { sun, mercury, venus, mars, jupiter, saturn, uranus, neptune, pluto, moon };

// The program's body numbers (1 Mercury ... 8 Pluto, 10 the Moon); false for
// the comet slot and anything else.
bool precise_body_of(int body, PreciseBody& out);

struct PrecisePlace {
    double right_ascension = 0;  // hours, true equator and equinox of date, [0, 24)
    double declination = 0;      // degrees
    double distance_au = 0;      // geometric, at the instant, from the observer (the Earth's centre unless topocentric)
    double cirs[3] = {};         // the same direction in the celestial intermediate system, unit vector
};

// The observer for a topocentric or observed place.
struct PreciseObserver {
    double longitude = 0;      // degrees, east positive (WGS84)
    double latitude = 0;       // degrees, geodetic
    double height_m = 0;       // above the ellipsoid, metres
    double pressure_hpa = 0;   // 0: no refraction
    double temperature_c = 10; // degrees Celsius
    double humidity = 0.5;     // relative, 0-1
};

// Apparent geocentric place of date.
PrecisePlace precise_place(PreciseBody body, const PreciseFrame& frame);

// The apparent geocentric place of date of a given place of the Moon on the
// mean ecliptic and equinox of date (light time inside it): the series of
// chapter 47 alone, for one, reduced as the theory's own Moon is.
PrecisePlace precise_moon_place(const MoonEclipticPlace& moon_of_date, const PreciseFrame& frame);

// Apparent topocentric place of date (parallax from the WGS84 site; the
// diurnal aberration is left to the observed place).
PrecisePlace precise_topocentric_place(PreciseBody body, const PreciseFrame& frame, const PreciseObserver& observer);

struct ObservedPlace {
    double azimuth = 0;         // degrees from north through east, [0, 360)
    double altitude = 0;        // degrees, refracted when the observer gives a pressure
    double hour_angle = 0;      // hours, observed
    double declination = 0;     // degrees, observed
};

// The observed place of a topocentric place (PrecisePlace::cirs).
ObservedPlace precise_observed_place(const PrecisePlace& topocentric, const PreciseFrame& frame,
                                     const PreciseObserver& observer);

// A star of a catalogue in the ICRS (J2000): ra hours, dec degrees, proper
// motions in arcseconds a year (in RA as dRA cos dec), parallax arcseconds,
// radial velocity km/s. Apparent geocentric place of date.
struct CatalogStar {
    double ra_hours = 0, dec_degrees = 0;
    double pm_ra_cos_dec = 0, pm_dec = 0;  // arcseconds a year
    double parallax = 0;                   // arcseconds
    double radial_velocity = 0;            // km/s
};
PrecisePlace precise_star_place(const CatalogStar& star, const PreciseFrame& frame);
// The star's observed place as ERFA's eraAtco13 gives it, from the same frame.
ObservedPlace precise_star_observed_place(const CatalogStar& star, const PreciseFrame& frame,
                                          const PreciseObserver& observer);

}  // namespace korvalis
