#pragma once
// Referring the star table and the Target to another standard epoch.
#include <string>

#include "astro/precession.h"
#include "stars/target.h"

namespace korvalis {

struct TableEpoch {
    double jd = j2000_jd;
    std::string prefix = "J";
};

// The epoch a date entry asks for: a Besselian epoch (kind 5) is labelled
// "B", every other date (kinds 1-4) "J"; no entry restores J2000.0.
TableEpoch table_epoch_from_entry(int entry_kind, double entry_jd);

// Reloads the table from its J2000.0 values and, for any other epoch,
// precesses every row with its own proper motion from J2000.0, so changes of
// epoch never pile up rounding. A table star Target takes its new row; any
// other Target is precessed with its own motion from the old epoch to the new.
void set_table_epoch(TargetState& state, PrecessionAngles& angles, const TableEpoch& epoch);

}  // namespace korvalis
