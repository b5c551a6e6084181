#pragma once
// The VSOP87B series of the eight planets, truncated for 1900-2100 (the
// generated vsop87_series.cpp states the truncation and where the numbers
// come from).
namespace korvalis::vsop87 {

// One term A cos(B + C tau): A in radians (L, B) or au (R), B in radians,
// C in radians per Julian millennium.
struct Term {
    double a, b, c;
};

struct Series {
    const Term* terms;
    int count;
};

// [coordinate L, B, R][power of tau 0-5].
struct PlanetSeries {
    Series coordinate[3][6];
};

// Mercury, Venus, the Earth, Mars, Jupiter, Saturn, Uranus, Neptune.
extern const PlanetSeries planet_series[8];

// The sum over the powers k of tau^k times the sum of A cos(B + C tau), for
// every series of terms of this form (the Moon's complement is one too).
double sum_series(const Series (&powers)[6], double tau);

}  // namespace korvalis::vsop87
