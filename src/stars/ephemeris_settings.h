#pragma once
// What the answers of the ephemeris dialog mean.
#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

enum class EphemerisDevice : int { screen = 0, printer = 1, file = 2 };

inline constexpr int ephemeris_default_count = 10;
inline constexpr int ephemeris_largest_count = 1000000;
// A thousand years a step: the longest table then still ends at dates the
// calendar can name.
inline constexpr double ephemeris_longest_interval_days = 365250.0;

// The equinox choice: empty is 1; the value rounded; anything outside 0-2
// is the standard epoch (2).
int ephemeris_equinox_from_entry(std::string_view text);

// The step in days: the number the text begins with (empty is 1, a negative
// number or one of more than a thousand years is 1), then times 365 for a "Y", divided by 24 for an "H" and by
// 1440 for an "M", in that order, whichever the text contains.
double ephemeris_interval_from_entry(std::string_view text);

// The same forms, checked, for a command line: a number (a fraction allowed)
// and at most one letter, D, Y, H or M, in either case. Nothing for any other
// text, for a step of nothing, or of more than a thousand years.
std::optional<double> ephemeris_interval_of_option(std::string_view text);

// The number of lines: a whole number, 0 or less (or nothing) giving 10.
// Nothing when the text is not a whole number or too large, so the prompt asks again.
std::optional<int> ephemeris_count_from_entry(std::string_view text);

// The device key, upper-cased: P the printer, F a file, anything else (RETURN
// included) the screen.
EphemerisDevice ephemeris_device_from_key(int key);

// The program path followed by "/KORVALIS.EPH", or "KORVALIS.EPH" when the
// path is empty.
std::string ephemeris_default_file(std::string_view program_path);

// Whether the file the dialog names is to be a CSV file: its name ends in
// ".csv", in any case.
bool is_csv_file_name(std::string_view path);

// An upper-cased copy (ASCII letters only).
std::string upper_case_entry(std::string_view text);

}  // namespace korvalis
