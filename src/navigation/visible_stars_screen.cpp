// F5 of the navigation menu: the stars well placed for sights now.
#include "console/frames.h"
#include "console/text_forms.h"
#include "navigation/navigation_screens.h"
#include "navigation/visible_stars.h"
#include "stars/star_table.h"

namespace korvalis {

namespace {
constexpr char vertical_line = '\xB3';
}  // namespace

void draw_visible_stars(Screen& screen, const std::vector<VisibleStar>& list) {
    draw_window(screen, colour::magenta, " USNO STARS: 15° < ALTITUDE < 80° ");
    print_at(screen, 4, 4, colour::yellow, "#   ALT     AZ   MAG     #   ALT     AZ   MAG");
    for (std::size_t i = 1; i <= list.size(); ++i) {
        const VisibleStar& s = list[i - 1];
        const std::string entry = format_picture(" ##", s.star) + format_picture(" ###.#°", s.altitude) +
                                  format_picture(" ###.#°", s.azimuth) + format_picture(" ##.#", s.magnitude);
        if (i <= 10) {
            print_cp437_at(screen, static_cast<int>(i) + 4, 2, colour::bright_white, entry);
        } else {
            print_cp437_at(screen, static_cast<int>(i) - 6, 26, colour::bright_white, std::string(1, vertical_line) + entry);
        }
    }
}

void list_visible_stars(NavigationContext& context) {
    Screen& screen = context.console.screen();
    ProgramState& state = context.state;
    show_status(screen, status_calculating);
    const ObservingConditions conditions = observing_conditions_of(state);
    const auto list = visible_stars(state.targets.star_table, state.targets.epoch_jd, state.instant.jd,
                                    state.local_site.longitude, state.local_site.latitude, conditions);
    // The Target is left at the last star looked at: the twentieth entry
    // when the list filled up, else the last of the table.
    make_table_star_target(state.targets, list.size() == most_visible_stars ? list.back().star : last_table_star);
    draw_visible_stars(screen, list);
    show_status(screen, status_blank);
    screen.show_cursor();
    print_at(screen, 15, 3, colour::yellow, "Press RETURN to continue ... ");
    while (!context.console.wait_key().is(key_return)) {
    }
    show_status(screen, status_normal);
}

}  // namespace korvalis
