#pragma once
// The current body as the Target: its description and its place of the
// instant, refreshed on every pass.
#include "bodies/body_state.h"
#include "precise/place_theory.h"
#include "stars/target.h"

namespace korvalis {

// Number, name and zero proper motions of the Target for body 1-9 (8 Pluto,
// 9 the comet slot), and the body's upper-case name for the window titles.
// Any other body number (0: none chosen yet) changes nothing.
void describe_body_target(int body, BodyState& bodies, TargetState& targets);

// The whole chain for body 1-9 at the instant whose solar quantities
// `solar` and `sun` hold (the program-wide solar record): elements of date (a minor planet's
// reduced from its own epoch), position with light time, apparent place of
// date, the Target's mean place referred to the table epoch, the mean hour
// angle from the local mean sidereal time (seconds), the magnitude, and the
// description. jd is the Julian Date of UT of the instant. The apparent
// place (and the distance) of a planet or the Moon are the theory's.
void update_body_target(int body, BodyState& bodies, TargetState& targets, double jd, double lmst_seconds,
                        const SolarData& solar, const SunOfDate& sun, const PlaceTheory& theory);

// The perihelion nearest t0 (Julian Date) of an orbit with mean anomaly M0
// (degrees) at t0 and daily motion n (degrees per day): the one passed for
// M0 below 180 degrees, else the one to come.
double nearest_perihelion_jd(double elements_jd, double mean_anomaly, double daily_motion);

// Perihelion distance (1 - e) a.
double perihelion_distance(double eccentricity, double semi_major_axis);

}  // namespace korvalis
