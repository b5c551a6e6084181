#pragma once
// F8: referring the star table and the Target to another standard epoch.
#include "astro/precession.h"
#include "console/console.h"
#include "stars/target.h"
#include "timekeeping/calendar.h"

namespace korvalis {

// The screen: RETURN cancels; Y asks for the epoch, where RETURN restores
// J2000.0, a Besselian epoch is labelled "B" and every other date "J".
// `now_jd` is the current instant (Julian Date of UT) the date entry reads
// relative dates from.
void set_star_table_epoch(Console& console, TargetState& targets, PrecessionAngles& angles, double now_jd,
                          CalendarRule rule);

}  // namespace korvalis
