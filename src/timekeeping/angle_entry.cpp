/*
 * Turns typed text into an angle in the unit of its first field: blank and "*" entries are settled
 * first, then up to three comma-separated parts are summed as magnitudes.
 */
#include "timekeeping/angle_entry.h"

#include <cmath>
#include <string>

#include "console/typed_number.h"
#include "timekeeping/entry_text.h"
#include "timekeeping/line_editor.h"

namespace korvalis {

AngleEntry parse_angle_entry(std::string_view typed) {
    const std::string text = entry_text_of(typed);
    if (text.empty()) return {};
    if (text == "*") return {angle_kept, 0};
    // The sign is applied once, to the finished sum, so "-0,30" gives -0.5 although its first
    // number is zero.
    const double sign = text.find('-') != std::string::npos ? -1 : 1;
    double magnitude = std::fabs(leading_number(text));
    std::size_t next = 0;
    const std::string_view minutes = field_after(text, ",", 0, next);
    if (next != std::string_view::npos) {
        magnitude += std::fabs(leading_number(minutes)) / 60;
        const std::string_view seconds = field_after(text, ",", next, next);
        if (next != std::string_view::npos) magnitude += std::fabs(leading_number(seconds)) / 3600;
    }
    return {angle_entered, sign * magnitude};
}

AngleEntry enter_angle(Console& console) { return parse_angle_entry(edit_line(console, 15)); }

}  // namespace korvalis
