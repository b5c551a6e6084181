#pragma once
// A place on the celestial sphere in the units the catalogues use.
namespace korvalis {

struct EquatorialPlace {
    double right_ascension = 0;  // hours
    double declination = 0;      // degrees
};

}  // namespace korvalis
