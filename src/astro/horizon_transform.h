#pragma once
// Equatorial frame of the observer (hour angle, declination) to the horizon
// frame (azimuth, altitude) and back, for a latitude in degrees. Azimuth runs
// from north through east in [0, 360); hour angle grows westward in [0, 24).
namespace korvalis {

// The latitude of the last call with its sine and cosine: the site changes
// rarely while the transform runs on every pass.
struct HorizonCache {
    bool filled = false;
    double latitude_degrees = 0;
    double sin_latitude = 0, cos_latitude = 0;
};

enum class HorizonDirection { to_horizon, to_equatorial };

struct HorizonPair {
    // to_horizon: azimuth and altitude (degrees);
    // to_equatorial: hour angle (hours) and declination (degrees).
    double first = 0;
    double second = 0;
};

// The same spherical formulas serve both directions: for a fixed latitude the
// map (H, dec) <-> (A, h) is its own inverse. Input: (hour angle in hours,
// declination) to horizon, (azimuth, altitude) to equatorial.
HorizonPair horizon_transform(HorizonCache& cache, double first, double second,
                              double latitude, HorizonDirection direction);

struct HorizonPosition {
    double azimuth = 0;   // degrees
    double altitude = 0;  // degrees
};
struct HourAngleDeclination {
    double hour_angle = 0;   // hours
    double declination = 0;  // degrees
};

HorizonPosition horizon_from_hour_angle(HorizonCache& cache, double hour_angle,
                                        double declination, double latitude);
HourAngleDeclination hour_angle_from_horizon(HorizonCache& cache, double azimuth,
                                             double altitude, double latitude);

}  // namespace korvalis
