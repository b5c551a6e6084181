#pragma once
// The window at the lower left of the main screen that always shows where the
// observer is.
#include <string>

#include "console/screen.h"
#include "location/site.h"

namespace korvalis {

// How the navigation mode shows the observer.
struct NavigationView {
    bool running = false;  // the navigation mode runs (the observer moves by dead reckoning)
    bool moving = false;   // running with a speed above 0
};

// Rows 18-21, columns 1-29, bright white on green: the name as the frame's
// title, longitude and latitude in the chosen angle form, and the elevation
// (when not 0) on the bottom border, its closing bracket in column 27. While
// the observer moves the frame gives way to the name alone and yellow
// coordinates; while navigation runs the elevation is left out. An empty
// name becomes " LOCAL COORDINATES " in the site itself.
void draw_local_coordinates(Screen& screen, Site& local_site, int format_option, NavigationView navigation);

// The elevation's text and its first column: a picture chosen by the size
// of the value so that the bracket always closes in column 27.
struct ElevationLabel {
    int column = 0;
    std::string text;  // cp437
};
ElevationLabel elevation_label(float elevation_m);

}  // namespace korvalis
