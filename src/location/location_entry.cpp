/*
 * Runs the dialogue that sets the observer's site or the destination. An empty search line leads
 * to typed entry and the offer to append the result to the city file; any other line is tried as a
 * shortcut, then against the city file, then against the table of towns if there is one. Found and
 * typed values gather in the fields of one LocationScreen, and accept writes them to the site.
 * Leaving by SPACE, ESC or a failed search returns none before that happens.
 */
#include "location/location_entry.h"

#include <optional>
#include <string_view>

#include "console/caution_box.h"
#include "console/cp437.h"
#include "console/frames.h"
#include "console/keys.h"
#include "console/text_forms.h"
#include "console/unicode_text.h"
#include "location/city_file.h"
#include "location/city_search.h"
#include "location/manual_entry.h"
#include "location/places.h"
#include "location/text_rules.h"
#include "timekeeping/angle_entry.h"
#include "timekeeping/line_editor.h"

namespace korvalis {

namespace {

constexpr int caution_city_not_found = 14;
constexpr int key_space = ' ';
// The window's interior from column 3.
constexpr int text_width = 47;
// The letters of a town's name with its state and country the window shows.
constexpr std::size_t shown_town_name_letters = 26;

// Keys during a search: SPACE before a record stops it, any other key
// pressed then is kept for the next question instead of being lost.
class SearchKeys {
public:
    explicit SearchKeys(Console& console) : console_(console) {}
    // Once a key is kept the keyboard is no longer polled, so one slot is enough and the kept key
    // cannot be overwritten. A SPACE pressed after it does not stop the search.
    bool space_pressed() {
        if (pending_) return false;
        const Key key = console_.poll_key();
        if (key.is(key_space)) return true;
        if (!key.none()) pending_ = key;
        return false;
    }
    // The kept key answers first: RETURN pressed while the file is being read accepts the next
    // candidate as soon as it is shown.
    Key wait() {
        if (pending_) {
            const Key key = *pending_;
            pending_.reset();
            return key;
        }
        return console_.wait_key();
    }

private:
    Console& console_;
    std::optional<Key> pending_;
};

// A path too long for the window keeps its end, where the file's name is.
std::string fitted_path(const std::string& path) {
    // The path is printed from column 6, three cells into the 47, which leaves 44. A longer one
    // becomes three dots and its last 41 bytes.
    constexpr std::size_t room = text_width - 3;
    if (path.size() <= room) return path;
    return "..." + path.substr(path.size() - (room - 3));
}

// Holds one entry from the first prompt to the accepted site. It begins with the present values,
// so each question left unanswered keeps what was there.
class LocationScreen {
public:
    LocationScreen(Console& console, CityFilePaths& city_file, const Places* places, bool for_destination,
                   LocationSites sites, int format_option)
        : console_(console), screen_(console.screen()), city_file_(city_file), places_(places),
          for_destination_(for_destination), sites_(sites), format_option_(format_option) {
        const Site& site = for_destination ? sites.destination : sites.local_site;
        longitude_ = site.longitude;
        latitude_ = site.latitude;
        // A destination takes only a name and coordinates, so it starts at 0 rather than at a
        // height nobody is asked about; a destination appended to the city file is handed over
        // with that 0.
        elevation_m_ = for_destination ? 0.0f : site.elevation_m;
        name_ = site.name;
        name_typed_ = site_full_name(site);
    }

