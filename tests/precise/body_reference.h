#pragma once
// A row of a reference table of apparent places, for the tests.
#include "precise/precise_place.h"

namespace korvalis::test {

struct BodyReference {
    PreciseBody body;
    double jd_ut;
    double delta_t;
    double ra_hours;      // apparent geocentric, true equator and equinox of date
    double dec_degrees;
};

}  // namespace korvalis::test
