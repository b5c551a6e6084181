// The clock and context saving of the entry screens, and the interval timer.
#include <cmath>

#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

// Holds a single state: a second call before restore_clocks would store clocks_off over the state
// first saved, so these pairs must not nest.
void App::save_clocks() {
    saved_clock_state_ = state_.clock_state;
    state_.clock_state = clocks_off;
    draw_clock_state_indicator();
}

void App::restore_clocks() {
    state_.clock_state = saved_clock_state_;
    draw_clock_state_indicator();
}

void App::save_context() {
    context_display_mode_ = state_.display_mode;
    context_clock_state_ = state_.clock_state;
    context_jd_ = state_.instant.utc_jd;
    state_.display_mode = local_time;
}

void App::restore_context() {
    apply_entered_julian_date(*this, context_jd_);
    // Set after the date, so the saved mode and clock state stand whatever applying the date did
    // to them.
    state_.display_mode = context_display_mode_;
    state_.clock_state = context_clock_state_;
}

void App::start_interval_timer() {
    IntervalTimer& timer = state_.interval_timer;
    timer.state = 1;
    timer.start_seconds = system_seconds_of_day();
    timer.start_day = static_cast<double>(system_day_number());
}

void App::stop_interval_timer() {
    IntervalTimer& timer = state_.interval_timer;
    // The day difference carries a run across midnight: started at 86390 on day 100 and stopped at
    // 20 on day 101, it gives 20 - 86390 + 86400 = 30 seconds.
    const double elapsed = system_seconds_of_day() - timer.start_seconds +
                           (static_cast<double>(system_day_number()) - timer.start_day) * 86400.0;
    timer.accumulated_seconds += elapsed;
    timer.running_seconds = 0.0;
    timer.state = -1;
}

void App::reset_interval_timer() {
    IntervalTimer& timer = state_.interval_timer;
    timer.state = -1;
    timer.accumulated_seconds = 0.0;
    timer.running_seconds = 0.0;
}

void App::shift_interval_timer(double seconds) {
    IntervalTimer& timer = state_.interval_timer;
    // Moves the start and leaves the accumulated time alone. One wrap is made, so a shift must be
    // under a day: 1800 moved by -3600 becomes 84600 on the day before.
    timer.start_seconds += seconds;
    if (timer.start_seconds < 0.0) {
        timer.start_seconds += 86400.0;
        timer.start_day -= 1.0;
    } else if (timer.start_seconds >= 86400.0) {
        timer.start_seconds -= 86400.0;
        timer.start_day += 1.0;
    }
}

}  // namespace korvalis
