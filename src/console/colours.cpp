/*
 * Fills two lookup tables from a colour option; the mapping methods then only index them, so the
 * option itself is not kept.
 */
#include "console/colours.h"

namespace korvalis {

int ColourScheme::map_foreground(int named) const {
    // The blink bit is left out of the lookup and added afterwards: under MONO, 18 (blinking
    // green) gives 7 + 16 = 23.
    const int blinking = (named & colour::blink) ? blink_increment : 0;
    return foreground[static_cast<std::size_t>(named & 15)] + blinking;
}

int ColourScheme::map_background(int named) const {
    return background[static_cast<std::size_t>(named & 7)];
}

ColourScheme build_colour_scheme(int colour_option) {
    ColourScheme scheme;
    // Single-colour schemes: normal shades 1-8, bright shades 9-15, all on black.
    auto single = [&scheme](std::uint8_t normal, std::uint8_t bright) {
        scheme.foreground[0] = 0;
        for (int i = 1; i <= 8; ++i) scheme.foreground[static_cast<std::size_t>(i)] = normal;
        for (int i = 9; i <= 15; ++i) scheme.foreground[static_cast<std::size_t>(i)] = bright;
        scheme.background.fill(0);
    };
    switch (colour_option) {
        case mono: single(7, 15); break;
        // Both shades are 4, so red and light_red look alike here.
        case red_only: single(4, 4); break;
        case green_only: single(2, 10); break;
        // COLOR itself lands here too: each name keeps its own number.
        default:
            for (int i = 0; i < 16; ++i) scheme.foreground[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
            for (int i = 0; i < 8; ++i) scheme.background[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    return scheme;
}

}  // namespace korvalis
