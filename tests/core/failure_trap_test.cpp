// The failure trap: an announced failure comes back as a negative code, any
// other ends the program through message 99.
#include <gtest/gtest.h>

#include "core/failure_trap.h"

namespace korvalis {
namespace {

TEST(FailureTrap, AnExpectedFailureTurnsTheCodeNegativeAndShowsNoBox) {
    ProgramState state;
    state.expected_failure = 13;
    bool after_failure = false;
    run_trapped_step(state, [&] {
        throw Failure(failure::file_not_found);
        after_failure = true;  // never reached
    });
    EXPECT_EQ(state.expected_failure, -13);
    EXPECT_FALSE(after_failure);
}

TEST(FailureTrap, AStepThatSucceedsLeavesTheCodeAlone) {
    ProgramState state;
    state.expected_failure = 13;
    run_trapped_step(state, [] {});
    EXPECT_EQ(state.expected_failure, 13);
}

TEST(FailureTrap, AnUnannouncedFailureGoesOn) {
    ProgramState state;
    EXPECT_THROW(run_trapped_step(state, [] { throw Failure(failure::device_unavailable); }), Failure);
    EXPECT_EQ(state.expected_failure, 0);
}

}  // namespace
}  // namespace korvalis
