/*
 * Turns the theories' geometric places into apparent and observed ones. A solar-system body passes
 * through place_from: its heliocentric place when the light left, the direction from the observer,
 * bending by the Sun, aberration, then finish for the coordinates. The Moon takes a shorter road,
 * and Pluto outside its fitted span comes from the classic theory. Stars go through ERFA's own
 * chain, and both roads end in observed_from_cirs for site and refraction. Everything shared comes
 * from the PreciseFrame, so the caller must build one that holds the parts a step reads.
 */
#include "precise/precise_place.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "bodies/mean_elements.h"
#include "bodies/planet_place_of_instant.h"
#include "precise/moon_complement.h"
#include "precise/pluto_fit.h"
#include "precise/vsop87.h"

namespace korvalis {

namespace {

constexpr double degree = ERFA_DD2R;
constexpr double light_au_per_day = ERFA_CMPS * 86400.0 / ERFA_DAU;

// Where a body was when its light left it: `at(tau)` is its heliocentric
// place (GCRS, au) tau days before the instant.
struct Retarded {
    // GCRS, au, at the last light time tried, so it belongs with `distance` and not with
    // `geometric_distance`.
    double helio[3];
    double distance;            // from the observer, light time included
    double geometric_distance;  // at the instant
};

// Fixed-point iteration on the light time. The first pass has tau = 0 and so yields the geometric
// distance; the next two re-evaluate the body at the light time of the pass before. Planets move
// so slowly beside light that this settles quickly.
template <typename PlaceAt>
Retarded retarded(const PlaceAt& at, const double observer[3]) {
    Retarded r{};
    double tau = 0, seen[3];
    for (int i = 0; i < 3; ++i) {
        at(tau, r.helio);
        // ERFA's prototypes take plain pointers though they only read their inputs, hence the
        // cast.
        eraPmp(r.helio, const_cast<double*>(observer), seen);
        r.distance = eraPm(seen);
        if (i == 0) r.geometric_distance = r.distance;
        tau = r.distance / light_au_per_day;
    }
    return r;
}

// A planet of VSOP87 is evaluated once, with its velocity: over the light
// time (hours) its path is the Taylor series with the Sun's attraction as the
// acceleration, within 1e-9 au of the series itself.
Retarded retarded_planet(Vsop87Planet planet, const PreciseFrame& frame, const double observer[3]) {
    // Position and velocity are both turned into the GCRS before the expansion, so the lambda's
    // result can be subtracted from the observer directly.
    Vector3 p, v;
    vsop87_heliocentric_state(planet, frame.tt1 + frame.tt2, p, v);
    double position[3], velocity[3];
    const double ecliptic_position[3] = {p.x, p.y, p.z}, ecliptic_velocity[3] = {v.x, v.y, v.z};
    rotate(frame.ecliptic_to_gcrs, ecliptic_position, position);
    rotate(frame.ecliptic_to_gcrs, ecliptic_velocity, velocity);
    constexpr double gm_sun = 2.959122082855911e-4;  // au^3 / day^2 (Gauss's constant squared)
    const double r = eraPm(position);
    // Acceleration is k times the position; its minus sign points it at the Sun.
    const double k = -gm_sun / (r * r * r);
    return retarded(
        [&](double tau, double out[3]) {
            // The time step is -tau, so the velocity term is subtracted while the squared term
            // keeps its sign.
            for (int i = 0; i < 3; ++i) out[i] = position[i] - tau * velocity[i] + 0.5 * tau * tau * k * position[i];
        },
        observer);
}

// The Moon must not be passed here: its enum value lies beyond the table, and place_from returns
// for it earlier.
Retarded retarded_body(PreciseBody body, const PreciseFrame& frame, const double observer[3]) {
    // Indexed by the value of PreciseBody, so the order must follow that enum. The first entry
    // only fills the Sun's slot, which returns before the lookup.
    static constexpr Vsop87Planet planets[] = {Vsop87Planet::earth,   Vsop87Planet::mercury, Vsop87Planet::venus,
                                               Vsop87Planet::mars,    Vsop87Planet::jupiter, Vsop87Planet::saturn,
                                               Vsop87Planet::uranus,  Vsop87Planet::neptune};
    // The Sun is the origin at every tau, so light time changes neither its place nor its
    // distance.
    if (body == PreciseBody::sun)
        return retarded([](double, double out[3]) { out[0] = out[1] = out[2] = 0.0; }, observer);
    if (body == PreciseBody::pluto) {
        const double jd_tt = frame.tt1 + frame.tt2;
        return retarded(
            [&](double tau, double out[3]) {
                // The fit is cheap to call at each tau, and its vector is used unrotated, as a
                // GCRS one.
                const Vector3 v = pluto_fit_heliocentric(jd_tt - tau);
                out[0] = v.x, out[1] = v.y, out[2] = v.z;
            },
            observer);
    }
    return retarded_planet(planets[static_cast<int>(body)], frame, observer);
}

// The Moon's geocentric place of the ecliptic of date (light time inside
// it) in the GCRS, au.
void moon_geocentric_gcrs(const MoonEclipticPlace& m, const PreciseFrame& frame, double out[3]) {
    // Kilometres to au: 384400 km becomes about 0.00257.
    const double r = m.distance_km * 1000.0 / ERFA_DAU;
    const double l = m.longitude * degree, b = m.latitude * degree;
    const double e[3] = {r * std::cos(b) * std::cos(l), r * std::cos(b) * std::sin(l), r * std::sin(b)};
    rotate(frame.date_ecliptic_to_gcrs, e, out);
}

// The observer's geocentric position in the GCRS, au.
void observer_gcrs(const PreciseFrame& frame, const PreciseObserver& observer, double out[3]) {
    // eraPvtob gives metres in the intermediate system, turned by the Earth rotation angle; polar
    // motion is taken as zero. The frame must therefore hold that angle and gcrs_to_cirs, whose
    // transpose leads back to the GCRS.
    double pv[2][3];
    eraPvtob(observer.longitude * degree, observer.latitude * degree, observer.height_m, 0.0, 0.0, 0.0,
             frame.earth_rotation_angle, pv);
    double cirs[3] = {pv[0][0] / ERFA_DAU, pv[0][1] / ERFA_DAU, pv[0][2] / ERFA_DAU};
    rotate_back(frame.gcrs_to_cirs, cirs, out);
}

// Takes a GCRS direction with all light effects already applied. The frame's two matrices give the
// same direction on the true equator of date and in the intermediate system; `cirs` is zero if the
// frame was built without the latter.
PrecisePlace finish(const double direction[3], double distance, const PreciseFrame& frame) {
    PrecisePlace place;
    double true_of_date[3];
    rotate(frame.gcrs_to_true, direction, true_of_date);
    double ra = 0, dec = 0;
    eraC2s(true_of_date, &ra, &dec);
    // eraC2s can return a negative angle; eraAnp brings it into one turn, so -90 degrees becomes
    // 18 h.
    place.right_ascension = eraAnp(ra) / ERFA_D2PI * 24.0;
    place.declination = dec / degree;
    place.distance_au = distance;
    rotate(frame.gcrs_to_cirs, direction, place.cirs);
    return place;
}

// Pluto outside the fitted series' span: the classic theory's place (its
// mean elements keep within arcminutes for centuries past the span, where an
// extrapolated series would not), geocentric (Pluto's parallax is under 0.3").
PrecisePlace classic_pluto_place(const PreciseFrame& frame) {
    // The parts are differenced in pairs, so the seconds are not lost in rounding against a Julian
    // Date of millions of days.
    const double delta_t = ((frame.tt1 - frame.ut1) + (frame.tt2 - frame.ut2)) * 86400.0;
    const PlanetPlaceOfInstant p = planet_place_of_instant(8, frame.ut1 + frame.ut2, delta_t);
    double true_of_date[3], direction[3];
    // The classic place is already of the true equator of date. It is turned back to the GCRS so
    // that finish can derive `cirs` too; finish's forward rotation restores the same right
    // ascension and declination.
    eraS2c(p.right_ascension / 24.0 * ERFA_D2PI, p.declination * degree, true_of_date);
    rotate_back(frame.gcrs_to_true, true_of_date, direction);
    return finish(direction, p.distance_au, frame);
}

// The Moon at `moon_of_date` seen from `offset` (GCRS, au, from the Earth's
// centre): light time is in the place, and no annual aberration is added, as
// the Earth carries the Moon along with it.
PrecisePlace moon_place_from(const MoonEclipticPlace& moon_of_date, const PreciseFrame& frame, double offset[3]) {
    double moon[3], seen[3], unit[3], distance = 0;
    moon_geocentric_gcrs(moon_of_date, frame, moon);
    eraPmp(moon, offset, seen);
    eraPn(seen, &distance, unit);
    return finish(unit, distance, frame);
}

// From the observer at `from_centre` (GCRS, au, from the Earth's centre).
PrecisePlace place_from(PreciseBody body, const PreciseFrame& frame, const double (&from_centre)[3]) {
    // Tested before the offset is used, so a topocentric call gets the geocentric place here as
    // well.
    if (body == PreciseBody::pluto && !pluto_fit_covers(frame.tt1 + frame.tt2)) return classic_pluto_place(frame);
    double offset[3];
    std::copy(std::begin(from_centre), std::end(from_centre), offset);
    if (body == PreciseBody::moon)
        return moon_place_from(moon_precise_ecliptic_place(centuries_of_tt(frame)), frame, offset);
    double observer[3], earth[3];
    std::copy(std::begin(frame.earth_position), std::end(frame.earth_position), earth);
    // The observer's heliocentric place: the Earth's plus the offset. A frame without the Earth
    // would put the observer at the Sun, so only the Moon may be asked of one.
    eraPpp(earth, offset, observer);
    Retarded body_then = retarded_body(body, frame, observer);
    double* helio = body_then.helio;
    double seen[3], distance = 0;
    eraPmp(helio, observer, seen);
    double p[3], sun_to_observer[3], observer_sun_distance = 0;
    eraPn(seen, &distance, p);
    eraPn(observer, &observer_sun_distance, sun_to_observer);
    double deflected[3];
    // The Sun's own light is not bent, and its heliocentric vector is zero, with no direction to
    // give eraLd.
    if (body == PreciseBody::sun) {
        eraCp(p, deflected);
    } else {
        double q[3], helio_distance = 0;
        eraPn(helio, &helio_distance, q);
        // One solar mass bends the light; q runs from the Sun to the body. The limiter 1e-9 keeps
        // the deflection finite when the body stands almost exactly behind the Sun.
        eraLd(1.0, p, q, sun_to_observer, observer_sun_distance, 1e-9, deflected);
    }
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = frame.earth_velocity[i] / light_au_per_day;
    // The reciprocal of the Lorentz factor, which eraAb asks for along with the velocity in units
    // of light's. The Earth's is about 1e-4, a shift of some 20".
    const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
    double aberrated[3];
    eraAb(deflected, v, observer_sun_distance, bm1, aberrated);
    return finish(aberrated, body_then.geometric_distance, frame);
}

// `ri` and `di` are radians in the intermediate system. eraApio fills the site's part of `astrom`,
// which is all eraAtioq reads, so an empty one will do; one already filled for a star keeps its
// other fields.
ObservedPlace observed_from_cirs(double ri, double di, const PreciseFrame& frame, const PreciseObserver& observer,
                                 eraASTROM& astrom) {
    double refa = 0, refb = 0;
    // 0.55 is the wavelength in micrometres, visible light. Zero pressure makes both refraction
    // constants zero.
    eraRefco(observer.pressure_hpa, observer.temperature_c, observer.humidity, 0.55, &refa, &refb);
    eraApio(0.0, frame.earth_rotation_angle, observer.longitude * degree, observer.latitude * degree,
            observer.height_m, 0.0, 0.0, refa, refb, &astrom);
    double aob = 0, zob = 0, hob = 0, dob = 0, rob = 0;
    eraAtioq(ri, di, &astrom, &aob, &zob, &hob, &dob, &rob);
    ObservedPlace o;
    o.azimuth = eraAnp(aob) / degree;
    o.altitude = 90.0 - zob / degree;
    // Put within half a turn of the meridian: 270 degrees becomes -6 h, east of it.
    o.hour_angle = eraAnpm(hob) / ERFA_D2PI * 24.0;
    o.declination = dob / degree;
    return o;
}

// Needs a frame from precise_frame: both the Earth's state and the CIP and CIO are read.
void star_astrom(const PreciseFrame& frame, eraASTROM& astrom) {
    // The Earth's heliocentric state stands for its barycentric one: the
    // Sun's own motion changes a star's place by under 0.01".
    double pv[2][3], earth[3];
    for (int i = 0; i < 3; ++i) {
        pv[0][i] = earth[i] = frame.earth_position[i];
        pv[1][i] = frame.earth_velocity[i];
    }
    eraApci(frame.tt1, frame.tt2, pv, earth, frame.cip_x, frame.cip_y, frame.cio_locator, &astrom);
}

void star_cirs(const CatalogStar& star, const PreciseFrame& frame, eraASTROM& astrom, double& ri, double& di) {
    star_astrom(frame, astrom);
    const double dec = star.dec_degrees * degree;
    // eraAtciq wants the change of right ascension itself, not times cos dec: 0.5" a year at
    // declination 60 degrees becomes 1.0".
    const double pr = star.pm_ra_cos_dec * ERFA_DAS2R / std::cos(dec);
    const double pd = star.pm_dec * ERFA_DAS2R;
    eraAtciq(star.ra_hours / 24.0 * ERFA_D2PI, dec, pr, pd, star.parallax, star.radial_velocity, &astrom, &ri, &di);
}

}  // namespace

// No number leads to the Sun. When the result is false, `out` is left as it was.
bool precise_body_of(int body, PreciseBody& out) {
    static constexpr PreciseBody bodies[] = {PreciseBody::mercury, PreciseBody::venus,   PreciseBody::mars,
                                             PreciseBody::jupiter, PreciseBody::saturn,  PreciseBody::uranus,
                                             PreciseBody::neptune, PreciseBody::pluto};
    if (body >= 1 && body <= 8) {
        out = bodies[body - 1];
        return true;
    }
    if (body == moon_body) {
        out = PreciseBody::moon;
        return true;
    }
    return false;
}

// A zero offset puts the observer at the Earth's centre.
PrecisePlace precise_place(PreciseBody body, const PreciseFrame& frame) {
    const double centre[3] = {0, 0, 0};
    return place_from(body, frame, centre);
}

// Reads only the frame's rotations, so one without the Earth's position is enough.
PrecisePlace precise_moon_place(const MoonEclipticPlace& moon_of_date, const PreciseFrame& frame) {
    double centre[3] = {0, 0, 0};
    return moon_place_from(moon_of_date, frame, centre);
}

// The frame must hold the Earth rotation angle, which places the site; bodies other than the Moon
// need the Earth's position and velocity too.
PrecisePlace precise_topocentric_place(PreciseBody body, const PreciseFrame& frame, const PreciseObserver& observer) {
    double offset[3];
    observer_gcrs(frame, observer, offset);
    return place_from(body, frame, offset);
}

// Only the direction in `cirs` is used. Parallax must already be in it, since nothing here adds
// it; diurnal aberration and refraction come in with eraApio and eraAtioq.
ObservedPlace precise_observed_place(const PrecisePlace& topocentric, const PreciseFrame& frame,
                                     const PreciseObserver& observer) {
    double ri = 0, di = 0, cirs[3];
    std::copy(std::begin(topocentric.cirs), std::end(topocentric.cirs), cirs);
    eraC2s(cirs, &ri, &di);
    eraASTROM astrom{};
    return observed_from_cirs(ri, di, frame, observer, astrom);
}

PrecisePlace precise_star_place(const CatalogStar& star, const PreciseFrame& frame) {
    eraASTROM astrom{};
    double ri = 0, di = 0;
    star_cirs(star, frame, astrom, ri, di);
    PrecisePlace place;
    // The intermediate right ascension counts from the CIO; taking off the equation of the origins
    // counts it from the equinox. The declination needs no change, as both systems share one
    // equator. The distance stays zero.
    place.right_ascension = eraAnp(ri - frame.equation_of_origins) / ERFA_D2PI * 24.0;
    place.declination = di / degree;
    eraS2c(ri, di, place.cirs);
    return place;
}

// Goes from the catalogue straight to the observed place, without a PrecisePlace between.
ObservedPlace precise_star_observed_place(const CatalogStar& star, const PreciseFrame& frame,
                                          const PreciseObserver& observer) {
    eraASTROM astrom{};
    double ri = 0, di = 0;
    star_cirs(star, frame, astrom, ri, di);
    return observed_from_cirs(ri, di, frame, observer, astrom);
}

}  // namespace korvalis
