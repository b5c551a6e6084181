/*
 * Converts a Julian Date to an epoch year on the scale its kind text selects, then formats it or
 * prints it on the screen.
 */
#include "astro/epoch_label.h"

#include "astro/epochs.h"
#include "console/text_forms.h"

namespace korvalis {

std::string epoch_label_text(double jd, std::string_view kind_utf8) {
    const double epoch =
        is_besselian_kind(kind_utf8) ? besselian_epoch_from_jd(jd) : julian_epoch_from_jd(jd);
    return epoch_text(kind_utf8, epoch);
}

void print_epoch_label(Screen& screen, double jd, std::string_view kind_utf8) {
    screen.print_text(epoch_label_text(jd, kind_utf8));
}

}  // namespace korvalis
