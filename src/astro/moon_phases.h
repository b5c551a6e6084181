#pragma once
// The instants of the Moon's principal phases: the mean phase of a lunation
// with the periodic and planetary corrections of J. Meeus, Astronomical
// Algorithms, 2nd ed., chapter 49 (within a few seconds of the true
// instants, 1900-2100).
#include <vector>

namespace korvalis {

enum class PrincipalPhase : int {
    new_moon = 0,
    first_quarter = 1,
    full_moon = 2,
    last_quarter = 3,
};

struct PhaseInstant {
    PrincipalPhase phase = PrincipalPhase::new_moon;
    double jde = 0;  // Julian Ephemeris Date (TT)
    double jd = 0;   // Julian Date of UT
};

// k: lunation number from the new moon of 2000 January 6 (integer for a new
// moon, + 0.25 first quarter, + 0.5 full, + 0.75 last quarter). JDE.
double principal_phase_jde(double k);

// Every principal phase whose UT instant lies in [jd_from, jd_to), in order.
std::vector<PhaseInstant> principal_phases_between(double jd_from, double jd_to);

// The first `count` principal phases at or after the UT instant jd.
std::vector<PhaseInstant> next_principal_phases(double jd, int count);

// The last new moon at or before the UT instant jd.
PhaseInstant previous_new_moon(double jd);

// The lunation an instant fell in: its new moon and the next (UT), so that
// instants close together find their new moon once.
struct Lunation {
    double new_moon_jd = 0;
    double next_new_moon_jd = -1;  // before new_moon_jd: not found yet
};
// The UT instant of previous_new_moon(jd), from `lunation` while jd falls
// in it, else found again and kept there.
double previous_new_moon_jd(double jd, Lunation& lunation);

}  // namespace korvalis
