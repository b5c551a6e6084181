/*
 * Draws the element lines of a minor planet's page and runs the dialog in which an orbit is typed
 * in by hand. The dialog walks down the rows of one red window, showing the stored defaults and
 * writing what is typed straight back into choice.bodies.typed, so the next entry starts from it.
 * It then builds a MinorPlanetElements record from those defaults, shows it through
 * draw_element_lines and waits for a key. Only RETURN on that second page hands the record to the
 * program. The small readers at the top share one convention: an empty optional means that the
 * stored value stays.
 */
#include "bodies/typed_orbit_entry.h"

#include <cmath>
#include <optional>

#include "astro/epochs.h"
#include "bodies/body_target.h"
#include "bodies/element_age.h"
#include "bodies/minor_planet_choice.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "console/typed_number.h"
#include "stars/entry_numbers.h"
#include "timekeeping/angle_entry.h"
#include "timekeeping/date_entry.h"
#include "timekeeping/line_editor.h"
#include "bodies/body_screen_text.h"

namespace korvalis {

namespace {

// The dialog's labels end at column 29 or before, so the default shown and the text typed over it
// both start at column 30.
constexpr int entry_column = 30;
constexpr int entry_width = 20;
constexpr int element_age_row = 16, element_age_column = 3;

// Labels go through text_at, since one of them holds the letter Ω; formatted values and typed text
// go through bytes_at.
constexpr auto text_at = print_on_red;
constexpr auto bytes_at = print_bytes_on_red;

// An empty line or one of spaces gives nothing, which the dialog takes as "leave unchanged"; other
// text goes to leading_number.
std::optional<double> typed_number(std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
    return leading_number(text);
}

// A line typed at the entry column of `row`, over the value shown there.
std::string read_entry(Console& console, int row) {
    console.screen().set_colours(colour::yellow, colour::red);
    console.screen().move_cursor(row, entry_column);
    return edit_line(console, entry_width);
}

// An entry left empty and one that was refused look the same to the caller: both give nothing.
std::optional<double> read_angle(Console& console, int row) {
    console.screen().set_colours(colour::yellow, colour::red);
    console.screen().move_cursor(row, entry_column);
    const AngleEntry entry = enter_angle(console);
    if (entry.result != angle_entered) return std::nullopt;
    return entry.value;
}

// A date typed after its label (printed again as the prompt); nothing when
// none was typed, it was refused, or it is 0.
std::optional<double> read_date(Console& console, const BodyChoice& choice, int row, int column,
                                std::string_view label) {
    console.screen().move_cursor(row, column);
    const DateEntry entry = enter_date(console, label, colour::bright_white, colour::yellow, colour::red,
                                       choice.now_jd, choice.calendar_rule);
    // A date of 0 counts as none because the dialog uses 0 in the stored dates as the mark for
    // "not set yet".
    if (entry.kind == date_nothing || entry.value == 0.0) return std::nullopt;
    return entry.value;
}

// On the frame's bottom line, where the window has room for it; stale
// elements in blinking yellow, so the warning is not read past.
void draw_element_age(Screen& screen, double age_years) {
    const std::string text = element_age_text(age_years);
    // The blink bit is combined with the colour, so 0 leaves plain yellow.
    const int stale = elements_are_stale(age_years) ? colour::blink : 0;
    bytes_at(screen, element_age_row, element_age_column, colour::yellow | stale, text);
}

}  // namespace

void draw_element_lines(Screen& screen, const MinorPlanetElements& e, bool julian_ecliptic,
                        const ElementPageForms& forms) {
    const int white = colour::bright_white, yellow = colour::yellow;
    // The same Julian Date gives a different year in each system, so the flag must pick both the
    // conversion and the letter: JD 2451545.0 with julian_ecliptic set prints as J2000.0.
    const double epoch_year =
        julian_ecliptic ? julian_epoch_from_jd(e.ecliptic_epoch_jd) : besselian_epoch_from_jd(e.ecliptic_epoch_jd);
    text_at(screen, 5, 6, white, "Ecliptic Epoch:");
    bytes_at(screen, 5, 33, yellow, (julian_ecliptic ? "J" : "B") + format_picture("####.#", epoch_year));
    text_at(screen, 6, 6, white, "Orbital Elements Date:");
    bytes_at(screen, 6, 33, yellow, day_fraction_date_text(e.elements_jd, forms.calendar_rule));
    text_at(screen, 7, 3, white, "M  Mean Anomaly:");
    bytes_at(screen, 7, 32, yellow, angle_text(e.mean_anomaly, forms.format_option));
    text_at(screen, 8, 3, white, "w  Argument of Perihelion:");
    bytes_at(screen, 8, 32, yellow, angle_text(e.perihelion_argument, forms.format_option));
    text_at(screen, 9, 3, white, "Ω  Long of Ascending Node:");
    bytes_at(screen, 9, 32, yellow, angle_text(e.node_longitude, forms.format_option));
    text_at(screen, 10, 3, white, "i  Inclination:");
    bytes_at(screen, 10, 32, yellow, angle_text(e.inclination, forms.format_option));
    text_at(screen, 11, 3, white, "e  Eccentricity:");
    bytes_at(screen, 11, 32, yellow, format_picture("####.########", e.eccentricity));
    text_at(screen, 12, 3, white, "a  Semi-Major Axis:");
    bytes_at(screen, 12, 32, yellow, format_picture("####.########", e.semi_major_axis) + " AU");
    text_at(screen, 13, 3, white, "T  Nearest Perihelion Date:");
    // This date is no stored element; it is worked out from the elements' date, the mean anomaly
    // and the daily motion, so those three must belong together.
    bytes_at(screen, 13, 33, yellow,
             day_fraction_date_text(nearest_perihelion_jd(e.elements_jd, e.mean_anomaly, e.daily_motion),
                                    forms.calendar_rule));
    // A catalog whose header says H gives absolute magnitudes, as display 9
    // says; the label is padded to the B label's width, so neither leaves
    // letters of the other behind.
    text_at(screen, 14, 3, white, e.absolute_magnitude ? "H  Absolute Magnitude:      " : "B  Std Blue Magnitude @ 1AU:");
    // One field holds either kind of magnitude; absolute_magnitude changes the label alone, not
    // the number.
    bytes_at(screen, 14, 32, yellow, format_picture("  ##.##", e.blue_magnitude));
    draw_element_age(screen, element_age_years(e.elements_jd, forms.instant_jd));
}

// Cancelling does not undo the typing: the entries stay in choice.bodies.typed, while minor_planet
// and minor_planet_active keep their former values. Both ways out return the same status, so a
// caller learns of acceptance from minor_planet_active.
int typed_orbit_dialog(Console& console, BodyChoice& choice, int status) {
    Screen& screen = console.screen();
    TypedOrbitDefaults& typed = choice.bodies.typed;
    const int white = colour::bright_white, yellow = colour::yellow;
    const ElementPageForms forms{choice.calendar_rule, choice.format_option, choice.now_jd};
    auto date_text = [&](double jd) { return day_fraction_date_text(jd, choice.calendar_rule); };

    draw_window(screen, colour::red, " ENTER ORBITAL DATA ");
    text_at(screen, 15, 6, yellow, "Press RETURN to leave an entry unchanged.");

    text_at(screen, 5, 6, white, "Object Name:            ");
    bytes_at(screen, 5, entry_column, yellow, typed.name);
    // The field is 20 columns wide but 17 characters of the name are kept.
    if (const std::string name = read_entry(console, 5); !name.empty()) typed.name = name.substr(0, 17);

    text_at(screen, 6, 6, white, "Ecliptic Epoch:         ");
    bytes_at(screen, 6, entry_column, yellow, typed.epoch_text);
    // The epoch is stored as text and is not checked here; ecliptic_epoch_of_text reads it when
    // the second page is drawn.
    if (const std::string epoch = read_entry(console, 6); !epoch.empty()) typed.epoch_text = epoch;

    if (typed.elements_jd != 0.0) bytes_at(screen, 7, entry_column, yellow, date_text(typed.elements_jd));
    if (const auto t0 = read_date(console, choice, 7, 6, "Elements Date (D,M,Y):  ")) typed.elements_jd = *t0;

    text_at(screen, 10, 6, yellow, "Enter 'M' for M = Mean Anomaly, OR");
    text_at(screen, 11, 6, yellow, "Enter 'T' for T = Perihelion Date: ");
    bool by_perihelion_date = false;
    // RETURN means the same as M; keys other than RETURN, M and T are ignored and the wait goes
    // on.
    for (;;) {
        const Key key = console.wait_key();
        if (key.is(key_return) || key.upper() == 'M') break;
        if (key.upper() == 'T') {
            by_perihelion_date = true;
            break;
        }
    }
    // Rows 10 and 11 are needed again for the node and the inclination, so the question is wiped
    // first. Forty spaces from column 3 reach column 42, past the end of the longer prompt at
    // column 40.
    for (int row = 10; row <= 11; ++row) {
        screen.set_colours(white, colour::red);
        screen.move_cursor(row, 3);
        screen.print_spaces(40);
    }

    // Both choices use row 8, and the answer also decides what row 13 asks for. The quantity not
    // asked for keeps its stored value.
    if (by_perihelion_date) {
        if (typed.perihelion_jd != 0.0) bytes_at(screen, 8, entry_column, yellow, date_text(typed.perihelion_jd));
        if (const auto t = read_date(console, choice, 8, 3, "T  Perihelion Date (D,M,Y):")) typed.perihelion_jd = *t;
    } else {
        text_at(screen, 8, 3, white, "M  Mean Anomaly:          ");
        // A stored 0 is treated as unset and leaves the field blank, here and for the numbers
        // below.
        if (typed.mean_anomaly != 0.0)
            bytes_at(screen, 8, entry_column, yellow, angle_text(typed.mean_anomaly, choice.format_option));
        if (const auto m = read_angle(console, 8)) typed.mean_anomaly = *m;
    }
    // The pointers lead into choice.bodies.typed, so the loop writes each angle back where its
    // default came from.
    const struct {
        int row;
        const char* label;
        double* value;
    } angles[] = {{9, "w  Argument of Perihelion:", &typed.perihelion_argument},
                  {10, "Ω  Long of Ascending Node:", &typed.node_longitude},
                  {11, "i  Inclination:", &typed.inclination}};
    for (const auto& a : angles) {
        text_at(screen, a.row, 3, white, a.label);
        if (*a.value != 0.0) bytes_at(screen, a.row, entry_column, yellow, angle_text(*a.value, choice.format_option));
        if (const auto v = read_angle(console, a.row)) *a.value = *v;
    }
    text_at(screen, 12, 3, white, "e  Eccentricity:          ");
    if (typed.eccentricity != 0.0)
        bytes_at(screen, 12, entry_column, yellow, format_picture("####.########", typed.eccentricity));
    // The eccentricity has to be settled before row 13, because the perihelion distance shown and
    // typed there is converted with it.
    if (const auto e = typed_number(read_entry(console, 12))) typed.eccentricity = capped_eccentricity(*e);

    if (by_perihelion_date) {
        text_at(screen, 13, 3, white, "q  Perihelion Distance:   ");
        // The distance shown follows from the stored semi-major axis and the eccentricity just
        // entered. Leaving the entry blank keeps the axis, not an earlier distance.
        const double q = perihelion_distance(typed.eccentricity, typed.semi_major_axis);
        if (q != 0.0) bytes_at(screen, 13, entry_column, yellow, format_picture("####.########", q) + " AU");
        // Only the semi-major axis is stored, from a = q / (1 - e): q = 1.0 with e = 0.5 gives a =
        // 2.0 AU.
        if (const auto v = typed_number(read_entry(console, 13))) typed.semi_major_axis = *v / (1.0 - typed.eccentricity);
    } else {
        text_at(screen, 13, 3, white, "a  Semi-Major Axis:       ");
        if (typed.semi_major_axis != 0.0)
            bytes_at(screen, 13, entry_column, yellow, format_picture("####.########", typed.semi_major_axis) + " AU");
        if (const auto v = typed_number(read_entry(console, 13))) typed.semi_major_axis = *v;
    }
    text_at(screen, 14, 3, white, "B  Std Blue Mag @ 1AU:    ");
    if (typed.blue_magnitude != 0.0)
        bytes_at(screen, 14, entry_column, yellow, format_picture("####.##", typed.blue_magnitude));
    if (const auto b = typed_number(read_entry(console, 14))) typed.blue_magnitude = *b;

    // The name and epoch are kept in upper case whether or not the orbit can be
    // followed: they are the next entry's defaults either way.
    typed.name = upper_case(typed.name);
    typed.epoch_text = upper_case(typed.epoch_text);
    // An orbit with no semi-major axis has no daily motion: it cannot be
    // followed, so the page only offers to cancel.
    const bool followable = is_followable_orbit(typed);
    // by_perihelion_date tells the conversion which of the two stored quantities, perihelion date
    // or mean anomaly, was asked for this time. The empty record of an orbit that cannot be
    // followed is neither drawn nor accepted.
    const MinorPlanetElements elements =
        followable ? typed_orbit_elements(typed, by_perihelion_date) : MinorPlanetElements{};
    draw_window(screen, colour::red, " MANUAL ORBITAL PARAMETERS ");
    text_at(screen, 4, 6, white, "Object Name:");
    bytes_at(screen, 4, 33, yellow, typed.name);
    // The epoch text is already in upper case here, so a typed j2000 is read as J2000.
    if (followable) draw_element_lines(screen, elements, ecliptic_epoch_of_text(typed.epoch_text).julian, forms);
    text_at(screen, 15, 3, yellow, followable ? "Press RETURN to ACCEPT, SPACE to cancel: " : "Press SPACE to cancel: ");
    for (;;) {
        const Key key = console.wait_key();
        if (key.is(' ')) return status;
        // RETURN is ignored for an orbit that cannot be followed, so SPACE is then the one way
        // out.
        if (followable && key.is(key_return)) {
            // The record is put in place before the flag that announces it.
            choice.bodies.minor_planet = elements;
            choice.targets.minor_planet_active = true;
            return status;
        }
    }
}

}  // namespace korvalis
