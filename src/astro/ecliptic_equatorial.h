#pragma once
// Rotation between ecliptic (longitude, latitude) and equatorial (right
// ascension, declination) coordinates, all in radians.
namespace korvalis {

struct SpherePair {
    double first = 0;   // longitude or right ascension, in [0, two_pi)
    double second = 0;  // latitude or declination
};

enum class EclipticSense : int {
    ecliptic_to_equatorial = -1,
    equatorial_to_ecliptic = +1,
};

// (u, v) in the frame the sense names first, rotated by the obliquity
// (radians) into the other frame.
SpherePair ecliptic_equatorial_transform(double u, double v, double obliquity,
                                         EclipticSense sense);
// Its second coordinate alone (latitude or declination), the same number.
double ecliptic_equatorial_second(double u, double v, double obliquity, EclipticSense sense);

}  // namespace korvalis
