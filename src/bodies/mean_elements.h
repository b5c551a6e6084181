#pragma once
// The built-in mean orbital elements of the eight planets and the comet
// Halley, referred to the mean ecliptic and equinox of date.
#include <array>
#include <string_view>

namespace korvalis {

// c0 + c1 T + c2 T^2 + c3 T^3 in Julian centuries T from 1900 January 0.5.
using ElementPolynomial = std::array<double, 4>;

struct MeanElementRow {
    // a0 degrees, a1 revolutions per century, a2 degrees per century squared,
    // a3 degrees per century cubed.
    ElementPolynomial mean_longitude;
    ElementPolynomial perihelion_longitude;  // degrees
    ElementPolynomial eccentricity;
    ElementPolynomial inclination;       // degrees
    ElementPolynomial node_longitude;    // degrees
    double semi_major_axis;              // AU
    double diameter_1au;                 // arc seconds
    double magnitude_1au;
};

inline constexpr int body_count = 9;  // Mercury ... Pluto, then the comet slot
inline constexpr int comet_body = 9;
// The Moon follows the comet slot as a body the user can choose; it has no
// row of elements, its place comes from the lunar theory.
inline constexpr int moon_body = 10;

// Rows in the order of the bodies 1 (Mercury) to 9 (the comet).
extern const std::array<MeanElementRow, body_count> mean_element_table;

// The comet's catalogue record; only its Julian Date (the epoch of the
// comet's osculating elements) is used.
struct CometRecord {
    std::string_view name;
    int number;
    double elements_jd;
};
inline constexpr CometRecord halley_record{"HALLEY", 2688, 2446066.0};

// Pluto's elements are mean ones fitted over two and a half centuries, not
// osculating ones, and its views say so.
inline constexpr std::string_view pluto_elements_note = "[Mean elements for 1800-2050]";

}  // namespace korvalis
