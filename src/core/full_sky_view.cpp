// SHIFT-V: the whole sky on every cell of a terminal larger than the screen.
// The clocks, the alarm and the timer go on behind it (each second's pass
// still runs on the hidden screen); ESC or Home gives the screen back.
#include "console/cell_grid.h"
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

Continuation App::full_sky_view() {
    Terminal& terminal = console_.terminal();
    for (;;) {
        const TerminalSize size = terminal.size();
        // A window that shrank below the screen gets the screen back, and its request to enlarge.
        if (size.rows < screen_rows || size.columns < screen_columns) return Continuation::full;
        once_a_second_pass();
        for (int bells = screen().take_bells(); bells > 0; --bells) terminal.bell();
        CellGrid grid(size.rows, size.columns);
        draw_full_sky(*this, grid);
        terminal.present_grid(grid);
        const double tick = clock_tick();
        for (;;) {
            const Key key = terminal.read_key();
            if (key.is(key_escape) || key.is_scan(scan::home)) return Continuation::full;
            if (!key.none()) continue;
            if (terminal.size() != size || clock_tick() != tick) break;
            idle();
        }
    }
}

}  // namespace korvalis
