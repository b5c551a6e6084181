#pragma once
// The element lines every minor-planet page shows, and the entry of an orbit
// typed in by hand.
#include "bodies/minor_planet_elements.h"
#include "bodies/planet_selection.h"
#include "console/screen.h"

namespace korvalis {

struct ElementPageForms {
    CalendarRule calendar_rule = CalendarRule::gregorian_from_1582;
    int format_option = 1;
    double instant_jd = 2451545.0;  // UT, the instant the elements' age is told against
};

// Rows 5 to 14 of a minor planet's page: epoch, date of the elements, the
// six elements, the nearest perihelion and B (H for a catalog of absolute
// magnitudes). Row 4 (the name) is the
// caller's. The age of the elements against the instant stands in the
// frame below them.
void draw_element_lines(Screen& screen, const MinorPlanetElements& elements, bool julian_ecliptic,
                        const ElementPageForms& forms);

// The " ENTER ORBITAL DATA " entry and the " MANUAL ORBITAL PARAMETERS "
// page; RETURN there accepts. Returns `status`.
int typed_orbit_dialog(Console& console, BodyChoice& choice, int status);

}  // namespace korvalis