    LocationChange run() {
        const std::string line = ascii_upper(trim_blanks(search_prompt()));
        // The search help on rows 10 to 15 must go first, since candidates and the typed questions
        // use the same rows.
        blank_rows(10, 15);
        if (!line.empty()) return search(line);
        manual_entry();
        return append_and_accept();
    }

private:
    void draw_window_frame() {
        draw_window(screen_, colour::blue,
                    std::string(" SET ") + (for_destination_ ? "DESTINATION" : "LOCAL") + " COORDINATES ");
    }
    // Takes UTF-8, while at_bytes takes text already in the screen's code page, such as name_.
    // Swapping the two would misprint characters beyond ASCII.
    void at(int row, int column, int foreground, std::string_view utf8) {
        screen_.set_colours(foreground, colour::blue);
        screen_.move_cursor(row, column);
        screen_.print(utf8);
    }
    void at_bytes(int row, int column, int foreground, std::string_view cp437_text) {
        screen_.set_colours(foreground, colour::blue);
        screen_.move_cursor(row, column);
        screen_.print_text(cp437_text);
    }
    void blank_rows(int first, int last) {
        screen_.set_colours(colour::bright_white, colour::blue);
        // Covers columns 3 to 49, the interior alone, so the frame stays whole.
        for (int row = first; row <= last; ++row) {
            screen_.move_cursor(row, 3);
            screen_.print_spaces(text_width);
        }
    }
    void blank_row(int row) { blank_rows(row, row); }
    // A line typed in yellow after a prompt; a name comes as typed, in UTF-8.
    std::string read_line(int row, std::string_view prompt, bool name = false) {
        // Clears the row first, or the end of a longer earlier prompt or answer would remain
        // behind the new one.
        blank_row(row);
        at(row, 3, colour::bright_white, prompt);
        screen_.set_colours(colour::yellow, colour::blue);
        return name ? edit_typed_line(console_, 0) : edit_line(console_, 0);
    }

    std::string search_prompt() {
        draw_window_frame();
        at(5, 3, colour::yellow, "Enter CITY NAME to search for in CITY FILE:");
        at_bytes(6, 6, colour::bright_white, fitted_path(city_file_.read));
        at(10, 3, colour::yellow, "Match starts at left of name. Or, prefix input");
        at(11, 3, colour::yellow, "with '/' to match input anywhere within the");
        at(12, 3, colour::yellow, "name. Matches are case insensitive.");
        at(15, 3, colour::yellow + colour::blink, "Press RETURN for MANUAL data entry.");
        if (for_destination_) at(13, 3, colour::bright_white, "Enter '*' to set DESTINATION = LOCAL.");
        return read_line(8, "Enter desired name: ", true);
    }

    LocationChange search(const std::string& line) {
        if (!for_destination_) {
            // A preset name settles the observer's site before the city file is opened, so it
            // works even when that file cannot be read.
            if (apply_preset_site(line, sites_.local_site)) return LocationChange::observer;
        } else if (line == "*") {
            // Only a destination entry treats "*" this way; for the local site it is searched for
            // like any other text.
            sites_.destination.name = sites_.local_site.name;
            sites_.destination.longitude = sites_.local_site.longitude;
            sites_.destination.latitude = sites_.local_site.latitude;
            return LocationChange::destination;
        }
        CitySearch search = start_city_search(city_file_.read, line);
        // Declared outside the loop so that a kept key lasts from the search to the next question,
        // also when that question is about a town and not a city record.
        SearchKeys keys(console_);
        const auto show_count = [&](int count) { show_line_count(count); };
        for (;;) {
            // Each call goes on after the last match, so passing over a candidate with SPACE
            // simply comes round to here again.
            const CitySearchStep step = search.next([&] { return keys.space_pressed(); }, show_count);
            if (step.kind == CitySearchStep::Kind::cancelled) {
                screen_.bell();
                return LocationChange::none;
            }
            // The end of the file is not yet a failure: the towns below still get their turn.
            if (step.kind == CitySearchStep::Kind::end_of_file) break;
            show_candidate(step);
            const Choice choice = wait_choice(keys);
            if (choice == Choice::cancel) return LocationChange::none;
            if (choice == Choice::accept) {
                // Both forms of the name are set together, since accept compares them to decide on
                // the site's full name.
                name_ = cp437(step.record.name);
                name_typed_ = step.record.name;
                longitude_ = step.record.longitude;
                latitude_ = step.record.latitude;
                elevation_m_ = step.record.elevation_m;
                return accept();
            }
        }
        // After the user's own file, the towns of the world, most populous first.
        if (places_ != nullptr) {
            // The same line makes the query again, so the "/" and "-" prefixes work for towns as
            // they do for the city file.
            for (const PopulatedPlace* town : places_->towns_matching(city_query_of(line))) {
                show_town(*town);
                const Choice choice = wait_choice(keys);
                if (choice == Choice::cancel) return LocationChange::none;
                if (choice == Choice::accept) return accept_town(*town);
            }
        }
        // Also reached when candidates were found but each was passed over with SPACE.
        show_caution(console_, caution_city_not_found);
        return LocationChange::none;
    }

