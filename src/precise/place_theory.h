#pragma once
// One interface for each question a screen asks of a theory of places: the
// apparent place of a body or of the Sun at an instant, apparent sidereal
// time and the equation of time. The theory is chosen once, from the
// settings (or a one-shot's --theory); callers take the interface and never
// ask which theory it is.
#include <string_view>

#include "astro/moon_rise_set_sky.h"
#include "precise/theory_choice.h"

namespace korvalis {

struct SolarData;
struct SunOfDate;

struct PlaceOfDate {
    double right_ascension = 0;  // hours, apparent, geocentric, true equator and equinox of date, [0, 24)
    double declination = 0;      // degrees
    double distance_au = 0;      // from the Earth's centre
};

// Apparent sidereal time and the equation of time of an instant, seconds.
struct ApparentTimes {
    double gast = 0;              // [0, 86400)
    double equation_of_time = 0;  // apparent - mean solar time, within half a day of zero
};

class PlaceTheory {
public:
    virtual ~PlaceTheory() = default;
    virtual Theory theory() const = 0;
    // "PRECISE" or "CLASSIC", for titles and frames.
    std::string_view name() const { return theory_name(theory()); }

    // jd: Julian Date of UT1; delta_t_seconds: TT - UT1.
    // body: 1 Mercury ... 8 Pluto (the Earth not counted), 10 the Moon.
    virtual PlaceOfDate body_place(int body, double jd, double delta_t_seconds) const = 0;
    // The place of a body whose classic chain the caller has already run
    // (the tracking display keeps that chain for the magnitude and the data
    // views): the classic theory gives `from_chain` back as it is rather than
    // work it twice; bodies outside the theory (the comet slot) keep it too.
    virtual PlaceOfDate body_place_after_chain(int body, double jd, double delta_t_seconds,
                                               const PlaceOfDate& from_chain) const = 0;
    virtual PlaceOfDate sun_place(double jd, double delta_t_seconds) const = 0;
    // Its declination alone, degrees, the same number (for the many readings
    // of a sunrise's refinement).
    virtual double sun_declination(double jd, double delta_t_seconds) const = 0;
    // The Moon's apparent place (every member of MoonPlace filled) with the
    // instant's Greenwich apparent sidereal time and true obliquity, one
    // reading of the instant serving all three: what the Moon's page and
    // its rising and setting read. `sum`: how the classic theory sums its
    // series (the rising and setting keep their own arithmetic); the
    // precise theory has one way.
    virtual MoonAndSidereal moon_and_sidereal(double jd, double delta_t_seconds, MoonSeriesSum sum) const = 0;
    // The precision data pages' record of an instant: `solar` and `sun` come
    // in as the classic solar record; the classic theory leaves them so, a
    // theory of its own puts its nutation, obliquity, equations of the
    // equinoxes and of time and the Sun's places in them (the mean elements
    // stay). epoch_jd: the star-table epoch of the second vector.
    virtual void precision_pages(double jd, double delta_t_seconds, double epoch_jd, SolarData& solar,
                                 SunOfDate& sun) const = 0;
    // The Sun's apparent ecliptic longitude, degrees, true equinox of date
    // (the classic theory's not reduced to one turn); jd_tt: Julian Date of TT.
    virtual double sun_apparent_longitude(double jd_tt) const = 0;
    // Greenwich apparent sidereal time, seconds [0, 86400).
    virtual double apparent_sidereal_seconds(double jd, double delta_t_seconds) const = 0;
    // Apparent minus mean solar time, seconds within half a day of zero.
    virtual double equation_of_time_seconds(double jd, double delta_t_seconds) const = 0;
    // Both, for an instant whose classic solar record is at hand: the
    // classic theory gives the record's own values back.
    virtual ApparentTimes apparent_times(double jd, double delta_t_seconds,
                                         const ApparentTimes& from_solar_record) const = 0;
};

const PlaceTheory& place_theory(Theory theory);

}  // namespace korvalis
