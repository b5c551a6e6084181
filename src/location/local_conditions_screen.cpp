/*
 * Runs the dialogue that sets elevation, temperature and pressure. Each pass redraws the window,
 * asks for the three values in turn and ends with a question; any key but RETURN starts another
 * pass. Answers go straight through references into the caller's variables, so a new pass begins
 * from what was just typed, not from the values held on entry.
 */
#include "location/local_conditions_screen.h"

#include <string>
#include <string_view>

#include "console/frames.h"
#include "console/keys.h"
#include "console/text_forms.h"
#include "timekeeping/line_editor.h"

namespace korvalis {

namespace {

class ConditionsScreen {
public:
    ConditionsScreen(Console& console, float& elevation_m, LocalConditions& conditions)
        : console_(console), screen_(console.screen()), elevation_m_(elevation_m), conditions_(conditions) {}

    void run() {
        screen_.show_cursor();
        do {
            draw_window(screen_, colour::cyan, " SET LOCAL CONDITIONS ");
            elevation_m_ = conditions_elevation_from_entry(
                ask(9, "(add F for elevations in FEET)", "Enter ELEVATION (meters): "), elevation_m_);
            // The elevation is already stored by now, so the display that ask refreshes shows it
            // in both units before this prompt appears.
            conditions_.temperature_c = temperature_from_entry(
                ask(10, "(add F for temperatures in °F)", "Enter TEMPERATURE (°C):   "), conditions_.temperature_c);
            conditions_.pressure_mb = pressure_from_entry(
                ask(11, "(add IN for pressures in INCHES)", "Enter PRESSURE (mb):      "), conditions_.pressure_mb);
            // No further ask follows the pressure, so its new value has to be shown here.
            show_values();
            // Must follow show_values, which writes the 41-character RETURN hint on this row; that
            // hint would contradict the closing question.
            blank(15, 42);
            blank(13, 47);
            at(13, colour::yellow, "Press RETURN to ACCEPT, SPACE to REDO: ");
        } while (!console_.wait_key().is(key_return));
        screen_.hide_cursor();
    }

private:
    // Takes cp437 text, while the UTF-8 hints and prompts in ask go through print instead.
    void at(int row, int foreground, std::string_view cp437_text) {
        screen_.set_colours(foreground, colour::cyan);
        screen_.move_cursor(row, 3);
        screen_.print_text(cp437_text);
    }
    void blank(int row, int width) {
        screen_.set_colours(colour::bright_white, colour::cyan);
        screen_.move_cursor(row, 3);
        screen_.print_spaces(width);
    }

    // Converts from the stored metric values on every call: 20 °C appears beside 68 °F, and 1010
    // mb beside about 29.83 inches.
    void show_values() {
        const float elevation = elevation_m_;
        const float celsius = conditions_.temperature_c;
        const float millibars = conditions_.pressure_mb;
        at(5, colour::yellow,
           "Current ELEVATION:  " + format_picture("#####.# m   =", elevation) +
               format_picture(" #####.# ft", feet_of_metres(elevation)));
        at(6, colour::yellow,
           "Curent TEMPERATURE: " + format_picture("#####.# °C  =", celsius) +
               format_picture("  ####.# °F", fahrenheit_of_celsius(celsius)));
        at(7, colour::yellow,
           "Current PRESSURE:   " + format_picture("  ##### mb  =", millibars) +
               format_picture("    ##.##", inches_of_millibars(millibars)) + "\"");
        at(15, colour::yellow, "Press RETURN to leave an entry unchanged.");
    }

    // One step: the values as they stand, the unit hint and the typed line.
    std::string ask(int row, std::string_view hint_utf8, std::string_view prompt_utf8) {
        show_values();
        // Clears the previous hint first, since a shorter one would leave its tail standing.
        blank(13, 47);
        screen_.set_colours(colour::yellow, colour::cyan);
        screen_.move_cursor(13, 3);
        screen_.print(hint_utf8);
        screen_.set_colours(colour::bright_white, colour::cyan);
        // The prompt is printed after the hint so that the cursor stands right behind it when
        // edit_line takes over.
        screen_.move_cursor(row, 3);
        screen_.print(prompt_utf8);
        screen_.set_colours(colour::yellow, colour::cyan);
        return edit_line(console_, 0);
    }

    Console& console_;
    Screen& screen_;
    float& elevation_m_;
    LocalConditions& conditions_;
};

}  // namespace

void enter_local_conditions(Console& console, float& elevation_m, LocalConditions& conditions) {
    ConditionsScreen(console, elevation_m, conditions).run();
}

}  // namespace korvalis
