/*
 * Runs the dialogs that settle which body is followed. One key, or two after M, picks a planet,
 * the Moon or the comet directly, while X and Z lead through choose_minor_planet to the catalog or
 * to a typed orbit. In the catalog a number or a name leads to a record page, and only RETURN on
 * that page copies the elements into the caller's BodyChoice. The dialogs report through that
 * shared BodyChoice, so minor_planet_active, cleared before each planet prompt, tells an accepted
 * orbit from a cancelled one.
 */
#include "bodies/planet_selection.h"

#include <cmath>
#include <optional>

#include "astro/angles.h"
#include "bodies/body_target.h"
#include "bodies/minor_planet_catalog.h"
#include "bodies/minor_planet_choice.h"
#include "bodies/typed_orbit_entry.h"
#include "console/caution_box.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "console/typed_number.h"
#include "timekeeping/line_editor.h"
#include "stars/entry_numbers.h"
#include "bodies/body_screen_text.h"

namespace korvalis {

namespace {

constexpr int illegal_planet = 30;
constexpr int number_not_in_file = 31;
constexpr int catalog_not_found = 32;
constexpr int catalog_corrupt = 33;
constexpr int name_not_found = 34;
constexpr int record_missing = 35;
constexpr int longest_searched_name = 16;
constexpr char arrow = '\x10';
constexpr std::string_view selection_title = " MINOR PLANET SELECTION ";

constexpr auto text_at = print_on_red;
constexpr auto bytes_at = print_bytes_on_red;

// Prints spaces in the window's own red, so that the cleared stretch does not show as a gap in the
// background.
void blank(Screen& screen, int row, int column, int count) {
    screen.set_colours(colour::bright_white, colour::red);
    screen.move_cursor(row, column);
    screen.print_spaces(count);
}

// Works on its own copy, so the catalog header keeps its padding; a text of blanks alone comes
// back empty.
std::string without_trailing_blanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// ---- The catalog dialog ----

struct CatalogSession {
    Console& console;
    BodyChoice& choice;
    // Refers to the catalog held by the opening result in catalog_dialog, so a session must not
    // outlive that call.
    MinorPlanetCatalog& catalog;
    // Both ends are inclusive: the name search runs through `last`, and a typed number equal to
    // either end is taken.
    std::int32_t first, last;
};

// Redraws the whole window, which is why it is called again after a record page has covered it.
// Its fields end at row 12 and leave rows 13 to 15 to the prompts and the search display.
void draw_header_page(CatalogSession& s) {
    Screen& screen = s.console.screen();
    const MinorPlanetCatalogHeader& h = s.catalog.header();
    draw_window(screen, colour::red, selection_title);
    text_at(screen, 5, 3, colour::bright_white, "Minor Planet SOURCE file:");
    bytes_at(screen, 5, 31, colour::yellow, without_trailing_blanks(h.source_name));
    bytes_at(screen, 6, 3, colour::yellow, "  [" + without_trailing_blanks(h.source_description) + "]");
    text_at(screen, 7, 3, colour::bright_white, "Minor Planet CATALOG file:");
    bytes_at(screen, 7, 31, colour::yellow, without_trailing_blanks(h.catalog_name));
    text_at(screen, 8, 3, colour::bright_white, "Minor Planet Data Date:");
    bytes_at(screen, 8, 31, colour::yellow, day_fraction_date_text(elements_jd_of(h), s.choice.calendar_rule));
    text_at(screen, 9, 3, colour::bright_white, "Minor Planet Ecliptic Date:");
    // The year is rounded to a whole number and the ".0" is plain text added to four-digit years,
    // so 1950 is shown as B1950.0 or J1950.0 according to the header.
    std::string year = std::to_string(static_cast<long>(std::lround(h.ecliptic_year)));
    if (year.size() == 4) year += ".0";
    bytes_at(screen, 9, 31, colour::yellow, (is_julian_ecliptic(h) ? "J" : "B") + year);
    text_at(screen, 10, 3, colour::bright_white, "First Minor Planet:");
    text_at(screen, 11, 3, colour::bright_white, "Last Minor Planet:");
    text_at(screen, 12, 3, colour::bright_white, "Total Minor Planets:");
    // The leading space at column 30 puts the first digit at column 31, in line with the values
    // above.
    bytes_at(screen, 10, 30, colour::yellow, " " + std::to_string(s.first));
    bytes_at(screen, 11, 30, colour::yellow, " " + std::to_string(s.last));
    bytes_at(screen, 12, 30, colour::yellow, " " + std::to_string(h.total));
}

// A line typed in yellow at (row, column), on a row cleared before.
std::string read_line_at(Console& console, int row, int column) {
    Screen& screen = console.screen();
    screen.set_colours(colour::yellow, colour::red);
    screen.move_cursor(row, column);
    screen.show_cursor();
    std::string line = edit_line(console, 0);
    screen.hide_cursor();
    return line;
}

// The number prompt, the name prompt and the search display share these three rows, so each clears
// them before printing, or the tail of a longer text would remain.
void clear_request_rows(Screen& screen) {
    for (int row = 13; row <= 15; ++row) blank(screen, row, 3, 45);
}

// The name search tells the last two apart: it goes on after passed_over but ends after missing.
// The number prompt treats both alike and asks again.
enum class PageOutcome { accepted, passed_over, missing };

// The confirmation line: RETURN accepts, SPACE passes the page over.
bool confirmed(Console& console, bool after_search) {
    text_at(console.screen(), 15, 3, colour::yellow,
            std::string("Press RETURN to ACCEPT, SPACE to ") + (after_search ? "continue: " : "cancel: "));
    // Other keys are ignored, so the page stays until one of the two answers is given.
    for (;;) {
        const Key key = console.wait_key();
        if (key.is(key_return)) return true;
        if (key.is(' ')) return false;
    }
}

// Leaves body_index alone: planet_selection has already set it to comet_body through choose_comet
// before the dialog opens. A new caller has to do the same.
void accept(BodyChoice& choice, const MinorPlanetElements& elements) {
    choice.bodies.minor_planet = elements;
    choice.targets.minor_planet_active = true;
}

// Checks the record before deriving anything from it: a missing or unusable one ends in a caution
// and never reaches the element conversion. Until RETURN is pressed nothing in the BodyChoice
// changes, so passing a page over keeps the earlier minor planet.
PageOutcome record_page(CatalogSession& s, const MinorPlanetRecord& record, std::int32_t number, bool after_search) {
    Screen& screen = s.console.screen();
    draw_window(screen, colour::red, selection_title);
    text_at(screen, 4, 6, colour::bright_white, "Minor Planet " + std::to_string(number) + ":");
    if (is_missing_record(record)) {
        text_at(screen, 4, 32, colour::yellow | colour::blink, "** Missing **");
        show_caution(s.console, record_missing);
        return PageOutcome::missing;
    }
    if (!has_usable_elements(record)) {
        show_caution(s.console, catalog_corrupt, s.choice.minor_planet_file);
        return PageOutcome::missing;
    }
    const MinorPlanetElements elements = catalog_orbit_elements(record, number, s.catalog.header());
    // Fills rows 5 to 14, which leaves row 4 for the name and row 15 for the confirmation line.
    draw_element_lines(screen, elements, is_julian_ecliptic(s.catalog.header()),
                       {s.choice.calendar_rule, s.choice.format_option, s.choice.now_jd});
    bytes_at(screen, 4, 33, colour::yellow, elements.name);
    if (!confirmed(s.console, after_search)) return PageOutcome::passed_over;
    accept(s.choice, elements);
    return PageOutcome::accepted;
}

void draw_search_lines(CatalogSession& s, const std::string& name) {
    Screen& screen = s.console.screen();
    clear_request_rows(screen);
    text_at(screen, 13, 3, colour::bright_white, "Searching for:    '");
    bytes_at(screen, 13, 22, colour::yellow, name);
    // The closing quote follows the name directly: CERES takes columns 22 to 26, so the dots start
    // at 27.
    text_at(screen, 13, 22 + static_cast<int>(name.size()), colour::bright_white, "...'");
    text_at(screen, 14, 3, colour::bright_white, "Current record:");
    text_at(screen, 15, 3, colour::bright_white, "[Press SPACE to cancel search in progress]");
}

// Writes over the former number without clearing it. That works because the numbers rise during a
// search, so a later one is not shorter than the one it covers.
void show_current_number(CatalogSession& s, std::int32_t number) {
    bytes_at(s.console.screen(), 14, 20, colour::yellow, std::to_string(number));
}

// The name search from the first record. True when a record was accepted;
// false when it was cancelled or found nothing (the header page is shown
// again in either case).
bool search_by_name(CatalogSession& s, const std::string& name) {
    draw_search_lines(s, name);
    // The keyboard (and with it the screen) is looked at every thousand
    // records: SPACE still stops the search at once.
    constexpr std::int32_t poll_records = 1000;
    for (std::int32_t number = s.first; number <= s.last; ++number) {
        // The difference is zero for the first record as well, so the keyboard is polled before
        // anything is read. With a first number of 1 the polls fall at 1, 1001, 2001 and so on.
        if ((number - s.first) % poll_records == 0 && s.console.poll_key().is(' ')) {
            s.console.screen().bell();
            draw_header_page(s);
            return false;
        }
        const std::optional<MinorPlanetRecord> record = s.catalog.read_record(record_of_number(s.catalog.header(), number));
        // A failed read leaves the loop just as the end of the range does, and is reported as a
        // name not found.
        if (!record) break;
        // Matches the beginning of the name, so CER finds CERES. The comparison is exact in case
        // and relies on request_name having put the typed text in upper case. Missing records are
        // skipped here, so an outcome of missing below can only come from unusable elements.
        if (record->name.compare(0, name.size(), name) == 0 && !is_missing_record(*record)) {
            const PageOutcome outcome = record_page(s, *record, number, true);
            if (outcome == PageOutcome::accepted) return true;
            // The record page has replaced the window, so the header page must be back before the
            // search lines are drawn again or the number prompt returns.
            draw_header_page(s);
            if (outcome == PageOutcome::missing) return false;
            draw_search_lines(s, name);
            continue;
        }
        // Only numbers divisible by ten are shown, which spares a screen write for most records.
        if (number % 10 == 0) show_current_number(s, number);
    }
    // Brings the counter to the end of the range: with a last number of 1234 it would otherwise
    // stand at 1230.
    show_current_number(s, s.last);
    show_caution(s.console, name_not_found);
    return false;
}

// The name request; nothing when it was left empty.
std::optional<std::string> request_name(CatalogSession& s) {
    Screen& screen = s.console.screen();
    for (;;) {
        clear_request_rows(screen);
        text_at(screen, 14, 3, colour::bright_white, "Enter Minor Planet NAME:");
        text_at(screen, 15, 3, colour::bright_white, "[Press RETURN to cancel]");
        const std::string typed = read_line_at(s.console, 14, 31);
        if (typed.empty()) return std::nullopt;
        // Sixteen characters are still accepted; a longer name brings a caution and the request is
        // made again.
        if (static_cast<int>(typed.size()) <= longest_searched_name) return upper_case(typed);
        show_caution(s.console, number_not_in_file);
    }
}

// Returns `status` unchanged both when a record was accepted and when the user cancelled, so the
// caller tells them apart by minor_planet_active. The unavailable result is kept for a catalog
// that cannot be opened or a numbered record that cannot be read.
int catalog_dialog(Console& console, BodyChoice& choice, int status) {
    MinorPlanetCatalogOpening opening = open_minor_planet_catalog(choice.minor_planet_file);
    switch (opening.status) {
        case MinorPlanetCatalogStatus::opened: break;
        case MinorPlanetCatalogStatus::missing:
        case MinorPlanetCatalogStatus::empty:
            // The catalog is only ever read: an empty file stays as it is.
            draw_window(console.screen(), colour::red, selection_title);
            show_caution(console, catalog_not_found, choice.minor_planet_file);
            return minor_planet_unavailable;
        case MinorPlanetCatalogStatus::corrupt:
        case MinorPlanetCatalogStatus::unreadable:
            draw_window(console.screen(), colour::red, selection_title);
            show_caution(console, catalog_corrupt, choice.minor_planet_file);
            return minor_planet_unavailable;
    }
    // Reached only with the status opened, as the other cases have returned; the catalog must not
    // be dereferenced before that.
    MinorPlanetCatalog& catalog = *opening.catalog;
    CatalogSession s{console, choice, catalog, catalog.header().first, last_number(catalog.header())};
    draw_header_page(s);
    Screen& screen = console.screen();
    for (;;) {
        clear_request_rows(screen);
        text_at(screen, 14, 3, colour::bright_white, "Enter Minor Planet NUMBER:");
        text_at(screen, 15, 3, colour::bright_white, "[Press RETURN to enter NAME or cancel]");
        const std::string typed = read_line_at(console, 14, 31);
        // An empty number leads to the name request, and an empty name there leaves the dialog, so
        // two RETURNs cancel.
        if (typed.empty()) {
            const std::optional<std::string> name = request_name(s);
            if (!name) return status;
            if (search_by_name(s, *name)) return status;
            // No redraw is needed, because search_by_name leaves the header page on the screen
            // whenever it returns false.
            continue;
        }
        const double number = std::round(leading_number(typed));
        // The range is tested on the double, before the conversion, so a huge entry cannot
        // overflow the 32-bit number. Written as a negation, the test also refuses a NaN. With a
        // range of 1 to 5000, 433.4 is rounded to 433 and accepted, while 5000.6 becomes 5001 and
        // is refused.
        if (!(number >= s.first && number <= s.last)) {
            show_caution(console, number_not_in_file);
            continue;
        }
        const auto n = static_cast<std::int32_t>(number);
        const std::optional<MinorPlanetRecord> record = catalog.read_record(record_of_number(catalog.header(), n));
        // Unlike in the name search, a failed read here gives up the catalog and sends the user
        // back to the planet selection.
        if (!record) {
            show_caution(console, catalog_corrupt, choice.minor_planet_file);
            return minor_planet_unavailable;
        }
        if (record_page(s, *record, n, false) == PageOutcome::accepted) return status;
        draw_header_page(s);
    }
}

// ---- The planet selection ----

void draw_selection_window(Screen& screen) {
    draw_window(screen, colour::red, " PLANET SELECTION ");
    // The menu numbers count outward from the Sun and leave out 3, the Earth. They are not body
    // indexes; planet_of_key translates them.
    text_at(screen, 6, 8, colour::yellow, "1 = Mercury      6 = Saturn");
    text_at(screen, 7, 8, colour::yellow, "2 = Venus        7 = Uranus");
    text_at(screen, 8, 8, colour::yellow, "4 = Mars         8 = Neptune");
    text_at(screen, 9, 8, colour::yellow, "5 = Jupiter      9 = Pluto");
    text_at(screen, 6, 37, colour::yellow, "L = Moon");
    text_at(screen, 10, 8, colour::yellow, "H = Comet Halley (internal data)");
    text_at(screen, 11, 8, colour::yellow, "X = External Minor Planet Catalog");
    text_at(screen, 12, 8, colour::yellow, "Z = Enter Orbital Parmeters");
    bytes_at(screen, 13, 3, colour::bright_white, std::string(1, arrow));
    text_at(screen, 13, 4, colour::bright_white, " All orbital elements @ Mean Equinox of Date");
    bytes_at(screen, 14, 3, colour::bright_white, std::string(1, arrow));
    text_at(screen, 14, 4, colour::bright_white, " Use UP and DOWN arrows to change PLANET");
    text_at(screen, 15, 5, colour::bright_white, "after making initial selection.");
}

// Echoes at the cursor, so the letter lands right behind the prompt and a second letter behind the
// first. Keys outside printable ASCII are returned but not shown.
int echo_key(Console& console) {
    const int c = console.wait_key().upper();
    if (c >= 32 && c < 127) bytes_at(console.screen(), console.screen().cursor_row(), console.screen().cursor_column(),
                                     colour::yellow, std::string(1, static_cast<char>(c)));
    return c;
}

// The planet of a key, 0 for none.
int planet_of_key(int c) {
    // Without the Earth the indexes close up, so menu numbers from 4 on lose one: 5 for Jupiter
    // gives 4. M is absent because Mercury and Mars share it; planet_selection settles it with a
    // second key.
    switch (c) {
        case '1': return 1;
        case 'V': case '2': return 2;
        case '4': return 3;
        case 'J': case '5': return 4;
        case 'S': case '6': return 5;
        case 'U': case '7': return 6;
        case 'N': case '8': return 7;
        case 'P': case '9': return 8;
        case 'L': return moon_body;
        default: return 0;
    }
}

// Also prepares the X and Z routes, since a minor planet uses the comet's body index. If such a
// dialog is cancelled these settings stay, leaving comet_body selected with minor_planet_active
// false.
void choose_comet(BodyChoice& choice) {
    choice.body_index = comet_body;
    choice.targets.minor_planet_active = false;
    choice.bodies.minor_planet.elements_jd = halley_record.elements_jd;
}

}  // namespace

// The mode doubles as the status to hand back, so a result other than minor_planet_unavailable
// equals the mode passed in. Modes other than choose_typed_orbit open the catalog.
int choose_minor_planet(Console& console, BodyChoice& choice, int mode) {
    if (mode == choose_typed_orbit) return typed_orbit_dialog(console, choice, mode);
    return catalog_dialog(console, choice, mode);
}

void planet_selection(Console& console, BodyChoice& choice) {
    Screen& screen = console.screen();
    draw_selection_window(screen);
    for (;;) {
        screen.show_cursor();
        // Cleared on each round, so an orbit accepted on an earlier visit does not stay active
        // once another body is chosen.
        choice.targets.minor_planet_active = false;
        blank(screen, 5, 4, 45);
        text_at(screen, 5, 4, colour::bright_white, "Enter PLANET NAME/NUMBER: ");
        const int c = echo_key(console);
        int body = planet_of_key(c);
        if (c == 'M') {
            const int second = echo_key(console);
            // ME gives 1 and MA gives 3; another second letter leaves 0 and ends in the caution
            // below.
            body = second == 'E' ? 1 : second == 'A' ? 3 : 0;
        } else if (c == 'H') {
            choose_comet(choice);
            break;
        } else if (c == 'X' || c == 'Z') {
            // Must come before the dialog: it clears minor_planet_active, which would undo an
            // acceptance if it ran afterwards.
            choose_comet(choice);
            const int status = choose_minor_planet(console, choice, c == 'X' ? choose_from_catalog : choose_typed_orbit);
            // A cancelled dialog leaves the loop too; only an unusable catalog brings the question
            // back.
            if (status != minor_planet_unavailable) break;
            choice.targets.minor_planet_active = false;
            // The catalog dialog has drawn its own window over this one.
            draw_selection_window(screen);
            continue;
        }
        if (body != 0) {
            choice.body_index = body;
            break;
        }
        show_caution(console, illegal_planet);
    }
    screen.hide_cursor();
}

}  // namespace korvalis
