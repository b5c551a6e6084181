// The clocks: the instant, the clock panel, the legend, the big clocks, the
// daylight change and the entry of times and dates.
#include "console/frames.h"
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

void draw_clock_panel_labels(App& app) {
    Screen& screen = app.screen();
    for (int row : {5, 10, 15, 20}) {
        draw_frame(screen, row, 55, row, 64, FrameStyle::single, colour::bright_white, colour::blue);
        draw_frame(screen, row, 70, row, 79, FrameStyle::single, colour::bright_white, colour::blue);
    }
    draw_frame(screen, 20, 34, 20, 49, FrameStyle::single, colour::bright_white, colour::blue);
    draw_interval_timer_line(app);
    struct Label {
        int row, column;
        const char* text;
    };
    static constexpr Label labels[] = {
        {3, 56, "UTC DATE"},   {8, 56, "UTC TIME"},   {13, 55, "GMST (SID)"},  {18, 55, "LOCAL ZONE"},
        {3, 70, "LOCAL DATE"}, {8, 70, "LOCAL TIME"}, {13, 70, "LMST (SID)"}, {18, 70, "LOCAL SOLAR"},
        {18, 35, "UTC JULIAN DAY"},
    };
    screen.set_colours(colour::bright_white, colour::black);
    for (const auto& label : labels) {
        screen.move_cursor(label.row, label.column);
        screen.print(label.text);
    }
}

void draw_clock_panel_values(App&) {}
bool daylight_check(App&) { return false; }

void draw_clock_legend(App& app, int display_mode) {
    const char* title = "";
    switch (display_mode) {
        case 2: title = " UTC = COORDINATED UNIVERSAL TIME "; break;
        case 3: title = " LMST = LOCAL MEAN SIDEREAL TIME "; break;
        case 4: title = " GMST = GREENWICH MEAN SIDEREAL TIME"; break;
        case 5: title = app.state().instant.local_year > 1971 ? " TDT = TERRESTRIAL DYNAMICAL TIME "
                                                              : " ET = EPHEMERIS TIME (pre 1972) ";
                break;
        case 10: title = " TIME TO PRESET ALARM "; break;
        case 11: title = " INTERVAL TIMER  (S=Start/Stop, Z=Reset) "; break;
        default: break;
    }
    draw_window(app.screen(), colour::blue, title);
}

void draw_big_clocks(App&, int) {}

void derive_ut_from_local(App&) {}

}  // namespace korvalis
