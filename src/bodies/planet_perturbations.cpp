/*
 * Evaluates the tables of periodic terms for bodies 1 to 7 and turns their sums into corrections
 * to the orbit and the position. On first use the tables are compiled into lists in which terms
 * refer to shared arguments by slot number. A call then forms the angles for the instant, takes
 * the needed sines and cosines once, adds up the seven tables and converts the sums to the units
 * of the result. sum_of_terms does the same addition directly from a table, without the compiled
 * lists.
 */
#include "bodies/planet_perturbations.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "astro/angles.h"
#include "bodies/perturbation_tables.h"

namespace korvalis {

namespace {

// Stands in for an eccentricity closer to zero than this, so that the division in the mean anomaly
// stays finite.
constexpr double tiny_divisor = 1e-20;

// The one test of which bodies have terms; the null result for other numbers is what the callers
// check. The order of the cases must match the array in compiled_series_of.
const PerturbationSeries* series_of(int body) {
    switch (body) {
        case 1: return &mercury_perturbations;
        case 2: return &venus_perturbations;
        case 3: return &mars_perturbations;
        case 4: return &jupiter_perturbations;
        case 5: return &saturn_perturbations;
        case 6: return &uranus_perturbations;
        case 7: return &neptune_perturbations;
        default: return nullptr;
    }
}

double angle_value(const PerturbationArgument& argument, const PerturbationAngles& angles) {
    double value = argument.phase;
    for (std::size_t i = 0; i < perturbation_angle_count; ++i) {
        if (argument.multiple[i] != 0.0) value += argument.multiple[i] * angles[i];
    }
    return value;
}

double factor_value(const PerturbationFactor& factor, const PerturbationAngles& angles) {
    switch (factor.trig) {
        case PerturbationTrig::sine: return std::sin(angle_value(factor.argument, angles));
        case PerturbationTrig::cosine: return std::cos(angle_value(factor.argument, angles));
        case PerturbationTrig::one: break;
    }
    return 1.0;
}

// The outer planets' coefficients run with nu, a time argument centred on 1850.
double nu_of(double t_1900) { return t_1900 / 5.0 + 0.1; }

// Exact comparison is enough: arguments built from the same multiples match. Two that differ by
// rounding would merely take separate slots, costing time but not changing a sum.
bool same_argument(const PerturbationArgument& a, const PerturbationArgument& b) {
    return a.phase == b.phase && a.multiple == b.multiple;
}

// A body's tables with every distinct argument listed once, so that one
// evaluation takes each sine and cosine once however many terms share it.
// The arithmetic of each argument and term is the plain one's, in the same
// order, so the sums are the same to the last bit.
class CompiledSeries {
public:
    explicit CompiledSeries(const PerturbationSeries& series) {
        // A combined angle could bring an anomaly in indirectly, so these definitions are searched
        // as well as the terms. The loop relies on m1 to me standing before t in the enumeration.
        for (const CombinedAngle& combined : series.combined_angles)
            for (std::size_t i = 0; i < static_cast<std::size_t>(PerturbationAngle::t); ++i)
                if (combined.of_longitudes.multiple[i] != 0.0) uses_anomalies_ = true;
        // This order fixes the meaning of the sums: planet_perturbations reads entries 0 to 6 by
        // number, so the two must change together.
        const PerturbationTable tables[] = {series.mean_longitude, series.anomaly_b,       series.eccentricity,
                                            series.semi_major_axis, series.helio_longitude, series.radius,
                                            series.helio_latitude};
        for (std::size_t k = 0; k < table_count; ++k) {
            for (const PerturbationTerm& term : tables[k])
                terms_[k].push_back({term.coefficient.in_powers_of_nu, factor_of(term.first), factor_of(term.second)});
        }
    }

    bool uses_anomalies() const { return uses_anomalies_; }