    enum class Choice { next, cancel, accept };
    // RETURN takes the candidate, SPACE looks on, ESC ends; other keys ring.
    Choice wait_choice(SearchKeys& keys) {
        for (;;) {
            const Key key = keys.wait();
            if (key.is(key_space)) return Choice::next;
            if (key.is(key_escape)) {
                screen_.bell();
                return Choice::cancel;
            }
            if (key.is(key_return)) return Choice::accept;
            screen_.bell();
        }
    }

    // A town has no elevation in the table: it starts at sea level, and the
    // observer is asked for the elevation with 0 offered.
    LocationChange accept_town(const PopulatedPlace& town) {
        // The full name goes beside the shorter site name, so accept can keep the state and
        // country with the site.
        name_typed_ = town_full_name(town);
        name_ = cp437(town_site_name(town));
        longitude_ = town.longitude;
        latitude_ = town.latitude;
        // Must come before the elevation question, which passes this field on as the current
        // value; otherwise the old site's height would be offered for the new town.
        elevation_m_ = 0.0f;
        if (!for_destination_) {
            // Removes the line count and the candidate before the elevation question and its help
            // are drawn on the same rows.
            blank_rows(9, 15);
            draw_current_values();
            show_elevation_help();
            elevation_m_ = location_elevation_from_entry(read_line(10, "Enter new ELEVATION (meters): "), elevation_m_);
        }
        return accept();
    }

    void show_elevation_help() {
        at(12, 3, colour::bright_white, "Add 'F' or 'f' to enter elevation in FEET and");
        at(13, 3, colour::bright_white, "the elevation will be converted to meters.");
        at(15, 3, colour::yellow + colour::blink, "Press RETURN to leave this entry UNCHANGED.");
    }

    // A town shows its state and country, so that towns of one name differ.
    void show_town(const PopulatedPlace& town) {
        at(10, 3, colour::yellow, "CURRENT SELECTION:");
        screen_.move_cursor(10, 23);
        // Clears the whole name field, columns 23 to 48, so that a short name does not keep the
        // tail of a longer one before it.
        screen_.print_spaces(shown_town_name_letters);
        at(10, 23, colour::bright_white, utf8_prefix(town_full_name(town), shown_town_name_letters));
        at_bytes(11, 23, colour::bright_white, angle_text(town.longitude, format_option_) + " Longitude");
        at_bytes(12, 23, colour::bright_white, angle_text(town.latitude, format_option_) + " Latitude");
        // The last city record may have left its elevation on this row, and zone names differ in
        // length.
        blank_row(13);
        at(13, 23, colour::bright_white, utf8_prefix("Zone " + town.zone, shown_town_name_letters));
        at(15, 3, colour::yellow, "(Press RETURN to ACCEPT, SPACE to find next.)");
    }

    // The count of lines read, with room for as many lines as a count can hold.
    void show_line_count(int lines) { at_bytes(9, 37, colour::yellow, format_picture("(##########)", lines)); }

    void show_candidate(const CitySearchStep& step) {
        show_line_count(step.number);
        at(10, 3, colour::yellow, "CURRENT SELECTION:");
        screen_.move_cursor(10, 23);
        screen_.print_spaces(25);
        at(10, 23, colour::bright_white, utf8_prefix(step.record.name, 25));
        at_bytes(11, 23, colour::bright_white, angle_text(step.record.longitude, format_option_) + " Longitude");
        at_bytes(12, 23, colour::bright_white, angle_text(step.record.latitude, format_option_) + " Latitude");
        at_bytes(13, 29, colour::bright_white, format_picture("#####.#  Meters", step.record.elevation_m));
        at(15, 3, colour::yellow, "(Press RETURN to ACCEPT, SPACE to find next.)");
    }

