#pragma once
// Display 9 for the Moon: its apparent place of date and referred to the
// table epoch, distance, size and phase. It has no orbital elements of its
// own, so both views of the display show this one.
#include "bodies/body_state.h"
#include "console/screen.h"
#include "stars/target.h"

namespace korvalis {

void draw_moon_data_frame(Screen& screen, const TargetState& targets);
void print_moon_data(Screen& screen, const BodyState& bodies, const TargetState& targets, int format_option);

}  // namespace korvalis
