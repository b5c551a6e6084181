/*
 * Answers the questions of PlaceTheory in two ways and hands out one shared object for each. The
 * classic class calls the older routines, brings their results to the interface's units, and gives
 * back values the caller already holds where it can. The precise class builds a frame for the
 * instant, places a body in it, and reads sidereal time and obliquity from that same frame, so
 * that the parts of one answer agree. Neither class has data members, so no call depends on an
 * earlier one.
 */
#include "precise/place_theory.h"

#include <erfam.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/ecliptic_equatorial.h"
#include "astro/moon_position.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/precise_sun.h"
#include "astro/solar_data.h"
#include "astro/sun_of_date.h"
#include "bodies/mean_elements.h"
#include "bodies/planet_place_of_instant.h"
#include "precise/precise_place.h"
#include "precise/precise_solar_pages.h"
#include "timekeeping/seconds_of_day.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;


// The program's first theory: mean elements with perturbations, the 50-term
// Sun, the short nutation series.
class ClassicTheory final : public PlaceTheory {
public:
    Theory theory() const override { return Theory::classic; }

    PlaceOfDate body_place(int body, double jd, double delta_t_seconds) const override {
        if (body == moon_body) {
            const MoonPlace m = moon_apparent_place(jd, delta_t_seconds);
            // The Moon's routine gives its declination in radians and its distance in kilometres,
            // unlike the planet chain below, whose values pass through unchanged. Dividing by the
            // kilometres in one au turns 384400 km into about 0.00257.
            return {normalize_hours(m.right_ascension), m.declination * radians_to_degrees,
                    m.distance_km / 149597870.7};
        }
        const PlanetPlaceOfInstant p = planet_place_of_instant(body, jd, delta_t_seconds);
        return {p.right_ascension, p.declination, p.distance_au};
    }

    PlaceOfDate body_place_after_chain(int, double, double, const PlaceOfDate& from_chain) const override {
        return from_chain;
    }

    void precision_pages(double, double, double, SolarData&, SunOfDate&) const override {}

    PlaceOfDate sun_place(double jd, double delta_t_seconds) const override {
        const PreciseSun s = precise_sun(jd, delta_t_seconds);
        return {normalize_hours(s.right_ascension), s.declination * radians_to_degrees, s.radius_vector};
    }

    double sun_declination(double jd, double delta_t_seconds) const override {
        return precise_sun_declination(jd, delta_t_seconds) * radians_to_degrees;
    }

    MoonAndSidereal moon_and_sidereal(double jd, double delta_t_seconds, MoonSeriesSum sum) const override {
        // The namespace must be spelled out: the bare name would find this method first and not
        // the free function.
        return korvalis::moon_and_sidereal(jd, delta_t_seconds, sum);
    }

    double sun_apparent_longitude(double jd_tt) const override {
        // sun_of_date counts Julian centuries from 1900, so one is added to the count from 2000:
        // JD 2451545.0 gives exactly 1.
        return sun_of_date((jd_tt - 2451545.0) / 36525.0 + 1.0).apparent_longitude;
    }

    double apparent_sidereal_seconds(double jd, double delta_t_seconds) const override {
        // Delta T, turned into days, takes the UT1 date to TT before the centuries are counted;
        // the last 1.0 moves their zero from 2000 back to 1900.
        const double t_1900 = (jd + delta_t_seconds / seconds_per_day - 2451545.0) / 36525.0 + 1.0;
        const Nutation n = nutation(sun_of_date(t_1900), t_1900);
        // mean_obliquity counts its centuries from 2000, so the shift is taken off again here,
        // while nutation and sun_of_date need it kept.
        const double eps = (mean_obliquity(t_1900 - 1.0) + n.in_obliquity) * degrees_to_radians;
        // Mean sidereal time follows UT1, so it takes jd without delta T. The second term is the
        // equation of the equinoxes, at 240 s to a degree: a nutation of -0.004 degree with a
        // cosine of 0.917 gives about -0.88 s.
        return normalize_seconds(gmst_seconds_of(jd) + std::cos(eps) * n.in_longitude * 240.0);
    }

    // The classic screens' form: the Sun's mean longitude less its apparent
    // right ascension (no aberration or nutation in the mean longitude).
    double equation_of_time_seconds(double jd, double delta_t_seconds) const override {
        // The whole solar record is worked out to read one value from it; sun and angles only
        // receive output that is dropped on return.
        SolarData solar;
        SunOfDate sun;
        PrecessionAngles angles;
        update_solar_data({jd, 0.0, delta_t_seconds, gmst_seconds_of(jd)}, 0.0, jd, solar, sun, angles);
        return solar.equation_of_time;
    }

    ApparentTimes apparent_times(double, double, const ApparentTimes& from_solar_record) const override {
        return from_solar_record;
    }
};

// VSOP87, the fitted Pluto, Meeus's Moon with ELP/MPP02's further terms,
// reduced by ERFA.
class PreciseTheory final : public PlaceTheory {
public:
    Theory theory() const override { return Theory::precise; }

    PlaceOfDate body_place(int body, double jd, double delta_t_seconds) const override {
        // The starting value is no fallback: when precise_body_of returns false, b goes unread and
        // the classic theory answers, so a body outside the precise theory still gets a place.
        PreciseBody b = PreciseBody::sun;
        if (!precise_body_of(body, b)) return place_theory(Theory::classic).body_place(body, jd, delta_t_seconds);
        return of(precise_place(b, precise_frame(jd, delta_t_seconds)));
    }

