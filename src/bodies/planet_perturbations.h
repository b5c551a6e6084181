#pragma once
// Periodic corrections to the Kepler orbits of Mercury to Neptune caused by
// the attraction of the other planets.
#include "bodies/perturbation_terms.h"

namespace korvalis {

// Mean anomalies in radians of the planets that drive the inner planets'
// terms, retarded by the light time of the pass; the Earth's is the Sun's
// mean anomaly and is not retarded.
struct PerturbingAnomalies {
    double mercury = 0.0;
    double venus = 0.0;
    double mars = 0.0;
    double jupiter = 0.0;
    double earth = 0.0;
};

// Corrections to one body's orbit and position.
struct PlanetPerturbations {
    double mean_longitude_rad = 0.0;   // delta L
    double mean_anomaly_rad = 0.0;     // delta M
    double eccentricity = 0.0;         // delta e
    double semi_major_axis_au = 0.0;   // delta a
    double helio_longitude_deg = 0.0;  // delta lambda, added to the heliocentric longitude
    double radius_au = 0.0;            // delta r, added to the radius vector
    double helio_latitude_rad = 0.0;   // delta beta, added to the heliocentric latitude
};

// Corrections for body 1 (Mercury) to 7 (Neptune) at t_1900 Julian centuries
// of dynamical time from 1900 January 0.5. eccentricity is the body's
// eccentricity of date: the outer planets' delta M divides their B series by
// it. Any other body has no terms and gets zeros.
PlanetPerturbations planet_perturbations(int body, double t_1900, const PerturbingAnomalies& anomalies,
                                         double eccentricity);

// Whether body 1-7's corrections depend on the PerturbingAnomalies at all
// (the outer planets' run with the time alone).
bool perturbations_follow_anomalies(int body);

// The angles of the terms of a body at an instant; sum_of_terms evaluates one
// table with them term by term, as printed (the tests compare the corrections
// with it).
PerturbationAngles perturbation_angles(const PerturbationSeries& series, double t_1900,
                                       const PerturbingAnomalies& anomalies);
double sum_of_terms(PerturbationTable table, const PerturbationAngles& angles, double nu);

}  // namespace korvalis
