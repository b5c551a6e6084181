#pragma once
// The building blocks of the planetary perturbation tables. Every row of a
// table is a coefficient (a polynomial in nu for the outer planets) times a
// product of at most two sines or cosines of integer combinations of a few
// angles. The tables are data written with the small vocabulary at the end
// of this header, so that a row reads like the printed series it copies:
//     {{-0.035681, -0.001208}, cosine(q), sine(zeta)}
// and one routine (planet_perturbations) evaluates them all.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace korvalis {

// The angles an argument is made of, in radians (t is the time in Julian
// centuries from 1900 January 0.5). v, w, zeta, psi, eta, theta and h are
// combinations of the mean longitudes p, q, s, g whose meaning changes from
// one perturbed body to the next; each body's series says how it forms them.
enum class PerturbationAngle : std::uint8_t {
    m1, m2, m3, m4, me, t, p, q, s, g, v, w, zeta, psi, eta, theta, h, count
};
inline constexpr std::size_t perturbation_angle_count = static_cast<std::size_t>(PerturbationAngle::count);

using PerturbationAngles = std::array<double, perturbation_angle_count>;

// A linear combination of the angles plus a phase in radians. The multiples
// are reals because one argument of Venus runs with 2.6227 T.
struct PerturbationArgument {
    std::array<double, perturbation_angle_count> multiple{};
    double phase = 0.0;
};

enum class PerturbationTrig : std::uint8_t { one, sine, cosine };

struct PerturbationFactor {
    PerturbationTrig trig = PerturbationTrig::one;
    PerturbationArgument argument{};
};

// c0 + c1 nu + c2 nu^2.
struct PerturbationCoefficient {
    std::array<double, 3> in_powers_of_nu{};
    constexpr PerturbationCoefficient(double c0, double c1 = 0.0, double c2 = 0.0) : in_powers_of_nu{c0, c1, c2} {}
};

struct PerturbationTerm {
    PerturbationCoefficient coefficient;
    PerturbationFactor first{};
    PerturbationFactor second{};
};

using PerturbationTable = std::span<const PerturbationTerm>;

// How one of the combined angles follows from the mean longitudes p, q, s, g.
struct CombinedAngle {
    PerturbationAngle angle;
    PerturbationArgument of_longitudes;
};

// All tables of one body, each in the unit it is printed in; a body without
// a table has an empty span there.
struct PerturbationSeries {
    std::span<const CombinedAngle> combined_angles{};
    PerturbationTable mean_longitude{};   // delta L, degrees
    PerturbationTable anomaly_b{};        // B of the outer planets' delta M, degrees
    PerturbationTable eccentricity{};     // delta e, units of 1e-7
    PerturbationTable semi_major_axis{};  // delta a, units of 1e-6 AU
    PerturbationTable helio_longitude{};  // delta lambda, degrees
    PerturbationTable radius{};           // delta r, AU
    PerturbationTable helio_latitude{};   // delta beta, degrees
};

constexpr PerturbationArgument operator+(PerturbationArgument a, const PerturbationArgument& b) {
    for (std::size_t i = 0; i < perturbation_angle_count; ++i) a.multiple[i] += b.multiple[i];
    a.phase += b.phase;
    return a;
}

constexpr PerturbationArgument operator*(double factor, PerturbationArgument a) {
    for (double& m : a.multiple) m *= factor;
    a.phase *= factor;
    return a;
}

constexpr PerturbationArgument operator-(const PerturbationArgument& a) { return -1.0 * a; }
constexpr PerturbationArgument operator-(const PerturbationArgument& a, const PerturbationArgument& b) {
    return a + -b;
}

constexpr PerturbationArgument operator+(PerturbationArgument a, double phase) {
    a.phase += phase;
    return a;
}
constexpr PerturbationArgument operator-(const PerturbationArgument& a, double phase) { return a + -phase; }

// The vocabulary of the table files.
namespace perturbation_symbols {

constexpr PerturbationArgument angle_of(PerturbationAngle which) {
    PerturbationArgument a;
    a.multiple[static_cast<std::size_t>(which)] = 1.0;
    return a;
}

inline constexpr PerturbationArgument m1 = angle_of(PerturbationAngle::m1), m2 = angle_of(PerturbationAngle::m2),
                                      m3 = angle_of(PerturbationAngle::m3), m4 = angle_of(PerturbationAngle::m4),
                                      me = angle_of(PerturbationAngle::me), t = angle_of(PerturbationAngle::t),
                                      p = angle_of(PerturbationAngle::p), q = angle_of(PerturbationAngle::q),
                                      s = angle_of(PerturbationAngle::s), g = angle_of(PerturbationAngle::g),
                                      v = angle_of(PerturbationAngle::v), w = angle_of(PerturbationAngle::w),
                                      zeta = angle_of(PerturbationAngle::zeta),
                                      psi = angle_of(PerturbationAngle::psi),
                                      eta = angle_of(PerturbationAngle::eta),
                                      theta = angle_of(PerturbationAngle::theta),
                                      h = angle_of(PerturbationAngle::h);

constexpr PerturbationFactor sine(const PerturbationArgument& a) { return {PerturbationTrig::sine, a}; }
constexpr PerturbationFactor cosine(const PerturbationArgument& a) { return {PerturbationTrig::cosine, a}; }

}  // namespace perturbation_symbols

}  // namespace korvalis