    // The window with the values entered so far, for each step of the typed entry.
    void draw_current_values() {
        // Called again before each question, so a value just entered is already shown as current
        // when the next one is asked.
        draw_window_frame();
        blank_rows(5, 8);
        at_bytes(5, 3, colour::yellow, "Current LONGITUDE:  " + angle_text(longitude_, format_option_));
        at_bytes(6, 3, colour::yellow, "Current LATITUDE:   " + angle_text(latitude_, format_option_));
        if (for_destination_) {
            at_bytes(7, 3, colour::yellow, "Current DEST NAME:  " + name_);
        } else {
            at_bytes(7, 3, colour::yellow, format_picture("Current ELEVATION: #####.# meters", elevation_m_));
            // The whole name where there is more to it, as far as the field has room.
            const std::string whole = full_name_beside(name_, name_typed_);
            if (whole.empty()) at_bytes(8, 3, colour::yellow, "Current LOCAL NAME: " + name_);
            else at(8, 3, colour::yellow, "Current LOCAL NAME: " + utf8_prefix(whole, shown_town_name_letters));
        }
    }

    void show_angle_help() {
        at(12, 3, colour::bright_white, "Enter new coordinates in DEGREES; you may use");
        at(13, 3, colour::bright_white, "DDD.DDDD or DD,MM.MMM or DDD,MM,SS.SS format.");
        at(15, 3, colour::yellow + colour::blink, "Press RETURN to leave this entry UNCHANGED.");
    }

    // Asks until the angle is empty, "*" or within range.
    double angle_step(std::string_view prompt, double current, int (*caution_of)(double)) {
        for (;;) {
            // Everything is drawn afresh on each pass, so the question starts clean after a
            // refused value and its caution.
            draw_current_values();
            show_angle_help();
            blank_row(10);
            at(10, 3, colour::bright_white, prompt);
            screen_.set_colours(colour::yellow, colour::blue);
            const AngleEntry entry = enter_angle(console_);
            // Set by "*" and by a refused value too, not only by an accepted one, and never
            // cleared again. The name question uses it to decide what an empty answer means.
            if (entry.result != angle_nothing) coordinates_entered_ = true;
            if (entry.result != angle_entered) return current;
            // The range check is passed in, as longitude and latitude have different limits; 0
            // means the value is good, any other number is the caution to show.
            const int caution = caution_of(entry.value);
            if (caution == 0) return entry.value;
            show_caution(console_, caution);
        }
    }

    void manual_entry() {
        longitude_ = angle_step("Enter new LONGITUDE (W=neg):  ", longitude_, longitude_caution);
        latitude_ = angle_step("Enter new LATITUDE  (S=neg):  ", latitude_, latitude_caution);
        // A destination has no elevation, so the question is left out.
        if (!for_destination_) {
            draw_current_values();
            show_elevation_help();
            elevation_m_ = location_elevation_from_entry(read_line(10, "Enter new ELEVATION (meters): "), elevation_m_);
        }
        draw_current_values();
        at(12, 3, colour::bright_white, "Names are limited to 22 characters and will");
        at(13, 3, colour::bright_white, "automatically be CAPITALIZED.");
        at(15, 3, colour::yellow + colour::blink, "Press RETURN to leave this entry UNCHANGED.");
        // Both prompts below are 24 characters long from column 3, so typing starts in column 27,
        // right under the first dash. Changing the length of either prompt would put this ruler
        // out of line.
        at(9, 26, colour::bright_white, "|" + std::string(site_name_limit, '-') + "|");
        const std::string typed =
            read_line(10, for_destination_ ? "Enter DESTINATION NAME: " : "Enter new LOCAL NAME:   ", true);
        // The screen shows the name in its code page; the city file gets it
        // as typed, letters the screen cannot show included.
        if (typed.empty()) {
            // Here the name is in the code page, because name_ goes in as the one to keep, so it
            // is turned back into UTF-8 below. With no coordinates entered, name_typed_ keeps the
            // whole name it began with.
            name_ = location_name_from_entry(typed, coordinates_entered_, name_);
            // A site kept by its name keeps its whole name too.
            if (coordinates_entered_) name_typed_ = utf8_from_cp437(name_);
        } else {
            // The UTF-8 form is made first and the code-page form from it; the other way round
            // would lose letters the screen cannot show.
            name_typed_ = location_name_from_entry(typed, coordinates_entered_, name_);
            name_ = cp437(name_typed_);
        }
    }

