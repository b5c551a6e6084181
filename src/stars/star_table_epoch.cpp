/*
 * Moves the star table and the Target together to a new standard epoch. A date entry first becomes
 * a TableEpoch, which set_table_epoch then applies: table first, Target second, epoch label last.
 * The order matters because a table star Target is copied from its finished row.
 */
#include "stars/star_table_epoch.h"

#include "stars/star_table.h"

namespace korvalis {

namespace {

constexpr int besselian_epoch_kind = 5;

EquatorialPlace precessed(PrecessionAngles& angles, double from, double ra_hours, double dec_degrees, float pm_ra,
                          float pm_dec, double to) {
    return precess(angles, from, EquatorialPlace{ra_hours, dec_degrees}, ProperMotion{pm_ra, pm_dec}, to);
}

}  // namespace

TableEpoch table_epoch_from_entry(int entry_kind, double entry_jd) {
    if (entry_kind >= 1 && entry_kind <= 4) return {entry_jd, "J"};
    if (entry_kind == besselian_epoch_kind) return {entry_jd, "B"};
    return {};
}

void set_table_epoch(TargetState& state, PrecessionAngles& angles, const TableEpoch& epoch) {
    // Kept before the state is overwritten, because a Target outside the table still has
    // coordinates of this epoch.
    const double old_epoch = state.epoch_jd;
    state.epoch_jd = j2000_jd;
    load_star_table(state.star_table);
    // The reloaded rows are already at J2000.0, so that epoch needs no precession and keeps the
    // built-in values exactly.
    if (epoch.jd != j2000_jd) {
        for (NavigationalStar& star : state.star_table) {
            const EquatorialPlace place = precessed(angles, j2000_jd, star.ra_hours, star.dec_degrees, star.pm_ra,
                                                    star.pm_dec, epoch.jd);
            star.ra_hours = place.right_ascension;
            star.dec_degrees = place.declination;
        }
    }
    Target& target = state.target;
    // Only the coordinates are copied; name, magnitude and proper motion do not depend on the
    // epoch here.
    if (is_table_star(target.number)) {
        const NavigationalStar& row = state.star_table[static_cast<std::size_t>(target.number)];
        target.ra_hours = row.ra_hours;
        target.dec_degrees = row.dec_degrees;
    } else {
        const EquatorialPlace place = precessed(angles, old_epoch, target.ra_hours, target.dec_degrees, target.pm_ra,
                                                target.pm_dec, epoch.jd);
        target.ra_hours = place.right_ascension;
        target.dec_degrees = place.declination;
    }
    state.epoch_jd = epoch.jd;
    state.epoch_prefix = epoch.prefix;
}

}  // namespace korvalis
