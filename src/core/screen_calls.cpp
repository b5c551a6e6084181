// What the calls of the loop and the key table lead to is wired in one file
// per subsystem: calls_time.cpp, calls_location.cpp, calls_calendar.cpp,
// calls_stars.cpp, calls_solar.cpp, calls_bodies.cpp, calls_navigation.cpp,
// calls_ephemeris.cpp and calls_options.cpp.
#include "core/screen_calls.h"
