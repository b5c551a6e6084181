#include "stars/catalog_search_screens.h"

#include <memory>
#include <optional>
#include <string>

#include "console/caution_box.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/keys.h"
#include "console/text_forms.h"
#include "platform/failure.h"
#include "stars/catalog_search.h"
#include "stars/catalog_target.h"
#include "stars/entry_numbers.h"
#include "stars/target_selection_screens.h"
#include "timekeeping/angle_entry.h"
#include "timekeeping/line_editor.h"
#include "timekeeping/time_entry.h"

namespace korvalis {

namespace {

// The catalog opened for one search, or nothing after caution 10. A file
// that is there but cannot be read gets the same caution, as the
// minor-planet catalog does: the user can point ALT-F10 at another one.
std::optional<CatalogFile> open_for_search(SelectionContext& context) {
    CatalogOpening opening = open_catalog(context.catalog_file);
    if (opening.status == CatalogOpenStatus::opened) return std::move(opening.file);
    show_caution(context.console, selection_caution::catalog_not_found);
    return {};
}

void show_scan_texts(Screen& screen) {
    print_on_selection_window(screen, 8, 10, colour::light_green, "Now searching record:");
    print_on_selection_window(screen, 15, 3, colour::yellow, "Press SPACE BAR to cancel search");
}

void accept_record(SelectionContext& context, std::int64_t record_number, const CatalogRecord& record) {
    context.targets.target = make_catalog_target(record_number, record);
}

void search_by_entry(SelectionContext& context) {
    Screen& screen = context.console.screen();
    print_on_selection_window(screen, 5, 3, colour::bright_white, "Search external STAR CATALOG for an entry by");
    print_on_selection_window(screen, 6, 3, colour::bright_white, "CATALOG NAME, DESIGNATION, or CATALOG NUMBER.");
    print_on_selection_window(screen, 15, 3, colour::bright_white, "Press RETURN to make NO search.");
    print_on_selection_window(screen, 10, 3, colour::bright_white, "Enter CATALOG NAME/NUMBER:   ");
    screen.set_colours(colour::yellow, colour::magenta);
    const std::string entry = upper_case(edit_line(context.console, 0));
    if (entry.empty()) return;

    const CatalogQuery query = normalize_catalog_entry(entry);
    show_status(screen, status_searching);
    print_on_selection_window(screen, 10, 32, colour::yellow, "");
    screen.print_text(query.text + std::string(5, ' '));
    std::optional<CatalogFile> file = open_for_search(context);
    if (!file) return;

    if (query.wanted_record == 0) show_scan_texts(screen);
    const CatalogSearchResult result = search_catalog_by_entry(*file, query, catalog_scan_hooks(context.console));
    switch (result.outcome) {
        case CatalogSearchOutcome::found: accept_record(context, result.record_number, result.record); return;
        case CatalogSearchOutcome::cancelled: show_caution(context.console, selection_caution::search_cancelled); return;
        case CatalogSearchOutcome::not_found: break;
    }
    print_on_selection_window(screen, 13, 3, colour::yellow,
                              "The catalog has " + std::to_string(file->record_count()) +
                                  " stars listed. KORVALIS");
    print_on_selection_window(screen, 14, 3, colour::yellow, "could not find the requested star Name/Number!");
    show_caution(context.console, selection_caution::star_not_found);
}

// Hundredths of a degree fit below 100 degrees; a star farther off (a sparse
// catalog, where only declination narrows the search) is given in tenths, so
// that its line is as wide as the others and stays inside the window.
std::string nearby_distance_text(float degrees) {
    return format_picture(degrees < 99.995f ? "##.##" : "###.#", degrees);
}

// The list fills the window from its first column to its last: a record
// number of ten digits (the most a catalog can number) fits, and the
// declination drops the blank its form keeps for three-digit degrees.
constexpr int nearby_list_column = 2;

void show_nearby_list(SelectionContext& context, const NearbyStarList& list) {
    Screen& screen = context.console.screen();
    show_status(screen, status_blank);
    draw_selection_window(screen);
    print_on_selection_window(screen, 4, nearby_list_column, colour::bright_white,
                              "     CAT # °Diff RtAscension   Declination   Mag");
    // The list always reads in the sexagesimal forms.
    for (std::size_t i = 0; i < list.filled(); ++i) {
        const NearbyStar& star = list.entry(i);
        print_on_selection_window(screen, 5 + static_cast<int>(i), nearby_list_column,
                                  i == 0 ? colour::yellow : colour::bright_white, "");
        const std::string declination = angle_text(star.dec_degrees, format_sexagesimal);
        screen.print_text(format_picture("########## ", star.record_number) + nearby_distance_text(star.distance) +
                          " " + hours_text(star.ra_hours, format_sexagesimal) + " " +
                          (declination.starts_with(' ') ? declination.substr(1) : declination) +
                          format_picture(" ###.#", star.magnitude));
    }
}

void search_nearest(SelectionContext& context, int kind) {
    Screen& screen = context.console.screen();
    print_on_selection_window(screen, 5, 3, colour::bright_white, "Search external STAR CATALOG for nearest");
    print_on_selection_window(screen, 6, 3, colour::bright_white,
                              kind == catalog_search_by_alt_az ? "star using local observer coordinates:"
                                                               : "star using Right Ascension & Declination:");
    const SkyPoint centre = kind == catalog_search_by_alt_az ? enter_horizon_position(context)
                                                             : nudged_typed_centre(enter_equatorial_position(context));

    screen.show_cursor();
    print_on_selection_window(screen, 13, 3, colour::yellow, "Show nearby star list [Y/n]: ");
    const Key answer = context.console.wait_key();
    const bool want_list = answer.upper() != 'N';
    screen.print(want_list ? "YES" : "NO");

    std::optional<CatalogFile> file = open_for_search(context);
    if (!file) return;
    show_status(screen, status_searching);
    show_scan_texts(screen);
    const NearestCatalogStar nearest = find_nearest_catalog_star(*file, centre, want_list, catalog_scan_hooks(context.console));
    if (nearest.outcome == CatalogSearchOutcome::cancelled) {
        show_caution(context.console, selection_caution::search_cancelled);
        return;
    }
    if (nearest.outcome == CatalogSearchOutcome::found) accept_record(context, nearest.record_number, nearest.record);
    if (!want_list) return;

    show_nearby_list(context, nearest.nearby);
    const std::int32_t first = nearest.nearby.filled() > 0 ? nearest.nearby.entry(0).record_number : 0;
    print_on_selection_window(screen, 15, 3, colour::yellow,
                              "Press RETURN for #" + std::to_string(first) + " or enter CAT #: ");
    const ListChoice choice = list_prompt_choice(edit_line(context.console, 0), file->record_count());
    if (choice.kind == ListChoiceKind::keep_nearest) return;
    // A number past the end, or naming a record no star can come from, keeps
    // the nearest star.
    const std::optional<CatalogRecord> record =
        choice.kind == ListChoiceKind::record ? file->read_record(choice.record_number) : std::nullopt;
    if (!record || !is_usable_catalog_record(*record)) {
        show_caution(context.console, selection_caution::star_not_found);
        return;
    }
    accept_record(context, choice.record_number, *record);
}

}  // namespace

// Records read between two looks at the keyboard (and presents of the
// screen): a fraction of a millisecond's worth.
constexpr std::int64_t catalog_poll_records = 1000;

CatalogScanHooks catalog_scan_hooks(Console& console) {
    auto poll_due = std::make_shared<bool>(true);
    return {
        [&console, poll_due] {
            if (!*poll_due) return false;
            *poll_due = false;
            return console.poll_key().is(' ');
        },
        [&console, poll_due](std::int64_t records) {
            print_on_selection_window(console.screen(), 8, 35, colour::light_green, "");
            // Room for the most records a catalog can hold.
            console.screen().print_text(format_picture("#,###,###,###", static_cast<double>(records)));
            if (records % catalog_poll_records == 0) *poll_due = true;
        },
    };
}

SkyPoint enter_equatorial_position(SelectionContext& context) {
    Screen& screen = context.console.screen();
    const double ra = ask_until_valid(context, selection_caution::illegal_right_ascension, 10, [&] {
        screen.move_cursor(10, 3);
        return enter_time(context.console, "Enter RIGHT ASCENSION (hours):  ", colour::yellow, colour::bright_white,
                          colour::magenta)
            .hours;
    }, is_valid_right_ascension);
    const double dec = enter_angle_in_range(context, 11, "Enter DECLINATION (degrees):    ",
                                            selection_caution::illegal_declination, is_valid_declination);
    screen.hide_cursor();
    return {15.0 * ra, dec};
}

void search_catalog(SelectionContext& context, int kind) {
    draw_selection_window(context.console.screen());
    if (kind == catalog_search_by_entry) search_by_entry(context);
    else search_nearest(context, kind);
    show_status(context.console.screen(), status_normal);
}

}  // namespace korvalis
