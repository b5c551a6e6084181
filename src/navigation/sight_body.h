#pragma once
// What a sight was taken of: a navigational star of the table, or one of the
// bodies a navigator observes besides (the Sun, the Moon, the four bright
// planets), with the names they are typed as at the star prompt.
#include <optional>
#include <string_view>

namespace korvalis {

enum class SightBody { star, sun, moon, venus, mars, jupiter, saturn };

// The body an entry names (the whole name, any case), or nothing: every other
// entry is left to the star table.
std::optional<SightBody> sight_body_named(std::string_view entry);

// The name as the screens show it: "SUN" ... "SATURN"; "" for a star.
std::string_view sight_body_name(SightBody body);

// Whether the sextant is brought to the body's upper or lower limb.
constexpr bool has_visible_limb(SightBody body) { return body == SightBody::sun || body == SightBody::moon; }

// The names the star prompt takes besides the stars', for its hint line.
inline constexpr std::string_view sight_body_names_hint = "or SUN, MOON, VENUS, MARS, JUPITER, SATURN";

}  // namespace korvalis
