#pragma once
#include "console/screen.h"

namespace korvalis {

// The program name KORVALIS in letters five rows high, six columns apart
// (48 columns), drawn from the cursor in the current colours.
void draw_banner(Screen& screen);

}  // namespace korvalis
