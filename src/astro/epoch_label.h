#pragma once
// The epoch of a Julian Date written with its kind letter, as in J2000.0.
#include <string>
#include <string_view>

#include "console/screen.h"

namespace korvalis {

// cp437 text: the kind text, then the Besselian epoch when the kind is "B"
// and the Julian epoch for any other kind.
std::string epoch_label_text(double jd, std::string_view kind_utf8);

// Prints that text at the cursor in the current colours.
void print_epoch_label(Screen& screen, double jd, std::string_view kind_utf8);

}  // namespace korvalis
