#pragma once
// A step that may fail in an expected way: the caller sets expected_failure
// to its code first, and afterwards finds it negative when the step failed.
#include <cstdlib>
#include <utility>

#include "core/program_state.h"
#include "platform/failure.h"

namespace korvalis {

template <class Step>
void run_trapped_step(ProgramState& state, Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const Failure&) {
        if (state.expected_failure == 0) throw;
        state.expected_failure = -std::abs(state.expected_failure);
    }
}

}  // namespace korvalis