    PlaceOfDate body_place_after_chain(int body, double jd, double delta_t_seconds,
                                       const PlaceOfDate& from_chain) const override {
        PreciseBody b = PreciseBody::sun;
        // No classic call is needed here, unlike in body_place, since from_chain is already that
        // answer.
        if (!precise_body_of(body, b)) return from_chain;
        return of(precise_place(b, precise_frame(jd, delta_t_seconds)));
    }

    PlaceOfDate sun_place(double jd, double delta_t_seconds) const override {
        return of(precise_place(PreciseBody::sun, precise_frame(jd, delta_t_seconds)));
    }

    double sun_declination(double jd, double delta_t_seconds) const override {
        // The frame comes from precise_frame_of_date, while sun_place uses precise_frame. The
        // interface promises the same number from both, so a change to either frame has to keep
        // the two in step.
        return precise_place(PreciseBody::sun, precise_frame_of_date(jd, delta_t_seconds)).declination;
    }

    void precision_pages(double jd, double delta_t_seconds, double epoch_jd, SolarData& solar,
                         SunOfDate& sun) const override {
        precise_solar_pages(jd, delta_t_seconds, epoch_jd, solar, sun);
    }

    // The apparent place of date turned onto the true ecliptic of date.
    double sun_apparent_longitude(double jd_tt) const override {
        // The date is already TT, so a delta T of 0 keeps it from being shifted again. UT1 and TT
        // then coincide in this frame, which means its gast is not the sidereal time of the real
        // instant.
        const PreciseFrame frame = precise_frame(jd_tt, 0.0);
        return apparent_ecliptic_longitude(precise_place(PreciseBody::sun, frame), frame);
    }

    // One frame for the place and the sidereal time; the size and the
    // parallax from the distance as the classic theory has them.
    MoonAndSidereal moon_and_sidereal(double jd, double delta_t_seconds, MoonSeriesSum) const override {
        const PreciseFrame frame = precise_frame_without_earth(jd, delta_t_seconds);
        const PrecisePlace p = precise_place(PreciseBody::moon, frame);
        MoonAndSidereal out;
        MoonPlace& moon = out.moon;
        // MoonPlace holds right ascension in hours but declination in radians, so only the second
        // is converted.
        moon.right_ascension = p.right_ascension;
        moon.declination = p.declination * degrees_to_radians;
        const SpherePair ecliptic = ecliptic_of(p, frame);
        moon.ecliptic_longitude = ecliptic.first;
        moon.ecliptic_latitude = ecliptic.second;
        // ERFA_DAU is the au in metres, hence the 1000. The two angles below divide by this
        // distance, so it has to be set first.
        moon.distance_km = p.distance_au * ERFA_DAU / 1000.0;
        // At 384400 km an Earth radius of about 6378 km gives 0.0166 radian, close to 0.95 degree.
        moon.horizontal_parallax = std::asin(earth_equatorial_radius_km / moon.distance_km);
        moon.semi_diameter = std::asin(moon_radius_in_earth_radii * earth_equatorial_radius_km / moon.distance_km);
        // gast is an angle in radians; dividing by a full turn leaves a share of the day, so pi
        // becomes 12 hours.
        out.greenwich_sidereal_hours = frame.gast / ERFA_D2PI * 24.0;
        out.true_obliquity = frame.true_obliquity * radians_to_degrees;
        return out;
    }

    double apparent_sidereal_seconds(double jd, double delta_t_seconds) const override {
        return precise_frame(jd, delta_t_seconds).gast / ERFA_D2PI * seconds_per_day;
    }

    double equation_of_time_seconds(double jd, double delta_t_seconds) const override {
        return times_of(precise_frame(jd, delta_t_seconds)).equation_of_time;
    }

    ApparentTimes apparent_times(double jd, double delta_t_seconds, const ApparentTimes&) const override {
        return times_of(precise_frame(jd, delta_t_seconds));
    }

private:
    static PlaceOfDate of(const PrecisePlace& p) { return {p.right_ascension, p.declination, p.distance_au}; }

    // An apparent place on the true ecliptic and equinox of date: longitude
    // [0, 2 pi) and latitude, radians.
    static SpherePair ecliptic_of(const PrecisePlace& p, const PreciseFrame& frame) {
        // The transform works in radians throughout. The place's hours and degrees are converted,
        // while the frame's obliquity is in radians already.
        return ecliptic_equatorial_transform(p.right_ascension * hours_to_radians, p.declination * degrees_to_radians,
                                             frame.true_obliquity, EclipticSense::equatorial_to_ecliptic);
    }

    // Works out a full place of the Sun for the equation of time; apparent_sidereal_seconds reads
    // gast straight from the frame and so avoids that work.
    static ApparentTimes times_of(const PreciseFrame& frame) {
        const PrecisePlace sun = precise_place(PreciseBody::sun, frame);
        return {frame.gast / ERFA_D2PI * seconds_per_day, true_sun_equation_of_time(sun, frame)};
    }
};

}  // namespace

const PlaceTheory& place_theory(Theory theory) {
    // Each object is built once, on the first call, and lives until the program ends, so callers
    // may keep the reference. A theory other than precise gets the classic one.
    static const ClassicTheory classic;
    static const PreciseTheory precise;
    if (theory == Theory::precise) return precise;
    return classic;
}

}  // namespace korvalis
