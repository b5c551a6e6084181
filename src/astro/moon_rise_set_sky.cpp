/*
 * Replaces repeated readings of the full lunar theory by short Chebyshev series. A query goes
 * first to MoonSkyWindows::at, which finds or builds the span holding the instant; building one
 * evaluates moon_and_sidereal at the node times and fits five series to the results. Reading back
 * runs Clenshaw's recurrence on the coefficients and adds the mean sidereal time, which is
 * computed directly at the instant and not fitted. A span answers only for instants within its own
 * limits, which the caller has to respect.
 */
#include "astro/moon_rise_set_sky.h"

#include <cmath>
#include <numbers>

#include "astro/angles.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "timekeeping/delta_t.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {

namespace {

constexpr double half_turn = std::numbers::pi;

// x_k = cos(pi (k + 1/2) / N), the zeros of T_N on [-1, 1].
double node_x(int k) { return std::cos(half_turn * (k + 0.5) / moon_sky_nodes); }

// cos(pi j (k + 1/2) / N) of the fit, the same for every span.
using FitTable = std::array<std::array<double, moon_sky_nodes>, moon_sky_nodes>;
// Built on the first call and kept, since the cosines depend on j and k alone; a static local is
// initialised once even if several threads arrive together.
const FitTable& fit_table() {
    static const FitTable table = [] {
        FitTable out{};
        for (int j = 0; j < moon_sky_nodes; ++j)
            for (int k = 0; k < moon_sky_nodes; ++k)
                out[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] =
                    std::cos(half_turn * j * (k + 0.5) / moon_sky_nodes);
        return out;
    }();
    return table;
}

}  // namespace

// x falls as k grows, so the times come out latest first, and the ends of the span are not nodes
// themselves: over eight days the first lies 4 x cos(pi/32) = 3.98 days after the middle.
std::array<double, moon_sky_nodes> ChebyshevSeries::nodes(double from, double to) {
    std::array<double, moon_sky_nodes> out{};
    const double middle = (from + to) / 2, half_width = (to - from) / 2;
    for (int k = 0; k < moon_sky_nodes; ++k) out[static_cast<std::size_t>(k)] = middle + half_width * node_x(k);
    return out;
}

// values[k] must belong to the k-th time of nodes(from, to), and the span must have a width, as
// the reading divides by half of it. The cosines are orthogonal over the nodes, so each
// coefficient is a plain weighted sum; a constant 5 gives 10 as the first one, hence its halving
// on reading.
void ChebyshevSeries::fit(double from, double to, const std::array<double, moon_sky_nodes>& values) {
    middle_ = (from + to) / 2;
    half_width_ = (to - from) / 2;
    const FitTable& table = fit_table();
    for (std::size_t j = 0; j < table.size(); ++j) {
        double sum = 0;
        for (std::size_t k = 0; k < values.size(); ++k) sum += values[k] * table[j][k];
        coefficients_[j] = 2.0 * sum / moon_sky_nodes;
    }
}

template <std::size_t N>
std::array<double, N> ChebyshevSeries::at_together(const std::array<const ChebyshevSeries*, N>& series, double jd) {
    // Clenshaw's recurrence; the first coefficient counts half. The series
    // share their span, so the first one's gives x.
    const double x = (jd - series[0]->middle_) / series[0]->half_width_;
    std::array<double, N> b1{}, b2{};
    // Stops at 1 because the first coefficient enters after the loop, where x stands in place of
    // 2x.
    for (int j = moon_sky_nodes - 1; j >= 1; --j) {
        for (std::size_t s = 0; s < N; ++s) {
            const double b0 = 2.0 * x * b1[s] - b2[s] + series[s]->coefficients_[static_cast<std::size_t>(j)];
            b2[s] = b1[s];
            b1[s] = b0;
        }
    }
    std::array<double, N> out{};
    for (std::size_t s = 0; s < N; ++s) out[s] = x * b1[s] - b2[s] + series[s]->coefficients_[0] / 2.0;
    return out;
}

double ChebyshevSeries::at(double jd) const { return at_together<1>({this}, jd)[0]; }

// The place and the nutation use t, moved to dynamical time by Delta T, while the mean sidereal
// time takes jd in UT. t + 1 is the same instant counted from a century earlier, JD 2415020.0.
MoonAndSidereal moon_and_sidereal(double jd, double delta_t_seconds, MoonSeriesSum sum) {
    const double t = (jd + delta_t_seconds / 86400.0 - 2451545.0) / 36525.0;
    const Nutation n = nutation_of_date(t + 1.0);
    const double obliquity = mean_obliquity(t) + n.in_obliquity;
    const double equation_of_equinoxes_hours =
        n.in_longitude * std::cos(obliquity * degrees_to_radians) / degrees_per_hour;
    return {moon_place_with(moon_ecliptic_place(t, sum), n.in_longitude, obliquity),
            normalize_hours(gmst_seconds_of(jd) / 3600.0 + equation_of_equinoxes_hours), obliquity};
}

