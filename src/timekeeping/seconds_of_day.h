#pragma once
// Seconds of a day.

namespace korvalis {

// Any number of seconds reduced into one day, [0, 86400): the truncated
// multiple of a day taken off, then whole days added while below zero.
double normalize_seconds(double x);

}  // namespace korvalis
