#pragma once
// The navigation functions of the F10 menu, the dead reckoning of every pass
// and the NAVIGATION display.
#include <vector>

#include "navigation/navigation_context.h"
#include "navigation/visible_stars.h"

namespace korvalis {

// The one entry, by the mode the loop passes (ProgramState::navigation_state):
// 1 the data with the accept prompt, 2 and 3 the dead reckoning, 9 the
// window alone, 10 the labels and 11 the values of the NAVIGATION display,
// anything else the F10 menu.
void navigation(NavigationContext& context, int mode);

// The observer moves to the dead-reckoning position of the current instant
// and the zone follows the new longitude.
void dead_reckoning_step(NavigationContext& context);

// The screens behind the menu's keys.
void navigation_menu(NavigationContext& context);
bool ut_offset_screen(NavigationContext& context);  // true: back to the menu
void show_navigation_data(NavigationContext& context, bool with_accept_prompt);
void enter_navigation_data(NavigationContext& context);
void enter_destination(NavigationContext& context);
void enter_star_sights(NavigationContext& context);
void list_visible_stars(NavigationContext& context);
// The two-column list of list_visible_stars in its window.
void draw_visible_stars(Screen& screen, const std::vector<VisibleStar>& list);

// The NAVIGATION display.
void draw_navigation_labels(NavigationContext& context);
void draw_navigation_values(NavigationContext& context);
void draw_big_navigation_position(NavigationContext& context);

}  // namespace korvalis
