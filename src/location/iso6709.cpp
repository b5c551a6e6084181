/*
 * Reads a latitude and longitude packed into one string by cutting it at the second sign and
 * giving both halves to one angle parser, each with its own degree width and limit. If either half
 * fails, there is no point at all.
 */
#include "location/iso6709.h"

#include <cmath>

namespace korvalis {

namespace {

// One signed angle of `degree_digits` whole degrees followed by minutes and
// perhaps seconds; `text` is exactly that angle.
std::optional<double> angle_of(std::string_view text, std::size_t degree_digits, double limit) {
    if (text.size() < 1 + degree_digits + 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const std::string_view digits = text.substr(1);
    if (digits.size() != degree_digits + 2 && digits.size() != degree_digits + 4) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (digits[i] - '0');
        return value;
    };
    const int degrees = number(0, degree_digits);
    const int minutes = number(degree_digits, 2);
    const int seconds = digits.size() == degree_digits + 4 ? number(degree_digits + 2, 2) : 0;
    if (minutes >= 60 || seconds >= 60) return std::nullopt;
    // "+513030" with two degree digits gives 51 + 30/60 + 30/3600, about 51.5083.
    const double magnitude = degrees + minutes / 60.0 + seconds / 3600.0;
    if (magnitude > limit) return std::nullopt;
    // The sign goes on last, so "-0030" keeps it and gives -0.5 although its degrees are 0.
    return text[0] == '-' ? -magnitude : magnitude;
}

}  // namespace

std::optional<GeographicPoint> point_of_iso6709(std::string_view text) {
    // Starts at 1 to step over the latitude's own sign: "+5130-00007" is cut at index 5.
    const std::size_t split = text.find_first_of("+-", 1);
    if (split == std::string_view::npos) return std::nullopt;
    const auto latitude = angle_of(text.substr(0, split), 2, 90);
    const auto longitude = angle_of(text.substr(split), 3, 180);
    if (!latitude || !longitude) return std::nullopt;
    return GeographicPoint{*latitude, *longitude};
}

}  // namespace korvalis
