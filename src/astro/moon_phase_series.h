#pragma once
// The periodic corrections of the mean instants of the Moon's principal
// phases, and the planetary terms common to all four, as data.
#include <array>

namespace korvalis {

// coefficient * E^e_power * sin(m M + m_prime M' + f F + omega Omega).
struct PhaseCorrectionTerm {
    double coefficient;  // days
    int e_power;
    int m;
    int m_prime;
    int f;
    int omega;
};

// amplitude * sin(phase + rate k), with k the lunation number.
struct PlanetaryPhaseTerm {
    double amplitude;  // days
    double phase;      // degrees
    double rate;       // degrees per lunation
};

inline constexpr int phase_correction_terms = 25;
inline constexpr int planetary_phase_terms = 14;
extern const std::array<PhaseCorrectionTerm, phase_correction_terms> new_moon_corrections;
extern const std::array<PhaseCorrectionTerm, phase_correction_terms> full_moon_corrections;
extern const std::array<PhaseCorrectionTerm, phase_correction_terms> quarter_corrections;
extern const std::array<PlanetaryPhaseTerm, planetary_phase_terms> planetary_phase_corrections;

}  // namespace korvalis
