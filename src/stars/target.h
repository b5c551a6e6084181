#pragma once
// The Target: the one object every tracking display, the ephemeris and the
// star sights work on, with the numbering that says what it is.
#include <cstdint>
#include <string>

#include "stars/navigational_star.h"

namespace korvalis {

// What a Target number means. Catalog records are -N for record N; the number
// is 32-bit so that a catalog of more than 32767 records keeps distinct numbers.
namespace target_number {
inline constexpr std::int32_t polaris = 0;
inline constexpr std::int32_t planet_base = 100;    // 100 + planet number, 103 unused
inline constexpr std::int32_t comet_halley = 110;
inline constexpr std::int32_t moon = 111;
inline constexpr std::int32_t sun = 112;  // the one-shot ephemeris's Sun, as the solar pages place it
inline constexpr std::int32_t minor_planet = 200;
inline constexpr std::int32_t typed = -9999;
}  // namespace target_number

// A hand-typed target has no magnitude of its own. 99.99 is the largest value
// the magnitude field can show and no star the program deals with is that
// faint, so it reads as "unknown" and never as a plausible star.
inline constexpr float typed_target_magnitude = 99.99f;

// The name a hand-typed target gets when the user gives none.
inline constexpr const char* typed_target_default_name = "Manual Target Data";

struct Target {
    std::int32_t number = target_number::polaris;
    std::string name;  // code page 437 bytes
    double ra_hours = 0.0;     // mean place, referred to the table epoch
    double dec_degrees = 0.0;
    float magnitude = 0.0f;
    float pm_ra = 0.0f;        // seconds of time per Julian century
    float pm_dec = 0.0f;       // arcseconds per Julian century
};

// The Target, the star table and the epoch both are referred to, which always
// change together.
struct TargetState {
    StarTable star_table = built_in_star_table();
    Target target;
    double epoch_jd = j2000_jd;
    std::string epoch_prefix = "J";  // "J" or "B", printed before the epoch year
    bool minor_planet_active = false;
};

constexpr bool is_table_star(std::int32_t number) { return number >= first_table_star && number <= last_table_star; }
constexpr bool is_catalog_star(std::int32_t number) { return number < 0 && number != target_number::typed; }
constexpr bool is_body(std::int32_t number) { return number > last_table_star; }
// Table stars, catalog stars and typed targets carry their own proper motion
// and are reduced to the date from their mean place.
constexpr bool is_reduced_from_mean_place(std::int32_t number) { return number <= last_table_star; }
constexpr std::int32_t catalog_record_of(std::int32_t number) { return -number; }

// The state at start-up: table at J2000.0, Target star 0 (Polaris).
TargetState start_up_target_state();

// Turns the Target into a typed one at once, keeping its position and motions
// as the starting values of the entry and giving it the typed magnitude.
void begin_typed_target(Target& target);

// The name of a typed target from the (upper-cased) name line.
std::string typed_target_name(const std::string& entered);

// The range checks of typed positions: 0 <= RA < 24 h, -90 <= Dec <= 90,
// -90 <= altitude <= 90, 0 <= azimuth < 360 (NaN fails every check).
constexpr bool is_valid_right_ascension(double hours) { return hours >= 0.0 && hours < 24.0; }
constexpr bool is_valid_declination(double degrees) { return degrees >= -90.0 && degrees <= 90.0; }
constexpr bool is_valid_altitude(double degrees) { return degrees >= -90.0 && degrees <= 90.0; }
constexpr bool is_valid_azimuth(double degrees) { return degrees >= 0.0 && degrees < 360.0; }

}  // namespace korvalis
