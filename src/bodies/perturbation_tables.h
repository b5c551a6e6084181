#pragma once
// The perturbation series of Mercury to Neptune, one constant record per body
// (the tables themselves live in the perturbation_tables_*.cpp files).
#include "bodies/perturbation_terms.h"

namespace korvalis {

extern const PerturbationSeries mercury_perturbations;
extern const PerturbationSeries venus_perturbations;
extern const PerturbationSeries mars_perturbations;
extern const PerturbationSeries jupiter_perturbations;
extern const PerturbationSeries saturn_perturbations;
extern const PerturbationSeries uranus_perturbations;
extern const PerturbationSeries neptune_perturbations;

}  // namespace korvalis