MoonSkySpan::MoonSkySpan(double jd_from, double jd_to, double delta_t_seconds) {
    const std::array<double, moon_sky_nodes> times = ChebyshevSeries::nodes(jd_from, jd_to);
    std::array<double, moon_sky_nodes> ra{}, dec{}, distance{}, parallax{}, equinoxes{};
    for (std::size_t k = 0; k < times.size(); ++k) {
        const auto [moon, sidereal, obliquity] = moon_and_sidereal(times[k], delta_t_seconds);
        ra[k] = moon.right_ascension;
        // The nodes run backwards in time; a step of the right ascension
        // through 0h is taken out so the series sees one smooth curve.
        if (k > 0) ra[k] = ra[k - 1] + std::remainder(ra[k] - ra[k - 1], 24.0);
        dec[k] = moon.declination;
        distance[k] = moon.distance_km;
        parallax[k] = moon.horizontal_parallax;
        // Only the small difference from mean time is fitted, as sidereal time itself wraps daily.
        // The remainder drops whole turns: 0.0002 h less 23.9999 h becomes 0.0003 h.
        equinoxes[k] = std::remainder(sidereal - gmst_seconds_of(times[k]) / 3600.0, 24.0);
    }
    right_ascension_.fit(jd_from, jd_to, ra);
    declination_.fit(jd_from, jd_to, dec);
    distance_km_.fit(jd_from, jd_to, distance);
    horizontal_parallax_.fit(jd_from, jd_to, parallax);
    equation_of_equinoxes_.fit(jd_from, jd_to, equinoxes);
}

// floor keeps the grid even before J2000.0: JD 2451544.0 falls in the span from 2451537.0, not
// 2451545.0. The starts are exact multiples of eight days from the epoch, so comparing them with
// == is sound.
const MoonSkySpan& MoonSkyWindows::at(double jd) {
    const double from = 2451545.0 + std::floor((jd - 2451545.0) / moon_sky_window_days) * moon_sky_window_days;
    for (const std::optional<Window>& window : kept_)
        if (window && window->from == from) return window->sky;
    const double to = from + moon_sky_window_days;
    // The two slots are refilled in turn, whichever was read last, so a reference returned earlier
    // may be overwritten by the next span built.
    std::optional<Window>& slot = kept_[next_];
    next_ = (next_ + 1) % kept_.size();
    slot.emplace(Window{from, MoonSkySpan(from, to, delta_t_seconds((from + to) / 2))});
    return slot->sky;
}

// The fitted right ascension may run below 0h or past 24h, so it is reduced here.
MoonPlace MoonSkySpan::place_at(double jd) const {
    MoonPlace place;
    place.right_ascension = normalize_hours(right_ascension_.at(jd));
    place.declination = declination_.at(jd);
    place.distance_km = distance_km_.at(jd);
    place.horizontal_parallax = horizontal_parallax_.at(jd);
    return place;
}

MoonSkySpan::StepReading MoonSkySpan::step_at(double jd) const {
    const auto [ra, dec, parallax, equinoxes] = ChebyshevSeries::at_together<4>(
        {&right_ascension_, &declination_, &horizontal_parallax_, &equation_of_equinoxes_}, jd);
    StepReading out;
    out.place.right_ascension = ra;
    out.place.declination = dec;
    out.place.horizontal_parallax = parallax;
    out.greenwich_sidereal_hours = gmst_seconds_of(jd) / 3600.0 + equinoxes;
    return out;
}

// Runs the same recurrence as step_at on the same coefficients, so both give a step the same hour
// angle; declination and parallax stay 0 and must not be used.
MoonSkySpan::StepReading MoonSkySpan::turn_at(double jd) const {
    const auto [ra, equinoxes] = ChebyshevSeries::at_together<2>({&right_ascension_, &equation_of_equinoxes_}, jd);
    StepReading out;
    out.place.right_ascension = ra;
    out.greenwich_sidereal_hours = gmst_seconds_of(jd) / 3600.0 + equinoxes;
    return out;
}

double MoonSkySpan::greenwich_sidereal_hours(double jd) const {
    return normalize_hours(gmst_seconds_of(jd) / 3600.0 + equation_of_equinoxes_.at(jd));
}

}  // namespace korvalis
