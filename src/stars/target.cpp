/*
 * Fills a fresh TargetState, loading the star table before star 0 is taken from it, and supplies
 * the number, magnitude and fallback name of typed targets.
 */
#include "stars/target.h"

#include "stars/star_table.h"

namespace korvalis {

TargetState start_up_target_state() {
    TargetState state;
    load_star_table(state.star_table);
    make_table_star_target(state, target_number::polaris);
    return state;
}

void begin_typed_target(Target& target) {
    target.number = target_number::typed;
    target.magnitude = typed_target_magnitude;
}

std::string typed_target_name(const std::string& entered) {
    return entered.empty() ? std::string(typed_target_default_name) : entered;
}

}  // namespace korvalis
