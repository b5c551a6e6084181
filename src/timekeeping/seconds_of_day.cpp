#include "timekeeping/seconds_of_day.h"

#include <cmath>

namespace {
constexpr double seconds_per_day = 86400.0;
}  // namespace

namespace korvalis {

double normalize_seconds(double x) {
    double r = x - seconds_per_day * std::trunc(x / seconds_per_day);
    while (r < 0) r += seconds_per_day;
    // A value a hair below zero becomes a full day when a day is added.
    if (r >= seconds_per_day) r -= seconds_per_day;
    return r;
}

}  // namespace korvalis
