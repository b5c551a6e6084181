#pragma once
// --ephemeris TARGET: the F2 ephemeris of a target as rows of numbers: UTC,
// JD (UT), RA and Dec of date and at the chosen epoch, altitude and azimuth
// for the site, magnitude, and distance where the target has one.
#include "commands/command_options.h"
#include "commands/command_outcome.h"
#include "output/table_output.h"

namespace korvalis {

class App;

CommandOutcome write_ephemeris(App& app, const OneShotRequest& request, TableWriter& table);

}  // namespace korvalis
