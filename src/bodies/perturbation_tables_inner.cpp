// Perturbations of Mercury, Venus and Mars by the other planets: terms in the
// mean anomalies, with phases in radians.
#include "bodies/perturbation_tables.h"

namespace korvalis {

namespace {

using namespace perturbation_symbols;

// Each entry is an amplitude and a periodic function whose argument is whole multiples of the
// symbols plus a constant phase. Entries run from the smallest amplitude to the largest.
constexpr PerturbationTerm mercury_helio_longitude[] = {
    {0.00078, cosine(-3 * m1 + 5 * m2 + 0.17692)},
    {0.00091, cosine(-m1 + 2 * m4 - 0.64582)},
    {0.00103, cosine(-m1 + 2 * m2 - 2.8046)},
    {0.00204, cosine(-2 * m1 + 5 * m2 + 0.21328)},
};

// The arguments -3 * m1 + 5 * m2 and -m1 + 2 * m4 also occur in the longitude table, but with
// other phases, so the two tables cannot share terms.
constexpr PerturbationTerm mercury_radius[] = {
    {0.000003569, cosine(-m1 + 5 * m2 - 1.35699)},
    {0.000005457, cosine(-2 * m1 + 2 * m2 - 1.24246)},
    {0.000006802, cosine(-3 * m1 + 5 * m2 - 4.53642)},
    {0.000007525, cosine(-m1 + 2 * m4 + 0.925251)},
};

constexpr PerturbationTerm venus_helio_longitude[] = {
    {0.00082, cosine(-m2 + m4 - 3.6318)},
    {0.00096, cosine(3 * me - 2 * m2 - 2.3721)},
    {0.00136, cosine(me - m2 - 2.0788)},
    {0.00198, cosine(3 * me - 3 * m2 + 0.044768)},
    {0.00313, cosine(2 * me - 2 * m2 - 2.587)},
};

// As in the longitude table, the largest term is the one in 2 * me - 2 * m2.
constexpr PerturbationTerm venus_radius[] = {
    {0.000003074, cosine(-2 * m2 + 2 * m4 - 0.962846)},
    {0.000003283, cosine(4 * me - 4 * m2 + 1.10851)},
    {0.00000362, cosine(5 * me - 4 * m2 - 1.81877)},
    {0.000005172, cosine(me - m2 - 0.508065)},
    {0.000006887, cosine(-m2 + m4 - 2.06106)},
    {0.000019045, cosine(3 * me - 3 * m2 + 1.61577)},
    {0.000022501, cosine(2 * me - 2 * m2 - 1.01592)},
};

// Unlike the other tables here, this one depends on t directly. At t = 0 the term is 0.00077 *
// sin(4.1406), about -0.00065.
constexpr PerturbationTerm venus_mean_longitude[] = {
    {0.00077, sine(2.6227 * t + 4.1406)},
};

constexpr PerturbationTerm mars_helio_longitude[] = {
    {0.00104, cosine(m4 + 0.30749)},
    {0.00136, cosine(2 * me - 4 * m3 + 2.6894)},
    {0.00177, cosine(-m2 + 3 * m3 - 1.0053)},
    {0.00204, cosine(2 * me - 3 * m3 + 2.7688)},
    {0.00238, cosine(me - m3 + 0.61256)},
    {0.00388, cosine(me - 2 * m3 + 0.35771)},
    {0.00445, cosine(-2 * m3 + 2 * m4 - 3.3492)},
    {0.00607, cosine(-m3 + 2 * m4 - 3.2873)},
    {0.00705, cosine(-m3 + m4 - 0.85448)},
};

constexpr PerturbationTerm mars_radius[] = {
    {0.000004409, cosine(-m3 + 3 * m4 - 2.02158)},
    {0.000004571, cosine(2 * me - 4 * m3 + 4.27086)},
    {0.000004693, cosine(3 * me - 5 * m3 + 3.32665)},
    {0.00000493, cosine(-3 * m3 + 3 * m4 - 1.33069)},
    {0.00000662, cosine(me - 2 * m3 + 1.97575)},
    {0.000007004, cosine(-3 * m3 + 2 * m4 - 1.79573)},
    {0.000007914, cosine(-2 * m3 + 3 * m4 - 2.43887)},
    {0.000008966, cosine(-2 * m3 + m4 + 0.761225)},
    {0.000014764, cosine(2 * me - 3 * m3 + 1.19768)},
    {0.000015996, cosine(me - m3 - 0.969618)},
    {0.000038278, cosine(-m3 + 2 * m4 - 1.71617)},
    {0.000050989, cosine(-2 * m3 + 2 * m4 - 1.77997)},
    {0.000053227, cosine(-m3 + m4 + 0.717864)},
};

// The two terms share one argument and together form a single wave of amplitude sqrt(0.01133² +
// 0.00933²), about 0.0147. Their ratio takes the place of a phase, so change the arguments only
// together.
constexpr PerturbationTerm mars_mean_longitude[] = {
    {-0.01133, sine(4 * me - 8 * m3 + 3 * m4)},
    {-0.00933, cosine(4 * me - 8 * m3 + 3 * m4)},
};

}  // namespace

// Mercury has no mean longitude terms, so that member keeps its default. The extern declaration in
// the included header gives these constants external linkage; constexpr alone would keep them
// local to this file.
constexpr PerturbationSeries mercury_perturbations{
    .helio_longitude = mercury_helio_longitude,
    .radius = mercury_radius,
};

// Designated initializers must follow the order in which the struct declares its members.
constexpr PerturbationSeries venus_perturbations{
    .mean_longitude = venus_mean_longitude,
    .helio_longitude = venus_helio_longitude,
    .radius = venus_radius,
};

constexpr PerturbationSeries mars_perturbations{
    .mean_longitude = mars_mean_longitude,
    .helio_longitude = mars_helio_longitude,
    .radius = mars_radius,
};

}  // namespace korvalis
