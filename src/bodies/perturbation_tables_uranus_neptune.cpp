// Perturbations of Uranus and Neptune: terms in the mean longitudes of
// Jupiter (p), Saturn (q), Uranus (s) and Neptune (g), with coefficients in
// powers of nu. Both radius tables carry a constant term.
#include "bodies/perturbation_tables.h"

namespace korvalis {

namespace {

using namespace perturbation_symbols;

// perturbation_angles fills in p, q, s and g first and then works these rows from top to bottom,
// so a row may use only longitudes or angles from rows above it. At t_1900 = 0, h is 2 * 1.46205 -
// 4.250177 = -1.326077 radians; it need not be brought into one turn, because it goes into sines
// and cosines. An angle with no row, such as psi, stays zero, and a term that used it would raise
// no error.
constexpr CombinedAngle uranus_combined_angles[] = {
    {PerturbationAngle::zeta, s - p},
    {PerturbationAngle::eta, s - q},
    {PerturbationAngle::theta, g - s},
    {PerturbationAngle::h, 2 * g - s},
    {PerturbationAngle::w, 2 * p - 6 * q + 3 * s},
};

// A row with inner braces has a coefficient that drifts with nu. At nu = 0.1 the cosine(2 * s +
// eta) row has 0.034964 - 0.0001038 + 0.00000868 = 0.03486888 degrees.
constexpr PerturbationTerm uranus_helio_longitude[] = {
    {0.008803, sine(2 * theta)},
    {-0.004308, sine(3 * theta)},
    {0.005594, sine(-2 * s + 3 * g)},
    {-0.014808, sine(zeta)},
    {{0.034964, -0.001038, 0.000868}, cosine(2 * s + eta)},
    {{-0.038581, 0.002031, -0.00191}, cosine(s + eta)},
    {{0.010122, -0.000988}, sine(s + eta)},
    {-0.005794, sine(eta)},
    {0.002347, cosine(eta)},
    {0.009872, sine(theta)},
};

// The row without a sine or cosine keeps both factors at one, so it adds -0.025948 AU at every
// instant. The two rows with 0.001388 together make 0.001388 * sin(2 * s + eta), so a change to
// one of them breaks that identity.
constexpr PerturbationTerm uranus_radius[] = {
    {0.001351, cosine(eta), cosine(s)},
    {0.005702, cosine(eta), sine(s)},
    {0.001388, cosine(eta), sine(2 * s)},
    {0.000894, cosine(theta)},
    {-0.000894, cosine(3 * theta)},
    {0.004985, cosine(zeta)},
    {-0.00123, cosine(s)},
    {-0.025948},
    {0.003354, cosine(eta)},
    {0.000904, cosine(2 * theta)},
    {0.005795, cosine(s), sine(eta)},
    {-0.001165, sine(eta), sine(s)},
    {0.001388, cosine(2 * s), sine(eta)},
};

// h advances by 2 * 3.81337 - 7.478172 = 0.148568 radians a century, so the large sine(h) term
// takes about 4200 years for one cycle.
constexpr PerturbationTerm uranus_mean_longitude[] = {
    {0.036017, sine(2 * h)},
    {-0.003019, cosine(2 * h)},
    {{0.864319, -0.001583}, sine(h)},
    {{0.082222, -0.006833}, cosine(h)},
    {0.008122, sine(w)},
};

// Rows count in units of 1e-7: 20981 is a swing of 0.0020981 in the eccentricity.
constexpr PerturbationTerm uranus_eccentricity[] = {
    {{-3349, 163}, sine(h)},
    {20981, cosine(h)},
    {1311, cosine(2 * h)},
};

// This sum is divided by the eccentricity before it is taken from the mean anomaly, so small
// coefficients count for much: 0.120303 at e = 0.05 becomes 2.40606 degrees.
constexpr PerturbationTerm uranus_anomaly_b[] = {
    {0.120303, sine(h)},
    {0.006197, sine(2 * h)},
    {{0.019472, -0.000947}, cosine(h)},
};

constexpr PerturbationTerm uranus_semi_major_axis[] = {
    {-3825, cosine(h)},
};

// The first two rows have equal coefficients and add up to 0.000403 * sin(2 * theta + 2 * s),
// which is sin(2 * g) because theta is g - s.
constexpr PerturbationTerm uranus_helio_latitude[] = {
    {0.000403, cosine(2 * theta), sine(2 * s)},
    {0.000403, cosine(2 * s), sine(2 * theta)},
    {0.000458, sine(eta), sine(s)},
    {-0.000642, cosine(eta), sine(s)},
    {-0.000517, cosine(4 * theta), sine(s)},
    {-0.000347, cosine(s), sine(eta)},
    {-0.000853, cosine(eta), cosine(s)},
    {-0.000517, cosine(s), sine(4 * eta)},
};

// zeta and eta are measured from Neptune's longitude here and from Uranus's above, so rows that
// use them cannot be moved between the two bodies' tables. theta and h are the same for both.
constexpr CombinedAngle neptune_combined_angles[] = {
    {PerturbationAngle::zeta, g - p},
    {PerturbationAngle::eta, g - q},
    {PerturbationAngle::theta, g - s},
    {PerturbationAngle::h, 2 * g - s},
};

constexpr PerturbationTerm neptune_helio_longitude[] = {
    {-0.009556, sine(zeta)},
    {-0.005178, sine(eta)},
    {0.002572, sine(2 * theta)},
    {-0.002972, cosine(2 * theta), sine(g)},
    {-0.002833, cosine(g), sine(2 * theta)},
};

constexpr PerturbationTerm neptune_radius[] = {
    {0.004992, cosine(zeta)},
    {-0.040596},
    {0.002744, cosine(eta)},
    {0.002044, cosine(theta)},
    {0.001051, cosine(2 * theta)},
};

// The sine(h) term has the opposite sign to the one for Uranus: the same slow angle pushes the two
// planets' longitudes in opposite directions.
constexpr PerturbationTerm neptune_mean_longitude[] = {
    {{-0.589833, 0.001089}, sine(h)},
    {{-0.056094, 0.004658}, cosine(h)},
    {-0.024286, sine(2 * h)},
};

constexpr PerturbationTerm neptune_eccentricity[] = {
    {4389, sine(h)},
    {1129, sine(2 * h)},
    {4262, cosine(h)},
    {1089, cosine(2 * h)},
};

constexpr PerturbationTerm neptune_anomaly_b[] = {
    {0.024039, sine(h)},
    {-0.025303, cosine(h)},
    {0.006206, sine(2 * h)},
    {-0.005992, cosine(2 * h)},
};

constexpr PerturbationTerm neptune_semi_major_axis[] = {
    {8189, cosine(h)},
    {-817, sine(h)},
    {781, cosine(2 * h)},
};

constexpr PerturbationTerm neptune_helio_latitude[] = {
    {0.000336, cosine(2 * theta), sine(g)},
    {0.000364, cosine(g), sine(2 * theta)},
};

}  // namespace

// The spans only view the arrays above, which live as long as the program. The seven table fields
// share one type, so a table assigned to the wrong field still compiles and its sum is then read
// in the wrong unit.
constexpr PerturbationSeries uranus_perturbations{
    .combined_angles = uranus_combined_angles,
    .mean_longitude = uranus_mean_longitude,
    .anomaly_b = uranus_anomaly_b,
    .eccentricity = uranus_eccentricity,
    .semi_major_axis = uranus_semi_major_axis,
    .helio_longitude = uranus_helio_longitude,
    .radius = uranus_radius,
    .helio_latitude = uranus_helio_latitude,
};

constexpr PerturbationSeries neptune_perturbations{
    .combined_angles = neptune_combined_angles,
    .mean_longitude = neptune_mean_longitude,
    .anomaly_b = neptune_anomaly_b,
    .eccentricity = neptune_eccentricity,
    .semi_major_axis = neptune_semi_major_axis,
    .helio_longitude = neptune_helio_longitude,
    .radius = neptune_radius,
    .helio_latitude = neptune_helio_latitude,
};

}  // namespace korvalis
