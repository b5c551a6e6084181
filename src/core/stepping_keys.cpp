// The cursor keys: stars, bodies, clock selectors, calendar months and pages,
// by the display in force.
#include <algorithm>

#include "bodies/mean_elements.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "timekeeping/calendar.h"

namespace korvalis {

namespace {

// Historical year numbering has no year 0. The page stops at the last year
// its four-digit date texts can show.
int step_year(int year, int by) {
    // A step that reaches or crosses 0 goes one further, since year 0 is not counted: 1 down by 1
    // gives 0, then -1; 5 down by 10 gives -5, then -6; -3 up by 10 gives 7, then 8.
    int stepped = year + by;
    if (year > 0 && stepped <= 0) --stepped;
    else if (year < 0 && stepped >= 0) ++stepped;
    // Clamped last, so the extra year above cannot carry the result past the limit. A ten-year
    // step near the end lands on the last year instead of being refused.
    return std::clamp(stepped, -latest_shown_year, latest_shown_year);
}

}  // namespace

// Passes the number on as given; wrapping round the table is worked out in stepping_key.
void App::step_table_star(int new_index) {
    make_table_star_target(*this, new_index);
}

// Moves one place round the ring of bodies, with direction +1 or -1. It only selects the body: the
// caller must still call update_planet_target afterwards.
void App::step_body(int direction, bool in_tracking_display) {
    const int from = current_body(*this);
    // The Moon follows the comet slot.
    int body = from + direction;
    // The ring closes both ways: one up from the Moon is body 1, and one down from body 1 is the
    // Moon.
    if (body > moon_body) body = 1;
    if (body < 1) body = moon_body;
    // Arriving at the comet slot puts Halley's epoch back unless a minor planet
    // holds the slot: Up from 8 in either display, Down only in the tracking one.
    const bool arrived_at_comet = body == comet_body && (direction > 0 ? from == 8 : in_tracking_display);
    if (arrived_at_comet && !state_.targets.minor_planet_active) reset_comet_epoch(*this);
    select_body(*this, body);
}

// Each display with keys of its own has a block that returns, so the order of the blocks matters
// only for the End test before them and the shared keys after them. The mode is read once at
// entry: a key that changes display_mode is still handled by the display it was pressed in.
Continuation App::stepping_key(int key) {
    ProgramState& s = state_;
    const int mode = s.display_mode;

    // Tested before the displays, so End leads to tracking from every one but the calendar, which
    // stays as it is.
    if (key == scan::end) {
        if (mode != calendar_display) s.display_mode = tracking;
        return Continuation::area;
    }

    if (mode == tracking) {
        const int index = current_target_number(*this);
        // Numbers 0 to 99 step as table stars, and those above 99 as bodies. A negative number is
        // neither, so Up and Down then do nothing.
        const bool table_star = index >= 0 && index <= 99;
        switch (key) {
            case scan::up:
                // The table wraps after star 57: 56 goes to 57, and 57 goes to 0. A number from 58
                // to 99 also goes to 0.
                if (table_star) step_table_star(index + 1 > 57 ? 0 : index + 1);
                else if (index > 99) { step_body(+1, true); update_planet_target(*this); }
                else return Continuation::poll;
                return Continuation::area;
            case scan::down:
                // Star 0 wraps to 57. Above the table, 58 steps to 57, while 59 and higher go to
                // 0.
                if (table_star) step_table_star(index - 1 < 0 ? 57 : (index - 1 > 57 ? 0 : index - 1));
                else if (index > 99) { step_body(-1, true); update_planet_target(*this); }
                else return Continuation::poll;
                return Continuation::area;
            case scan::page_up:
                // Past the end the step restarts at 0 and does not carry the rest over: 47 gives
                // 57, but 48 gives 0.
                if (table_star) step_table_star(index + 10 > 57 ? 0 : index + 10);
                return Continuation::area;
            case scan::page_down:
                // Stars 0 to 9 all land on 50, so Page Up does not undo this step: 7 goes down to
                // 50, and 50 goes up to 0.
                if (table_star) step_table_star(index - 10 < 0 ? 50 : index - 10);
                return Continuation::area;
            case scan::home:
                // Leaves a body target too: Home selects star 0 whatever was tracked before.
                step_table_star(0);
                return Continuation::area;
            default:
                return Continuation::poll;
        }
    }

    if (mode >= local_time && mode <= dynamical_time) {
        // A reference into the state, so each clock display steps its own selector. The display
        // mode serves directly as the index.
        int& selector = s.second_clock_selector[static_cast<std::size_t>(mode)];
        switch (key) {
            // Selectors run from 1 to 10 and wrap at both ends: 10 steps up to 1, and 1 steps down
            // to 10.
            case scan::up: selector = selector >= 10 ? 1 : selector + 1; return Continuation::area;
            case scan::down: selector = selector <= 1 ? 10 : selector - 1; return Continuation::area;
            case scan::home: selector = mode; return Continuation::area;
            case scan::page_up: case scan::page_down: return Continuation::area;
            default: return Continuation::poll;
        }
    }

    if (mode == calendar_display) {
        switch (key) {
            case scan::up: s.calendar_year = step_year(s.calendar_year, 1); break;
            case scan::down: s.calendar_year = step_year(s.calendar_year, -1); break;
            case scan::page_up: s.calendar_year = step_year(s.calendar_year, 10); break;
            case scan::page_down: s.calendar_year = step_year(s.calendar_year, -10); break;
            case scan::right:
                // At the last December Right must stop here. Otherwise the month would turn to
                // January while step_year held the year, and the page would jump back eleven
                // months.
                if (s.calendar_month == 12 && s.calendar_year == latest_shown_year) break;
                if (++s.calendar_month > 12) {
                    s.calendar_month = 1;
                    s.calendar_year = step_year(s.calendar_year, 1);
                }
                break;
            case scan::left:
                // The same stop at the first January, where the month would otherwise jump ahead
                // to December of the same year.
                if (s.calendar_month == 1 && s.calendar_year == -latest_shown_year) break;
                if (--s.calendar_month < 1) {
                    s.calendar_month = 12;
                    s.calendar_year = step_year(s.calendar_year, -1);
                }
                break;
            case scan::home:
                s.calendar_month = s.instant.local_month;
                s.calendar_year = s.instant.local_year;
                break;
            default: return Continuation::poll;
        }
        // Reached by every key that left the switch with break, even one held at an end stop;
        // other keys returned earlier.
        s.calendar_view = 1;
        return Continuation::area;
    }

    // Takes only Up and Down. The display's other keys fall through to the shared handling of Home
    // and the page keys at the end.
    if (mode == day_graph_display && (key == scan::up || key == scan::down)) {
        // As on display 8: with the clocks off, a day on or back.
        if (s.clock_state != clocks_off) return Continuation::poll;
        apply_entered_julian_date(*this, s.instant.jd + (key == scan::up ? 1.0 : -1.0));
        refresh_instant_texts(*this);
        return Continuation::pass;
    }

    if (mode == solar_data) {
        switch (key) {
            case scan::up:
            case scan::down:
                if (s.clock_state != clocks_off) return Continuation::poll;
                apply_entered_julian_date(*this, s.instant.utc_jd + (key == scan::up ? 1.0 : -1.0));
                refresh_instant_texts(*this);
                return Continuation::pass;
            // The lunar page is the last of the ring: Page Up from it returns to page 0, and Page
            // Down from 0 reaches it.
            case scan::page_up: s.solar_page = s.solar_page >= lunar_data_page ? 0 : s.solar_page + 1; return Continuation::area;
            case scan::page_down: s.solar_page = s.solar_page <= 0 ? lunar_data_page : s.solar_page - 1; return Continuation::area;
            case scan::home: s.solar_page = 0; return Continuation::area;
            default: return Continuation::poll;
        }
    }

    if (mode == planet_data) {
        switch (key) {
            case scan::up:
            case scan::down:
                // With false, Down from the Moon into the comet slot leaves the epoch alone, while
                // Up from body 8 still resets it.
                step_body(key == scan::up ? +1 : -1, false);
                describe_body_target(*this);
                update_planet_target(*this);
                return Continuation::area;
            case scan::page_up:
            case scan::page_down: s.planet_view = s.planet_view == 1 ? 0 : 1; return Continuation::area;
            case scan::home: s.display_mode = local_time; return Continuation::area;
            default: return Continuation::poll;
        }
    }

    if (mode == interval_timer_display) {
        switch (key) {
            case scan::page_up: s.interval_timer.start_day -= 1.0; return Continuation::poll;
            case scan::page_down:
                // The start day moves later only while it lies before today: a start two days back
                // can be moved twice, and then the key has no effect.
                if (static_cast<double>(system_day_number()) - s.interval_timer.start_day > 0.0) s.interval_timer.start_day += 1.0;
                return Continuation::poll;
            case scan::home: s.display_mode = local_time; return Continuation::area;
            default: return Continuation::poll;
        }
    }

    // Reached by displays without a block of their own, and by the day graph for keys other than
    // Up and Down.
    if (key == scan::home) {
        s.display_mode = local_time;
        return Continuation::area;
    }
    if (key == scan::page_up || key == scan::page_down) return Continuation::area;
    return Continuation::poll;
}

}  // namespace korvalis
