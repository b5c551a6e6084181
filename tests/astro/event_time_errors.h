#pragma once
// How far a theory's event times lie from a reference's, and the check that
// the precise theory is at least as close as the classic one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace korvalis {

struct EventTimeErrors {
    double largest = 0;  // seconds
    double sum = 0;
    void add(double seconds, double reference_seconds) {
        const double error = std::fabs(seconds - reference_seconds);
        largest = std::max(largest, error);
        sum += error;
    }
};

// The precise times within `limit_seconds` of the reference, and no farther
// from it than the classic ones, at worst or summed; both are recorded.
inline void expect_precise_within_and_closer(const EventTimeErrors& precise, const EventTimeErrors& classic,
                                             double limit_seconds) {
    EXPECT_LT(precise.largest, limit_seconds);
    EXPECT_LE(precise.largest, classic.largest);
    EXPECT_LE(precise.sum, classic.sum);
    ::testing::Test::RecordProperty("precise_largest_s", std::to_string(precise.largest));
    ::testing::Test::RecordProperty("classic_largest_s", std::to_string(classic.largest));
}

}  // namespace korvalis
