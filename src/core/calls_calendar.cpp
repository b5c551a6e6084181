// The calendar and date-information displays, the alarm and the interval timer.
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

void draw_alarm_area(App&, int) {}
void draw_interval_timer_line(App&) {}
void draw_calendar_display(App&) {}
void draw_date_info_frame(App&) {}
void draw_date_info_values(App&) {}
void draw_alarm_countdown(App&) {}
void enter_alarm_or_timer(App&) {}

}  // namespace korvalis