    // The sums of the seven tables, in the order of PerturbationSeries.
    std::array<double, 7> sums(const PerturbationAngles& angles, double nu) const {
        // The factor "one" is slot 0 of both columns; a slot is read only
        // where the tables use it.
        Column sines, cosines;
        // An absent factor has cosine = false and slot 0, so it reads sines[0] and multiplies its
        // term by one.
        sines[0] = cosines[0] = 1.0;
        for (std::size_t a = 0; a < arguments_.size(); ++a) {
            // Argument a belongs to slot a + 1, because slot 0 is taken. factor_of hands out slots
            // by the same rule.
            const double value = angle_value(arguments_[a].argument, angles);
            if (arguments_[a].sine) sines[a + 1] = std::sin(value);
            if (arguments_[a].cosine) cosines[a + 1] = std::cos(value);
        }
        std::array<double, table_count> result{};
        for (std::size_t k = 0; k < table_count; ++k) {
            double sum = 0.0;
            for (const Term& term : terms_[k]) {
                const auto& c = term.coefficient;
                // Nested form of c0 + c1 nu + c2 nu^2. With {0.082222, -0.006833} and nu = 0.3 it
                // gives 0.082222 - 0.0020499 = 0.0801721; a single-number coefficient does not
                // change with nu.
                const double coefficient = c[0] + nu * (c[1] + nu * c[2]);
                sum += coefficient * term.first.of(sines, cosines) * term.second.of(sines, cosines);
            }
            result[k] = sum;
        }
        return result;
    }

private:
    static constexpr std::size_t table_count = 7;
    // More distinct arguments than any body's tables have.
    static constexpr std::size_t most_arguments = 160;
    using Column = std::array<double, most_arguments + 1>;

    struct Factor {
        bool cosine = false;
        std::size_t slot = 0;  // 0: the factor is one
        double of(const Column& sines, const Column& cosines) const {
            return cosine ? cosines[slot] : sines[slot];
        }
    };
    struct Term {
        std::array<double, 3> coefficient;
        Factor first, second;
    };
    struct Argument {
        PerturbationArgument argument;
        bool sine = false, cosine = false;
    };

    // Returns the slot of a factor, adding its argument to the list if it is new. For Uranus,
    // whose mean longitude table comes first, sine(2 * h) and cosine(2 * h) both get slot 1 in
    // their own columns, and sine(h) gets slot 2.
    Factor factor_of(const PerturbationFactor& factor) {
        if (factor.trig == PerturbationTrig::one) return {};
        for (std::size_t i = 0; i < static_cast<std::size_t>(PerturbationAngle::t); ++i)
            if (factor.argument.multiple[i] != 0.0) uses_anomalies_ = true;
        std::size_t a = 0;
        while (a < arguments_.size() && !same_argument(arguments_[a].argument, factor.argument)) ++a;
        if (a == arguments_.size()) {
            // Checked before the argument is added, so the highest slot is 160, the last element
            // of a Column.
            if (a == most_arguments) throw std::length_error("perturbation tables with too many arguments");
            arguments_.push_back({factor.argument});
        }
        // The flag set for this column tells sums to fill the slot; without it the term would read
        // an uninitialised value.
        const bool cosine = factor.trig == PerturbationTrig::cosine;
        (cosine ? arguments_[a].cosine : arguments_[a].sine) = true;
        return {cosine, a + 1};
    }

