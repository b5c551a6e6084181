#pragma once
// Sights of every sight body, built backwards from a known track with an
// independent reference: PyEphem's apparent geocentric places and sidereal
// time, The Nautical Almanac's corrections worked in reverse (parallax,
// semi-diameter, its refraction formula for the air, dip, index error).
#include <vector>

#include "astro/altitude_correction.h"
#include "navigation/sight_body.h"

namespace korvalis::testing {

struct ReferenceSight {
    SightBody body;
    int star;  // table number, -1 for a body
    Limb limb;
    double ut_hours;
    double sextant_altitude;  // degrees
};

struct ReferenceFix {
    const char* name;
    double day_jd;  // 0h UT of the sights' date
    double fix_hours;
    double longitude, latitude;  // the true place at the fix hours
    double course, knots;
    double height_of_eye_m, celsius, millibars;
    double index_error_minutes;
    std::vector<ReferenceSight> sights;
};

inline const std::vector<ReferenceFix>& reference_fixes() {
    static const std::vector<ReferenceFix> fixes = {
// Made by tools/sight-reference/sight_reference.py sights (PyEphem 4.1.4); do not edit.
// Each fix: UT date (Julian Date of 0h), the fix hours, the true longitude and
// latitude then, course, knots, height of eye (m), air (C, mb), index error (');
// each sight: body, star number, limb, UT hours, sextant altitude (degrees).
    // habits
    {"habits", 2460681.5, 20.5000, -35.0000, 38.0000, 60.0, 12.0, 14.5, 22.0, 1016.0, 1.8,
     {
        {SightBody::sun, -1, Limb::lower, 16.500000, 23.54930678},  // sun: true 23.64423, az 210.4
        {SightBody::moon, -1, Limb::upper, 20.300000, 58.79806692},  // moon: true 58.89074, az 185.7
        {SightBody::jupiter, -1, Limb::centre, 20.400000, 41.62764355},  // jupiter: true 41.46827, az 93.6
        {SightBody::star, 10, Limb::centre, 20.600000, 42.57248451},  // Aldebaran: true 42.41327, az 102.9
        {SightBody::star, 53, Limb::centre, 20.500000, 39.95801479},  // Deneb: true 39.79711, az 301.6
     }},
    // evening
    {"evening", 2460681.5, 20.5000, -35.0000, 38.0000, 0.0, 0.0, 3.0, 15.0, 1010.0, 0.0,
     {
        {SightBody::moon, -1, Limb::lower, 20.500000, 57.84603021},  // moon: true 58.57991, az 191.3
        {SightBody::venus, -1, Limb::centre, 20.400000, 27.60396740},  // venus: true 27.52510, az 227.2
        {SightBody::saturn, -1, Limb::centre, 20.600000, 34.59189487},  // saturn: true 34.51763, az 221.9
        {SightBody::star, 12, Limb::centre, 20.500000, 45.52286829},  // Capella: true 45.45601, az 59.5
        {SightBody::star, 1, Limb::centre, 20.500000, 73.61838614},  // Alpheratz: true 73.56277, az 242.7
     }},
    // sun
    {"sun", 2461080.5, 11.0000, 17.5000, -34.5000, 250.0, 8.0, 6.0, 25.0, 1008.0, -0.6,
     {
        {SightBody::sun, -1, Limb::upper, 7.500000, 38.90760524},  // sun: true 38.55798, az 81.2
        {SightBody::moon, -1, Limb::lower, 7.600000, 46.25683277},  // moon: true 47.05448, az 274.0
        {SightBody::sun, -1, Limb::lower, 11.000000, 69.86758590},  // sun: true 70.07097, az 2.9
        {SightBody::sun, -1, Limb::lower, 14.500000, 39.94802347},  // sun: true 40.13942, az 280.6
     }},
    // dawn
    {"dawn", 2462867.5, 15.5000, -150.0000, 12.0000, 0.0, 0.0, 5.0, 28.0, 1012.0, 0.3,
     {
        {SightBody::mars, -1, Limb::centre, 15.500000, 63.67010777},  // mars: true 63.59245, az 135.9
        {SightBody::star, 26, Limb::centre, 15.400000, 61.15187427},  // Regulus: true 61.07264, az 272.8
        {SightBody::star, 37, Limb::centre, 15.500000, 59.74592386},  // Arcturus: true 59.66618, az 72.8
        {SightBody::star, 27, Limb::centre, 15.600000, 38.69092184},  // Dubhe: true 38.60077, az 348.7
     }},
    };
    return fixes;
}

}  // namespace korvalis::testing
