/*
 * Turns the typed text of a target into the program's Target, or into a refusal that ends with the
 * accepted forms. The text is trimmed and upper-cased, then tried in a fixed order: the mp: and
 * cat: prefixes, the Sun, the named bodies, and last the star table. Planets, the Moon and the
 * comet go through the selection the screens use; a minor planet borrows the comet's slot, with
 * its own elements put in afterwards. Refusals and failures are returned before the program's
 * state is written, so a bad entry leaves the earlier Target in place.
 */
#include "commands/ephemeris_target.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "bodies/body_target.h"
#include "bodies/mean_elements.h"
#include "bodies/minor_planet_catalog.h"
#include "bodies/minor_planet_choice.h"
#include "core/app.h"
#include "core/command_tail.h"
#include "core/screen_calls.h"
#include "stars/catalog_file.h"
#include "stars/catalog_search.h"
#include "stars/catalog_target.h"
#include "stars/entry_numbers.h"
#include "stars/ephemeris_place.h"
#include "stars/star_table.h"

namespace korvalis {

const char* const ephemeris_targets_accepted =
    "a table star by number (0-57) or name (e.g. 'Sirius'), sun, mercury, venus, mars, jupiter, saturn, uranus, "
    "neptune, pluto, moon, comet (Halley), mp:NUMBER or mp:NAME (a minor planet of the catalog), "
    "cat:ENTRY (a star of the external catalog by name, designation or record number)";

namespace {

// A longer entry that is not a number is refused without scanning the catalog.
constexpr int longest_minor_planet_name = 16;

// Strips spaces only, not tabs; text that is empty or all spaces gives an empty string, which
// callers must handle.
std::string trimmed_upper(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return upper_case(text.substr(first, last - first + 1));
}

// The whole text has to be the number: "12A", "+5", an empty text and a value too large for 32
// bits all give nothing. "-3" does parse, so callers check the range.
std::optional<std::int32_t> whole_number(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct NamedBody {
    std::string_view name;
    int body;
};
constexpr std::array<NamedBody, 11> named_bodies{{{"MERCURY", 1},
                                                  {"VENUS", 2},
                                                  {"MARS", 3},
                                                  {"JUPITER", 4},
                                                  {"SATURN", 5},
                                                  {"URANUS", 6},
                                                  {"NEPTUNE", 7},
                                                  {"PLUTO", 8},
                                                  {"COMET", comet_body},
                                                  {"HALLEY", comet_body},
                                                  {"MOON", moon_body}}};

// As P and its choice do: the body, the comet with Halley's own epoch, then
// the Target described.
void make_body_target(App& app, int body) {
    ProgramState& state = app.state();
    // Cleared on each body selection, so a minor planet chosen earlier does not stay marked as
    // active; make_minor_planet_target sets it again afterwards.
    state.targets.minor_planet_active = false;
    if (body == comet_body) reset_comet_epoch(app);
    select_body(app, body);
}

CommandOutcome refuse(const std::string& why) {
    return CommandOutcome::bad_argument(why + "; --ephemeris takes " + ephemeris_targets_accepted);
}

// A table star: its number, its common name, or failing that the first
// name it begins (the star prompt's rule, where "DENEB" is Denebola).
std::optional<std::int32_t> table_star_of(const StarTable& table, const std::string& wanted) {
    // A number is settled here: one outside the table is not tried again as a name.
    if (const std::optional<std::int32_t> number = whole_number(wanted))
        return is_table_star(*number) ? number : std::nullopt;
    // Whole names are tried over the entire table first, so a full name wins over an earlier row
    // that merely begins with it.
    for (std::size_t row = 0; row < table.size(); ++row)
        if (trimmed_upper(table[row].common_name) == wanted) return static_cast<std::int32_t>(row);
    // An empty text would begin every name, and one such as "12A" is neither a number nor the
    // start of a name to look for.
    if (wanted.empty() || (wanted[0] >= '0' && wanted[0] <= '9')) return std::nullopt;
    return find_table_star_by_name_or_number(table, wanted);
}

// The minor planet of the catalog's number, or the first whose name begins
// with the text, accepted into the comet slot as the catalog dialog does.
CommandOutcome make_minor_planet_target(App& app, const std::string& wanted) {
    ProgramState& state = app.state();
    const std::string& path = state.minor_planet_file;
    MinorPlanetCatalogOpening opening = open_minor_planet_catalog(path);
    if (opening.status != MinorPlanetCatalogStatus::opened)
        return CommandOutcome::failure("the minor planet catalog " + path +
                                       (opening.status == MinorPlanetCatalogStatus::missing ? " is missing"
                                                                                            : " cannot be read"));
    MinorPlanetCatalog& catalog = *opening.catalog;
    const MinorPlanetCatalogHeader& header = catalog.header();
    std::optional<MinorPlanetRecord> found;
    std::int32_t number = 0;
    if (const std::optional<std::int32_t> typed = whole_number(wanted)) {
        number = *typed;
        // Tested before the record is worked out from the number, so nothing outside the header's
        // range is read.
        if (number < header.first || number > last_number(header))
            return refuse("no minor planet " + wanted + " in " + path);
        found = catalog.read_record(record_of_number(header, number));
    } else if (!wanted.empty() && static_cast<int>(wanted.size()) <= longest_minor_planet_name) {
        // Counts in the outer variable, which still holds the match's number after the break; the
        // orbit elements below need it.
        for (number = header.first; number <= last_number(header); ++number) {
            const std::optional<MinorPlanetRecord> record = catalog.read_record(record_of_number(header, number));
            if (!record) break;
            // A prefix test, so "CER" finds a stored "CERES"; the lowest number wins, and missing
            // records are passed over.
            if (record->name.compare(0, wanted.size(), wanted) == 0 && !is_missing_record(*record)) {
                found = record;
                break;
            }
        }
        if (!found) return refuse("no minor planet named " + quoted_value(wanted) + " in " + path);
    } else {
        return refuse("mp: takes a minor planet's number or name");
    }
    // Matters for a typed number, whose record has not been checked yet; the name scan only keeps
    // records that are present.
    if (!found || is_missing_record(*found)) return refuse("minor planet " + wanted + " is missing from " + path);
    // A failure, not a refusal: the entry was good and the catalog's data is at fault.
    if (!has_usable_elements(*found)) return CommandOutcome::failure("the minor planet catalog " + path + " is corrupt");
    // The order matters: selecting the comet clears the minor planet flag, so the elements and the
    // flag follow it, and the Target is described again from the new elements.
    make_body_target(app, comet_body);
    state.bodies.minor_planet = catalog_orbit_elements(*found, number, header);
    state.targets.minor_planet_active = true;
    describe_body_target(app);
    return CommandOutcome::done();
}

// F5's search of the external catalog by name, designation or record number.
CommandOutcome make_catalog_star_target(App& app, const std::string& wanted) {
    ProgramState& state = app.state();
    const std::string& path = state.star_catalog_file;
    if (wanted.empty()) return refuse("cat: takes a catalog name, designation or record number");
    CatalogOpening opening = open_catalog(path);
    if (opening.status != CatalogOpenStatus::opened)
        return CommandOutcome::failure("the star catalog " + path + " is missing or cannot be read");
    // No screen to serve here: one hook always answers false, the other drops the number it is
    // given.
    const CatalogScanHooks quiet{[] { return false; }, [](std::int64_t) {}};
    const CatalogSearchResult result = search_catalog_by_entry(*opening.file, normalize_catalog_entry(wanted), quiet);
    if (result.outcome != CatalogSearchOutcome::found) return refuse("no star " + quoted_value(wanted) + " in " + path);
    state.targets.target = make_catalog_target(result.record_number, result.record);
    return CommandOutcome::done();
}

}  // namespace

CommandOutcome make_ephemeris_target(App& app, const std::string& typed) {
    const std::string wanted = trimmed_upper(typed);
    // Trimmed again after the prefix, so "mp: 4" is read as "4".
    if (wanted.starts_with("MP:")) return make_minor_planet_target(app, trimmed_upper(wanted.substr(3)));
    if (wanted.starts_with("CAT:")) return make_catalog_star_target(app, trimmed_upper(wanted.substr(4)));
    if (wanted == "SUN") {
        // The place the solar pages show, found afresh at every step.
        ProgramState& state = app.state();
        // The Sun does not pass through make_body_target, so the flag is cleared here too.
        state.targets.minor_planet_active = false;
        state.targets.target = Target{target_number::sun, "Sun", 0.0, 0.0, sun_visual_magnitude, 0.0f, 0.0f};
        return CommandOutcome::done();
    }
    for (const NamedBody& named : named_bodies) {
        if (wanted == named.name) {
            make_body_target(app, named.body);
            return CommandOutcome::done();
        }
    }
    // A bare number means a star: "4" is row 4 of the table, not Jupiter, whose body number is
    // matched only through its name.
    if (const std::optional<std::int32_t> star = table_star_of(app.state().targets.star_table, wanted)) {
        make_table_star_target(app, *star);
        return CommandOutcome::done();
    }
    return refuse("no target " + quoted_value(typed));
}

}  // namespace korvalis
