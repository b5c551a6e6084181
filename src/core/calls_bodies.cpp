// The planets, the comet and the minor planets as targets; display 9.
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

void update_planet_target(App&) {}
void draw_planet_data_frame(App&) {}
void draw_planet_data_values(App&) {}
void planet_selection(App&) {}
void describe_body_target(App&) {}

int current_body(App& app) { return app.state().body_index; }

void select_body(App& app, int body) {
    app.state().body_index = body;
    app.state().targets.target.number = body <= 2 ? 100 + body : body <= 8 ? 101 + body : 110;
}

void reset_comet_epoch(App&) {}

}  // namespace korvalis