    std::vector<Argument> arguments_;
    std::array<std::vector<Term>, table_count> terms_;
    bool uses_anomalies_ = false;
};

// The static array is built on the first call, whatever the body, and is only read afterwards.
// Body 6 is entry 5. The null test must precede the indexing, since body 0 would turn into a huge
// index.
const CompiledSeries* compiled_series_of(int body) {
    static const std::array<CompiledSeries, 7> compiled{
        CompiledSeries{mercury_perturbations}, CompiledSeries{venus_perturbations},
        CompiledSeries{mars_perturbations},    CompiledSeries{jupiter_perturbations},
        CompiledSeries{saturn_perturbations},  CompiledSeries{uranus_perturbations},
        CompiledSeries{neptune_perturbations}};
    if (series_of(body) == nullptr) return nullptr;
    return &compiled[static_cast<std::size_t>(body - 1)];
}

}  // namespace

// The four longitudes must be set before the loop over the combined angles, which reads them.
// Reducing them to one turn leaves a sine unchanged only when their multiples are whole numbers; t
// is a time and is not reduced.
PerturbationAngles perturbation_angles(const PerturbationSeries& series, double t_1900,
                                       const PerturbingAnomalies& anomalies) {
    PerturbationAngles angles{};
    auto set = [&angles](PerturbationAngle which, double value) { angles[static_cast<std::size_t>(which)] = value; };
    set(PerturbationAngle::m1, anomalies.mercury);
    set(PerturbationAngle::m2, anomalies.venus);
    set(PerturbationAngle::m3, anomalies.mars);
    set(PerturbationAngle::m4, anomalies.jupiter);
    set(PerturbationAngle::me, anomalies.earth);
    set(PerturbationAngle::t, t_1900);
    // Mean longitudes of Jupiter, Saturn, Uranus and Neptune.
    set(PerturbationAngle::p, normalize_radians(4.14473 + 52.9691 * t_1900));
    set(PerturbationAngle::q, normalize_radians(4.641118 + 21.32991 * t_1900));
    set(PerturbationAngle::s, normalize_radians(4.250177 + 7.478172 * t_1900));
    set(PerturbationAngle::g, normalize_radians(1.46205 + 3.81337 * t_1900));
    // Each result is stored at once, so a later row can build on an earlier one.
    for (const CombinedAngle& combined : series.combined_angles) {
        set(combined.angle, angle_value(combined.of_longitudes, angles));
    }
    return angles;
}

// An empty table gives zero. The factors are multiplied in the same order as in
// CompiledSeries::sums, and a change to one routine must be made in the other for their results to
// stay equal.
double sum_of_terms(PerturbationTable table, const PerturbationAngles& angles, double nu) {
    double sum = 0.0;
    for (const PerturbationTerm& term : table) {
        const auto& c = term.coefficient.in_powers_of_nu;
        const double coefficient = c[0] + nu * (c[1] + nu * c[2]);
        sum += coefficient * factor_value(term.first, angles) * factor_value(term.second, angles);
    }
    return sum;
}

// False also for a body without terms. A caller may reuse corrections for other anomalies at the
// same time and eccentricity when this is false.
bool perturbations_follow_anomalies(int body) {
    const CompiledSeries* compiled = compiled_series_of(body);
    return compiled != nullptr && compiled->uses_anomalies();
}

PlanetPerturbations planet_perturbations(int body, double t_1900, const PerturbingAnomalies& anomalies,
                                         double eccentricity) {
    PlanetPerturbations result;
    const PerturbationSeries* series = series_of(body);
    // Returns the default zeros. Past this point compiled_series_of cannot return null, as it
    // makes the same test.
    if (series == nullptr) return result;

    const PerturbationAngles angles = perturbation_angles(*series, t_1900, anomalies);
    const std::array<double, 7> sums = compiled_series_of(body)->sums(angles, nu_of(t_1900));
    result.mean_longitude_rad = sums[0] * degrees_to_radians;
    result.mean_anomaly_rad = result.mean_longitude_rad;
    // Without a B table the mean anomaly keeps the full correction of the mean longitude. With
    // one, sums of 0.8 and 0.1 degrees at e = 0.05 give 0.8 - 0.1 / 0.05 = -1.2 degrees, converted
    // to radians.
    if (!series->anomaly_b.empty()) {
        // The outer planets' mean anomaly moves with the mean longitude less a
        // share of the perihelion's motion, which scales with 1/e.
        const double divisor = std::fabs(eccentricity) < tiny_divisor ? tiny_divisor : eccentricity;
        result.mean_anomaly_rad -= sums[1] * degrees_to_radians / divisor;
    }
    result.eccentricity = sums[2] * 1e-7;
    result.semi_major_axis_au = sums[3] * 1e-6;
    // The longitude correction stays in degrees, unlike the latitude, which is converted to
    // radians below.
    result.helio_longitude_deg = sums[4];
    result.radius_au = sums[5];
    result.helio_latitude_rad = sums[6] * degrees_to_radians;
    return result;
}

}  // namespace korvalis
