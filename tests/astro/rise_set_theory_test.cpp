// The rise/set table with each theory of places against PyEphem's risings,
// settings and twilights for the table's own definitions
// (tools/rise-theory-reference/rise_theory_reference.py).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "astro/event_time_errors.h"
#include "astro/rise_set.h"

namespace korvalis {
namespace {

constexpr double no_event = -1e9;

struct ReferenceDay {
    double latitude, longitude, date_jd;
    std::array<double, rise_set_events> ut_seconds;  // or no_event
};

constexpr ReferenceDay reference_days[] = {
#include "astro/reference_rise_theory.inc"
};

RiseSetTable table_of(const ReferenceDay& day, Theory theory) {
    RiseSetKey key{day.date_jd, day.latitude, day.longitude, 0.0, 0.0};
    key.theory = theory;
    RiseSetTable table;
    compute_rise_set(table, key);
    return table;
}

EventTimeErrors errors_of(Theory theory) {
    EventTimeErrors errors;
    for (const ReferenceDay& day : reference_days) {
        const RiseSetTable table = table_of(day, theory);
        for (int i = 0; i < rise_set_events; ++i) {
            SCOPED_TRACE(testing::Message() << day.date_jd << " event " << i);
            EXPECT_EQ(table.missing[i], day.ut_seconds[i] == no_event);
            if (table.missing[i] || day.ut_seconds[i] == no_event) continue;
            errors.add(table.times[i], day.ut_seconds[i]);
        }
    }
    return errors;
}

TEST(RiseSetTheory, ThePreciseTheoryIsAtLeastAsCloseToTheReferenceAsTheClassic) {
    const EventTimeErrors precise = errors_of(Theory::precise);
    const EventTimeErrors classic = errors_of(Theory::classic);
    // The precise Sun and its equation of time at each event leave the
    // topocentric parallax (PyEphem's, under a second) and the refinement's
    // own settling (0.7 s) as the differences.
    expect_precise_within_and_closer(precise, classic, 3.0);
}

TEST(RiseSetTheory, TheTheoryIsPartOfTheKeySoATableFollowsAChange) {
    const ReferenceDay& day = reference_days[2];
    RiseSetKey key{day.date_jd, day.latitude, day.longitude, 0.0, 0.0};
    key.theory = Theory::classic;
    RiseSetTable table;
    compute_rise_set(table, key);
    const double classic_sunrise = table.times[rise_set::sunrise];
    key.theory = Theory::precise;
    compute_rise_set(table, key);
    EXPECT_EQ(table.key->theory, Theory::precise);
    EXPECT_EQ(table.times[rise_set::sunrise], table_of(day, Theory::precise).times[rise_set::sunrise]);
    // The two theories differ by seconds, not by minutes.
    EXPECT_NE(table.times[rise_set::sunrise], classic_sunrise);
    EXPECT_NEAR(table.times[rise_set::sunrise], classic_sunrise, 60.0);
}

}  // namespace
}  // namespace korvalis
