#pragma once
// The sixteen standard console colours by name, and the ColourScheme that maps
// them for the COLOR, MONO, RED and GREEN options.
#include <array>
#include <cstdint>

namespace korvalis {

namespace colour {
inline constexpr int black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6,
                     white = 7, grey = 8, light_blue = 9, light_green = 10, light_cyan = 11,
                     light_red = 12, light_magenta = 13, yellow = 14, bright_white = 15;
inline constexpr int blink = 16;
}  // namespace colour

enum ColourOption : int { mono = 0, color = 1, red_only = 2, green_only = 3 };

struct ColourScheme {
    std::array<std::uint8_t, 16> foreground{};
    std::array<std::uint8_t, 8> background{};
    int blink_increment = colour::blink;

    // A named foreground (0-31, 16 = blink) as the console shows it.
    int map_foreground(int named) const;
    // A named background, reduced to 0-7 first.
    int map_background(int named) const;
};

// Any option outside 0-3 builds COLOR.
ColourScheme build_colour_scheme(int colour_option);

}  // namespace korvalis
