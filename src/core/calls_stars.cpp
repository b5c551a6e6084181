// The star table, the Target and the tracking display.
#include "core/app.h"
#include "core/screen_calls.h"
#include "stars/star_table.h"

namespace korvalis {

void load_built_in_tables(App& app) { load_star_table(app.state().targets.star_table); }

void draw_target_display(App&) {}
void update_target_display(App&) {}
void target_selection_menu(App&) {}
void enter_star_table_epoch(App&) {}

int current_target_number(App& app) { return app.state().targets.target.number; }

void make_table_star_target(App& app, int index) { korvalis::make_table_star_target(app.state().targets, index); }

}  // namespace korvalis
