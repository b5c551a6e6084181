/*
 * Finds the instants of the principal phases by stepping a lunation number k in quarters.
 * principal_phase_jde gives the corrected instant in dynamical time, instant_of adds the UT date
 * and the kind of phase, and the searches start from an estimate by the mean month and compare
 * true UT instants with the date asked for. Quarters are exact in binary, so repeated steps of
 * 0.25 do not drift.
 */
#include "astro/moon_phases.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/moon_phase_series.h"
#include "timekeeping/delta_t.h"

namespace korvalis {

namespace {

constexpr double synodic_month = 29.530588861;  // days
constexpr double lunation_zero_jde = 2451550.09766;

double sum_corrections(const std::array<PhaseCorrectionTerm, phase_correction_terms>& terms,
                       double e, double m, double mp, double f, double omega) {
    double sum = 0;
    for (const PhaseCorrectionTerm& term : terms) {
        // E is raised to the size of the multiple of M as the table gives it; a power other than 0
        // or 1 is taken as 2.
        const double factor = term.e_power == 0 ? 1.0 : (term.e_power == 1 ? e : e * e);
        sum += term.coefficient * factor *
               std::sin(term.m * m + term.m_prime * mp + term.f * f + term.omega * omega);
    }
    return sum;
}

PhaseInstant instant_of(double k) {
    PhaseInstant out;
    const double quarter = k - std::floor(k);
    out.phase = static_cast<PrincipalPhase>(static_cast<int>(std::lround(quarter * 4)) % 4);
    out.jde = principal_phase_jde(k);
    // Delta T of the instant itself: one step is plenty, it changes slowly.
    out.jd = out.jde - delta_t_seconds(out.jde) / 86400.0;
    return out;
}

// The lunation number of the first phase near jd, a little early.
double first_k_before(double jd) {
    // Ten days after the zero lunation is 0.339 month, which floors to 0.25 and then steps back to
    // 0. The spare quarter, about 7.4 days, covers a true phase that falls later than its mean
    // one.
    return std::floor((jd - lunation_zero_jde) / synodic_month * 4.0) / 4.0 - 0.25;
}

}  // namespace

double principal_phase_jde(double k) {
    // Julian centuries from 2000, at 1236.85 lunations each.
    const double t = k / 1236.85;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    double jde = lunation_zero_jde + synodic_month * k + 0.00015437 * t2 - 0.000000150 * t3 +
                 0.00000000073 * t4;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    const double m = (2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3) *
                     degrees_to_radians;
    const double mp = (201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 -
                       0.000000058 * t4) * degrees_to_radians;
    const double f = (160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 +
                      0.000000011 * t4) * degrees_to_radians;
    const double omega =
        (124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3) * degrees_to_radians;

    // The fraction of k picks the table, so k must be a multiple of 0.25; other values are rounded
    // to the nearest quarter.
    const int phase = static_cast<int>(std::lround((k - std::floor(k)) * 4)) % 4;
    if (phase == 0) {
        jde += sum_corrections(new_moon_corrections, e, m, mp, f, omega);
    } else if (phase == 2) {
        jde += sum_corrections(full_moon_corrections, e, m, mp, f, omega);
    } else {
        jde += sum_corrections(quarter_corrections, e, m, mp, f, omega);
        const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mp) -
                         0.00002 * std::cos(mp - m) + 0.00002 * std::cos(mp + m) +
                         0.00002 * std::cos(2 * f);
        // The extra quarter term delays the first quarter and advances the last by the same
        // amount.
        jde += phase == 1 ? w : -w;
    }
    for (int i = 0; i < planetary_phase_terms; ++i) {
        const PlanetaryPhaseTerm& term = planetary_phase_corrections[static_cast<size_t>(i)];
        double argument = term.phase + term.rate * k;
        // Only the first planetary argument has a term in the square of the time.
        if (i == 0) argument -= 0.009173 * t2;
        jde += term.amplitude * std::sin(argument * degrees_to_radians);
    }
    return jde;
}

std::vector<PhaseInstant> principal_phases_between(double jd_from, double jd_to) {
    std::vector<PhaseInstant> out;
    for (double k = first_k_before(jd_from);; k += 0.25) {
        const PhaseInstant instant = instant_of(k);
        // Phases come in time order, so the first one at or past jd_to ends the search. As that
        // end is left out, adjoining ranges never report a phase twice.
        if (instant.jd >= jd_to) break;
        if (instant.jd >= jd_from) out.push_back(instant);
    }
    return out;
}

std::vector<PhaseInstant> next_principal_phases(double jd, int count) {
    std::vector<PhaseInstant> out;
    for (double k = first_k_before(jd); static_cast<int>(out.size()) < count; k += 0.25) {
        const PhaseInstant instant = instant_of(k);
        if (instant.jd >= jd) out.push_back(instant);
    }
    return out;
}

namespace {

// The lunation number of the last new moon at or before jd.
double previous_new_moon_k(double jd) {
    // Starts one lunation late, because a true new moon can come before its mean instant, then
    // steps back. Ten days after the zero lunation k starts at 1, whose instant is still ahead,
    // and settles at 0.
    double k = std::floor((jd - lunation_zero_jde) / synodic_month) + 1.0;
    while (instant_of(k).jd > jd) --k;
    return k;
}

}  // namespace

PhaseInstant previous_new_moon(double jd) { return instant_of(previous_new_moon_k(jd)); }

double previous_new_moon_jd(double jd, Lunation& lunation) {
    // A default Lunation ends before it begins, so no date passes this test and the first call
    // does the search.
    if (jd >= lunation.new_moon_jd && jd < lunation.next_new_moon_jd) return lunation.new_moon_jd;
    const double k = previous_new_moon_k(jd);
    lunation = {instant_of(k).jd, instant_of(k + 1.0).jd};
    return lunation.new_moon_jd;
}

}  // namespace korvalis