    LocationChange append_and_accept() {
        draw_current_values();
        // Takes away the ruler, the name prompt and the name help, whose rows the question about
        // appending uses.
        blank_rows(9, 10);
        blank_rows(12, 13);
        at(12, 3, colour::bright_white, "You may append this location data to the");
        at(13, 3, colour::bright_white, "current CITYFILE by pressing 'Y' or 'y'.");
        at(10, 3, colour::bright_white, "Append data to file [y,N]:    ");
        // Any key other than Y declines, RETURN included, as the capital N in the prompt promises.
        if (console_.wait_key().upper() == 'Y') {
            // Appending comes before accept, so if the file cannot be written the Failure leaves
            // this function with the site still unchanged.
            append_city_record(city_file_, city_record_to_append(name_typed_, longitude_, latitude_, elevation_m_));
        }
        return accept();
    }

    // The common end of typed entries, city records and towns; the preset and "*" shortcuts do not
    // pass through it.
    LocationChange accept() {
        Site site = completed_site(name_, longitude_, latitude_, elevation_m_);
        if (!for_destination_) {
            // Compared with the name as completed_site returned it, not with name_, because that
            // is the name the site will carry.
            site.full_name = full_name_beside(site.name, name_typed_);
            sites_.local_site = site;
            return LocationChange::observer;
        }
        // Copied field by field, since the destination takes neither the elevation nor the full
        // name.
        sites_.destination.name = site.name;
        sites_.destination.longitude = site.longitude;
        sites_.destination.latitude = site.latitude;
        return LocationChange::destination;
    }

    Console& console_;
    Screen& screen_;
    // A reference, because the first append may point the read path at the user's own copy, and
    // the caller's later searches must read that copy.
    CityFilePaths& city_file_;
    const Places* places_;
    bool for_destination_;
    LocationSites sites_;
    int format_option_;
    double longitude_ = 0, latitude_ = 0;
    float elevation_m_ = 0;
    std::string name_;        // cp437, as the screen and the settings show it
    std::string name_typed_;  // UTF-8, the whole name: the city file's and the site's full name
    bool coordinates_entered_ = false;
};

}  // namespace

LocationChange enter_location(Console& console, CityFilePaths& city_file, const Places* places, bool for_destination,
                              LocationSites sites, int format_option) {
    // Each entry gets a new LocationScreen, so no kept values or flags pass from one entry to the
    // next.
    return LocationScreen(console, city_file, places, for_destination, sites, format_option).run();
}

LocationChange enter_location(Console& console, CityFilePaths& city_file, bool for_destination,
                              LocationSites sites, int format_option) {
    // Without a table of towns the search ends with the city file.
    return enter_location(console, city_file, nullptr, for_destination, sites, format_option);
}

LocationChange enter_location(Console& console, const std::string& city_file, bool for_destination,
                              LocationSites sites, int format_option) {
    // With both paths equal a record is appended straight to the given file and no copy is made,
    // so nothing is lost when this local pair goes away.
    CityFilePaths paths{city_file, city_file};
    return enter_location(console, paths, for_destination, sites, format_option);
}

}  // namespace korvalis
