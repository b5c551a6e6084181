/*
 * Chooses the text and label of the two big clocks, then paints them on blue. Both choosers return
 * a face without touching the screen, and second_big_clock hands selectors 2 to 5 to
 * own_big_clock, so a scale reads alike in either place. draw_big_clocks joins the two halves; an
 * empty text is how a face says its scale has no value.
 */
#include "timekeeping/big_clocks.h"

#include "console/big_digits.h"
#include "console/colours.h"
#include "console/text_forms.h"
#include "timekeeping/time_zones.h"

namespace korvalis {
namespace {

constexpr double seconds_per_hour = 3600.0;
constexpr int label_width = 4;  // the widest label ("LMST") overwrites any other

std::string clock_text(double seconds) { return time_of_day_text(seconds, 0, 1, "0"); }

// "TAI" becomes four characters, so the last "T" of an earlier "LMST" does not stay behind it; a
// longer label is returned unchanged.
std::string padded(std::string label) {
    if (label.size() < label_width) label.append(label_width - label.size(), ' ');
    return label;
}

void draw_face(Screen& screen, const BigClockFace& face, int row, int foreground) {
    screen.set_colours(foreground, colour::blue);
    screen.move_cursor(row, 5);
    draw_big_time(screen, face.text);
    screen.move_cursor(row + 2, 46);
    screen.print_text(padded(face.label));
}

}  // namespace

BigClockFace own_big_clock(const CurrentInstant& instant, int display_mode, const ClockLabelSources& labels) {
    switch (display_mode) {
        case 1: return {instant.local_time_text, labels.local_zone_abbreviation};
        case 2: return {instant.ut_time_text, "UTC"};
        case 3: return {instant.lmst_text, "LMST"};
        case 4: return {instant.gmst_text, "GMST"};
        case 5: return {instant.tdt_text, labels.dynamical_time_label};
        default: return {};
    }
}

BigClockFace second_big_clock(const CurrentInstant& instant, int selector, const ClockLabelSources& labels) {
    const double daylight_hour = seconds_per_hour * labels.daylight_flag;
    switch (selector) {
        case 1: {
            // The offset in force includes the daylight hour: -25200 s with flag 1 gives -28800 s
            // here, and the flag of 0 then asks for the name of standard time.
            const long standard_offset = labels.zone_offset_seconds - static_cast<long>(daylight_hour);
            return {clock_text(instant.local_seconds - daylight_hour), zone_name(standard_offset, 0).abbreviation};
        }
        case 2: case 3: case 4: case 5: return own_big_clock(instant, selector, labels);
        case 6:
            // The empty text returned here is what draw_second_big_clock tests before it prints
            // the notice.
            if (instant.ut_year < 1958) return {};
            return {instant.tai_text, instant.ut_year > 1971 ? "TAI" : "A.1"};
        case 7: case 8: case 9: case 10: {
            // Eastern to Pacific, an hour less west while daylight time is in force.
            const long d = (labels.daylight_flag - selector + 2) * 3600L;
            return {clock_text(instant.ut_seconds + static_cast<double>(d)),
                    zone_name(d, labels.daylight_flag).abbreviation};
        }
        default: return {};
    }
}

void draw_own_big_clock(Screen& screen, const BigClockFace& face) { draw_face(screen, face, 5, colour::bright_white); }

void draw_second_big_clock(Screen& screen, const BigClockFace& face, int selector) {
    if (selector == 6 && face.text.empty()) {
        screen.set_colours(colour::yellow, colour::blue);
        for (int row = 11; row <= 15; ++row) {  // digits of a later year must not stay behind
            screen.move_cursor(row, 5);
            // Columns 5 to 49, which takes in the four-column label at 46 as well as the digits.
            screen.print_spaces(45);
        }
        screen.move_cursor(13, 8);
        screen.print(atomic_time_not_available);
        return;
    }
    draw_face(screen, face, 11, colour::yellow);
}

void draw_big_clocks(Screen& screen, const CurrentInstant& instant, int display_mode, int selector,
                     const ClockLabelSources& labels) {
    const BigClockFace own = own_big_clock(instant, display_mode, labels);
    // With the same scale chosen twice, one unlabelled clock is drawn and the second face is not
    // worked out.
    if (selector == display_mode) {
        screen.set_colours(colour::bright_white, colour::blue);
        screen.move_cursor(7, 6);
        draw_big_time(screen, own.text);
        return;
    }
    draw_own_big_clock(screen, own);
    draw_second_big_clock(screen, second_big_clock(instant, selector, labels), selector);
}

}  // namespace korvalis
