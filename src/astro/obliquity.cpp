#include "astro/obliquity.h"

namespace korvalis {

double mean_obliquity(double t) {
    // 23 26' 21.448" - 46.8150" T - 0.00059" T^2 + 0.001813" T^3
    return 23.4392911111111 - t * (0.013004166666667 + t * (1.638888889e-07 - t * 5.03611111e-07));
}

}  // namespace korvalis
