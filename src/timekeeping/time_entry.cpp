#include "timekeeping/time_entry.h"

#include <cmath>
#include <string>

#include "console/typed_number.h"
#include "timekeeping/entry_text.h"
#include "timekeeping/line_editor.h"

namespace korvalis {

namespace {

// The hours of the typed fields, not yet checked.
double typed_hours(const std::string& text) {
    double hours = leading_number(text);
    // Minutes follow the first ":" (a "," when there is none); seconds the next of either.
    std::size_t next = 0;
    std::string_view minutes = field_after(text, ":", 0, next);
    if (next == std::string_view::npos) minutes = field_after(text, ",", 0, next);
    if (next == std::string_view::npos) return hours;
    hours += leading_number(minutes) / 60;
    const std::string_view seconds = field_after(text, ":,", next, next);
    if (next != std::string_view::npos) hours += leading_number(seconds) / 3600;
    return hours;
}

}  // namespace

TimeEntry parse_time_entry(std::string_view typed) {
    const std::string text = entry_text_of(typed);
    if (text.empty()) return {};
    TimeEntry entry;
    const char last = text.back();
    entry.kind = last == 'U' ? time_ut : (last == 'T' || last == 'E') ? time_tdt : time_local;
    entry.hours = typed_hours(text);
    // A number too large for a double ("1E400") is no time of day: taken as
    // nothing typed, so no clock or alarm is set from it.
    if (!std::isfinite(entry.hours)) return {};
    return entry;
}

std::string read_time_line(Console& console, std::string_view prompt_utf8, int prompt_colour, int input_colour,
                           int background) {
    Screen& screen = console.screen();
    screen.set_colours(prompt_colour, background);
    screen.print(prompt_utf8);
    screen.set_colours(input_colour, background);
    return edit_line(console, 0);
}

TimeEntry enter_time(Console& console, std::string_view prompt_utf8, int prompt_colour, int input_colour,
                     int background) {
    return parse_time_entry(read_time_line(console, prompt_utf8, prompt_colour, input_colour, background));
}

}  // namespace korvalis
