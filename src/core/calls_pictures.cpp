// Display V (the sky now, and the chart round the target) and display G (the
// day's altitudes): the places of the tracking display handed to the pictures.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "astro/angles.h"
#include "astro/moon_topocentric.h"
#include "astro/precise_sun.h"
#include "astro/sky_events.h"
#include "bodies/body_target.h"
#include "bodies/mean_elements.h"
#include "bodies/orbital_elements.h"
#include "console/cell_glyph.h"
#include "console/cp437.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "pictures/day_graph.h"
#include "pictures/sky_display.h"
#include "stars/catalog_file.h"
#include "stars/hour_angles.h"
#include "timekeeping/holidays.h"

namespace korvalis {

namespace {

// Builds the views behind the three pictures (the sky now, the chart round the target and the day
// graph) from the program state and hands each finished view to its drawing function. For the two
// sky pictures the bodies' and the target's places go through one reduction on scratch copies of
// the tracking display, so drawing leaves the tracked values alone. The day graph works out its
// own altitudes column by column and keeps them until date, site or target changes enough.
// PictureState carries what survives between passes: the star lists, the field round the target,
// the day's curves and the last counts. The solar record has to be refreshed before the Sun's
// place or the sidereal time is taken from it.
constexpr int sun_colour = colour::yellow;
constexpr int moon_colour = colour::bright_white;
constexpr int target_colour = colour::light_magenta;
constexpr std::uint8_t sun_glyph = 15;  // cp437 ☼
constexpr std::uint8_t target_fallback_glyph = 232;  // cp437 Φ, where ⊕ cannot be shown

ObservingConditions conditions_of(const ProgramState& s) {
    ObservingConditions conditions;
    conditions.elevation_m = s.local_site.elevation_m;
    conditions.temperature_c = s.local_conditions.temperature_c;
    conditions.pressure_mb = s.local_conditions.pressure_mb;
    return conditions;
}

// The sky file, read once; the 58 table stars when it cannot be.
const SkyCatalog& sky_catalog(App& app, SkyPlaces*& places) {
    PictureState& p = app.state().pictures;
    // The flag goes up before the file is opened, so a missing or faulty file is not tried again
    // on every pass, and the table stars below are appended just once.
    if (!p.sky_file_tried) {
        p.sky_file_tried = true;
        const std::string path = resolve_file_path(app.state().file_places, sky_file_name, FileUse::read_only);
        std::ifstream in(path);
        if (!in) {
            p.sky_note = std::string(sky_file_name) + " not found";
        } else {
            SkyCatalogReading reading = read_sky_catalog(in);
            if (reading.catalog) p.sky_file = std::move(reading.catalog);
            else p.sky_note = std::string(sky_file_name) + " " + reading.problem;
        }
        // Reached in both failure cases, file not found and file not readable as a catalog;
        // sky_note then holds the reason, which the views show as their note.
        if (!p.sky_file) {
            for (const NavigationalStar& star : built_in_star_table())
                p.table_stars.stars.push_back({star.ra_hours, star.dec_degrees, star.pm_ra, star.pm_dec, star.magnitude,
                                               utf8_from_cp437(star.common_name)});
        }
    }
    // Each star list has its own SkyPlaces. The two must be handed out as a pair, because callers
    // match computed places to stars by index.
    places = p.sky_file ? &p.places : &p.table_places;
    return p.sky_file ? *p.sky_file : p.table_stars;
}

// One reduced place in both systems: the sky view plots altitude and azimuth, the chart takes
// right ascension and declination as its centre.
struct SeenPlace {
    double altitude = 0;  // apparent
    double azimuth = 0;
    double ra_hours = 0;  // apparent place the horizon was found from
    double dec_degrees = 0;
};

// A target state's place as the tracking display reduces it.
SeenPlace reduce_as_tracking(App& app, const TargetState& targets, TrackingDisplay& scratch) {
    // The reduction writes its results into scratch, and the four values are read back from there.
    // Callers pass a copy of the tracking display, since its contents are overwritten.
    reduce_target_at_instant(app, targets, scratch);
    return {scratch.target_apparent_altitude, scratch.target_azimuth, scratch.apparent_ra_hours,
            scratch.apparent_dec_degrees};
}

// Body 1-8 or the Moon, through the chain the tracking display follows a
// body with, on copies so the current body and the Target stay as they are.
SeenPlace body_place(App& app, int body, MoonPhase* phase = nullptr) {
    ProgramState& s = app.state();
    BodyState bodies = s.bodies;
    TargetState targets = s.targets;
    // A minor planet tracked as the Target would otherwise leave its flag set in the copy made for
    // this body.
    targets.minor_planet_active = false;
    describe_body_target(body, bodies, targets);
    update_body_target(body, bodies, targets, s.instant.jd, s.instant.lmst_seconds, s.solar, s.sun,
                       place_theory(s.theory));
    // The copy must be filled by hand_body_place_to before the reduction, which takes the body's
    // place from the scratch display.
    TrackingDisplay scratch = s.tracking;
    hand_body_place_to(body, bodies, s.local_site, s.solar, scratch);
    // The phase lives in the local copy of the bodies, so it has to be copied out before the
    // function returns; a null pointer means the caller does not want it.
    if (phase != nullptr) *phase = bodies.moon_phase;
    return reduce_as_tracking(app, targets, scratch);
}

// The Sun's apparent place of the solar record, turned to the horizon as the
// tracking display turns a place.
SeenPlace sun_place(App& app) {
    ProgramState& s = app.state();
    TargetState targets = s.targets;
    targets.target.number = target_number::moon;  // any body: its apparent place is handed in
    TrackingDisplay scratch = s.tracking;
    // The record is read as it stands, so update_solar_data must have run for this instant;
    // sky_view_of does that first.
    scratch.apparent_ra_hours = s.solar.sun_ra;
    scratch.apparent_dec_degrees = s.solar.sun_dec;
    return reduce_as_tracking(app, targets, scratch);
}

std::uint8_t moon_glyph(const MoonPhase& phase) {
    // Rounds the elongation to the nearest quarter, and the remainder folds the end of the circle
    // back to new Moon. 100 degrees gives 1.11, so quarter 1; 350 degrees gives 3.89, rounded to 4
    // and folded to 0. Exactly 45 degrees rounds up to quarter 1.
    const int quarter = static_cast<int>(std::lround(phase.longitude_from_sun / 90.0)) % 4;
    return static_cast<std::uint8_t>(moon_phase_mark(quarter));
}

// The Target's own name: the last part of "0 ♦ α Ursae Minoris ♦ Polaris".
std::string target_name(const ProgramState& s) {
    const std::string& name = s.targets.target.name;
    // The search runs on the cp437 bytes, where the diamond is the single byte 4, and the
    // conversion to UTF-8 comes last. In the example above the second diamond is found, the blank
    // after it skipped and "Polaris" returned. A name without a diamond, or with nothing but
    // blanks after the last one, is returned whole.
    const std::size_t diamond = name.rfind('\x04');
    const std::size_t start = diamond == std::string::npos ? 0 : name.find_first_not_of(' ', diamond + 1);
    return utf8_from_cp437(start == std::string::npos ? name : name.substr(start));
}

bool braille_shown(App& app) { return app.console().terminal().shows_braille(); }

SkyView sky_view_of(App& app, double magnitude_limit) {
    ProgramState& s = app.state();
    // Must come first: the stars are turned to the horizon with s.solar.last, and sun_place reads
    // the Sun's right ascension and declination from the same record.
    update_solar_data(app);
    SkyView view;
    view.braille = braille_shown(app);
    SkyPlaces* places = nullptr;
    const SkyCatalog& catalog = sky_catalog(app, places);
    places->to_horizon(catalog, s.instant.jd, s.instant.delta_t, s.solar.last, s.local_site.latitude, conditions_of(s),
                       magnitude_limit, view.scene.stars);
    view.scene.lines = catalog.lines;
    view.note = s.pictures.sky_note;

    const SeenPlace sun = sun_place(app);
    view.scene.bodies.push_back({sun.altitude, sun.azimuth, sun_glyph, glyphs_cp437, sun_colour});
    view.key.push_back({sun_glyph, glyphs_cp437, sun_colour, "Sun", sun.altitude});
    MoonPhase phase;
    // The Moon is worked out ahead of the planets but added to the scene after them. The phase
    // filled in here chooses its glyph.
    const SeenPlace moon = body_place(app, moon_body, &phase);
    const std::uint8_t moon_mark = moon_glyph(phase);
    for (int body = 1; body <= 8; ++body) {
        const SeenPlace planet = body_place(app, body);
        view.scene.bodies.push_back({planet.altitude, planet.azimuth, planet_initial(body), glyphs_cp437, planet_colour(body)});
        view.key.push_back({planet_initial(body), glyphs_cp437, planet_colour(body), std::string(planet_name(body)),
                            planet.altitude});
    }
    // The Moon over the planets it passes.
    view.scene.bodies.push_back({moon.altitude, moon.azimuth, moon_mark, glyphs_cp437, moon_colour});
    // The key has its own order, Sun, Moon, planets 1 to 8, Target, so the Moon is slipped in
    // behind the first entry. This relies on the Sun having been pushed first.
    view.key.insert(view.key.begin() + 1, {moon_mark, glyphs_cp437, moon_colour, "Moon", moon.altitude});

    TrackingDisplay scratch = s.tracking;
    if (current_target_number(app) > 57) update_planet_target(app);
    const SeenPlace target = reduce_as_tracking(app, s.targets, scratch);
    // The glyph code and the glyph set have to be switched together, since a code has its meaning
    // only within its set.
    const std::uint8_t target_code = view.braille ? std::uint8_t{sign_target} : target_fallback_glyph;
    const GlyphSet target_set = view.braille ? glyphs_sign : glyphs_cp437;
    view.scene.has_target = true;
    view.scene.target = {target.altitude, target.azimuth, target_code, target_set, target_colour};
    view.key.push_back({target_code, target_set, target_colour, target_name(s), target.altitude});
    return view;
}

// The catalog's records (mean places of J2000.0) within 25 degrees of the
// target's mean place, read again only for another target or catalog file.
FieldStars& catalog_field(App& app) {
    ProgramState& s = app.state();
    FieldStars& field = s.pictures.field;
    const std::string path = resolve_file_path(s.file_places, s.star_catalog_file, FileUse::read_only);
    std::error_code error;
    const auto length = std::filesystem::file_size(path, error);
    // A file whose size cannot be read counts as length 0. When it turns up later with some
    // content, the length differs and the field is read again.
    const std::uint64_t file_length = error ? 0 : static_cast<std::uint64_t>(length);
    const Target& target = s.targets.target;
    // The target's mean place is compared exactly, so the smallest change in it causes a new pass
    // through the whole catalog.
    if (field.read && field.file == path && field.file_length == file_length && field.ra_hours == target.ra_hours &&
        field.dec_degrees == target.dec_degrees)
        return field;
    // The new key is stored before the file is opened. A catalog that fails to open therefore
    // leaves an empty field that is remembered, and the opening is not repeated until the key
    // changes.
    field.read = true;
    field.file = path;
    field.file_length = file_length;
    field.ra_hours = target.ra_hours;
    field.dec_degrees = target.dec_degrees;
    field.stars = SkyCatalog{};
    CatalogOpening opening = open_catalog(path);
    if (opening.status != CatalogOpenStatus::opened) return field;
    // Distances are compared as cosines, where a larger value means closer, which avoids an arc
    // cosine for each record. With the target at declination 80 and a star at 60 on the same hour
    // circle the cosine is that of 20 degrees, 0.940, above the limit 0.906, and the star stays;
    // at declination 50 it is 0.866 and the star is dropped.
    const double cos_field = std::cos(25.0 * degrees_to_radians);
    const double d0 = target.dec_degrees * degrees_to_radians;
    // Records are numbered from 1 up to and including the count; one that cannot be read is passed
    // over without ending the scan.
    for (std::int64_t n = 1; n <= opening.file->record_count(); ++n) {
        const std::optional<CatalogRecord> record = opening.file->read_record(n);
        if (!record) continue;
        const double ra = catalog_ra_hours(*record), dec = catalog_dec_degrees(*record);
        // The range test is written as a negated "inside", so a NaN fails it too. A right
        // ascension of exactly 24 hours is refused.
        if (!(ra >= 0 && ra < 24 && dec >= -90 && dec <= 90) || !std::isfinite(record->pm_ra) || !std::isfinite(record->pm_dec))
            continue;
        const double d = dec * degrees_to_radians;
        // The difference needs no folding at 0 hours, because the cosine repeats every 24 hours:
        // 23.9 against 0.1 gives the same result as 0.2 hours.
        const double da = (ra - target.ra_hours) * hours_to_radians;
        if (std::sin(d0) * std::sin(d) + std::cos(d0) * std::cos(d) * std::cos(da) < cos_field) continue;
        // Mean place and proper motion are kept, not the apparent place, so the stored field stays
        // usable as the instant moves on; chart_view_of works out the apparent places.
        field.stars.stars.push_back({ra, dec, record->pm_ra, record->pm_dec, catalog_magnitude(*record), {}});
    }
    return field;
}

ChartView chart_view_of(App& app) {
    ProgramState& s = app.state();
    update_solar_data(app);
    // Numbers above 57 lie beyond the table stars, and such a target needs its place brought up to
    // the instant before it is reduced.
    if (current_target_number(app) > 57) update_planet_target(app);
    TrackingDisplay scratch = s.tracking;
    const SeenPlace target = reduce_as_tracking(app, s.targets, scratch);
    ChartView view;
    view.braille = braille_shown(app);
    // The centre is the target's apparent place, matching the apparent places of the stars; a mean
    // place here would shift the target against them.
    view.centre_ra_hours = target.ra_hours;
    view.centre_dec_degrees = target.dec_degrees;
    view.target_name = target_name(s);
    SkyPlaces* places = nullptr;
    const SkyCatalog& catalog = sky_catalog(app, places);
    // The places come back in the order of catalog.stars, and the loop below pairs them by index.
    // For that reason faint stars are skipped inside the loop and not removed from the list.
    const std::vector<EquatorialPlace>& apparent = places->apparent(catalog, s.instant.jd, s.instant.delta_t);
    const double cos_field = std::cos(25.0 * degrees_to_radians);
    const double sin_d0 = std::sin(target.dec_degrees * degrees_to_radians);
    const double cos_d0 = std::cos(target.dec_degrees * degrees_to_radians);
    for (std::size_t i = 0; i < apparent.size(); ++i) {
        const SkyStar& star = catalog.stars[i];
        if (star.magnitude > chart_magnitude_limit) continue;
        const double d = apparent[i].declination * degrees_to_radians;
        const double da = (apparent[i].right_ascension - target.ra_hours) * hours_to_radians;
        // Only the stars within 25 degrees of the centre can reach the field's corners.
        if (sin_d0 * std::sin(d) + cos_d0 * std::cos(d) * std::cos(da) < cos_field) continue;
        // The last value is the star's index in the sky catalog. Stars of the external catalog get
        // -1 there, as they have no place in that list.
        view.stars.push_back({apparent[i].right_ascension, apparent[i].declination, star.magnitude, static_cast<int>(i)});
    }
    view.lines = catalog.lines;
    view.note = s.pictures.sky_note;
    // The external catalog's stars, to its own faintest.
    FieldStars& field = catalog_field(app);
    if (!field.stars.stars.empty()) {
        const std::vector<EquatorialPlace>& seen = field.places.apparent(field.stars, s.instant.jd, s.instant.delta_t);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const double magnitude = field.stars.stars[i].magnitude;
            view.stars.push_back({seen[i].right_ascension, seen[i].declination, magnitude, -1});
            // The limit can only rise here, from the view's starting value to the faintest
            // external star within the field.
            view.magnitude_limit = std::max(view.magnitude_limit, magnitude);
        }
    }
    return view;
}

// ---- the day graph ----

double ut_jd_of(const RiseSetKey& key, double local_hours) {
    // Local hours of the key's date as a Julian date in UT. With a zone offset of 3600 seconds,
    // local 12h is date_jd + 0.5 - 0.041667, which is 11h UT. Hours 0 and 24 give the two ends of
    // the local day.
    return key.date_jd + local_hours / 24.0 - key.zone_offset_seconds / 86400.0;
}

std::vector<DayEvent> sun_events(const RiseSetTable& table, const RiseSetKey& key) {
    const auto local = [](const RiseSetTable& t, int event) -> std::optional<double> {
        if (t.missing[static_cast<std::size_t>(event)]) return std::nullopt;
        return t.times[static_cast<std::size_t>(event)] / 3600.0;
    };
    double transit = table.transit_ut_hours + key.zone_offset_seconds / 3600.0;
    // Brings the transit into 0 to 24 local hours. fmod keeps the sign of its argument, hence the
    // added 24 and the second fmod: 0.5h UT with an offset of -5 hours gives -4.5 and then 19.5,
    // while 23.5h with +2 hours gives 1.5.
    transit = std::fmod(std::fmod(transit, 24.0) + 24.0, 24.0);
    return {{'r', local(table, rise_set::sunrise)}, {'t', transit}, {'s', local(table, rise_set::sunset)}};
}

std::vector<DayEvent> moon_events(const MoonRiseSet& events) {
    // The Moon comes about 50 minutes later each day, so a date can pass without its rising,
    // transit or setting; such an event goes on with no time.
    const auto local = [](const MoonEvent& e) -> std::optional<double> {
        if (!e.happens) return std::nullopt;
        return e.local_seconds / 3600.0;
    };
    return {{'r', local(events.rise)}, {'t', local(events.transit)}, {'s', local(events.set)}};
}

std::vector<DayEvent> target_events(const RiseSetKey& key, const SkyEventTarget& target) {
    const SkyEventObserver observer{key.latitude, key.longitude, key.elevation_m, key.zone_offset_seconds,
                                    key.theory};
    const double start = ut_jd_of(key, 0.0), end = ut_jd_of(key, 24.0);
    std::vector<DayEvent> events;
    for (const auto& [kind, event] : {std::pair{'r', SkyEvent::target_rise}, std::pair{'t', SkyEvent::target_transit},
                                      std::pair{'s', SkyEvent::target_set}}) {
        // The search begins 1e-9 day, under a tenth of a millisecond, before local midnight, so
        // that an event right at midnight is not lost at the boundary.
        const std::optional<double> jd = next_sky_alarm_jd({event, 0, false}, start - 1e-9, observer, target);
        std::optional<double> hours;
        // The search may run on into later days, so a result at or after the next local midnight
        // is dropped. The entry is still pushed without a time, which keeps rise, transit and set
        // in their order.
        if (jd && *jd < end) hours = (*jd - start) * 24.0;
        events.push_back({kind, hours});
    }
    return events;
}

void fill_day_curves(App& app, const RiseSetKey& key, const SkyEventTarget& target, DayCurvesCache& day) {
    ProgramState& s = app.state();
    const DayAxes axes = day_graph_axes();
    const ObservingConditions conditions = conditions_of(s);
    HorizonCache horizon;
    DayCurve sun{{}, sun_colour, sun_glyph, glyphs_cp437, "Sun", {}};
    DayCurve moon{{}, moon_colour, 'C', glyphs_cp437, "Moon", {}};
    DayCurve star{{}, target_colour, braille_shown(app) ? std::uint8_t{sign_target} : target_fallback_glyph,
                  braille_shown(app) ? glyphs_sign : glyphs_cp437, target_name(s), {}};
    day.sun_true_altitude.clear();
    const MoonObserver moon_observer{key.latitude, key.longitude, key.elevation_m};
    // One sample is taken for each dot column, so the three curves and sun_true_altitude have
    // equal lengths and share their index.
    for (int x = 0; x < axes.dot_width; ++x) {
        const double jd = ut_jd_of(key, hours_of_column(axes, x));
        // Delta T of the present instant serves the whole day, as it changes far too little within
        // a day to show on a graph.
        const double delta_t = s.instant.delta_t;
        // East longitudes are positive, at 15 degrees to the hour. The sum may leave the range 0
        // to 24; the hour angle is normalised afterwards.
        const double last_hours = greenwich_apparent_sidereal_hours(jd, delta_t) + key.longitude / 15.0;
        const auto seen = [&](double ra_hours, double dec_degrees) {
            const double hour_angle = normalize_hours(last_hours - ra_hours);
            return horizon_from_hour_angle(horizon, hour_angle, dec_degrees, key.latitude).altitude;
        };
        const PreciseSun place = precise_sun(jd, delta_t);
        // This Sun place has its right ascension in hours but its declination in radians, so just
        // the declination is converted.
        const double sun_true = seen(place.right_ascension, place.declination * radians_to_degrees);
        // The altitude before the correction for the air is kept beside the corrected curve,
        // because the view passes on both.
        day.sun_true_altitude.push_back(sun_true);
        sun.altitude.push_back(correct_altitude(sun_true, AltitudeSense::true_to_observed, conditions));
        const double moon_true = moon_topocentric_place(jd, delta_t, moon_observer).altitude;
        moon.altitude.push_back(correct_altitude(moon_true, AltitudeSense::true_to_observed, conditions));
        // The target's place is held for the day, as its rising and setting
        // take it; the Moon as the target moves too fast for that and is the Moon's curve.
        const double star_true = target.is_moon ? moon_true : seen(target.ra_hours, target.dec_degrees);
        star.altitude.push_back(correct_altitude(star_true, AltitudeSense::true_to_observed, conditions));
    }
    sun.events = sun_events(update_rise_set_table(app), key);
    const MoonData& lunar = update_lunar_data(app);
    moon.code = moon_glyph(lunar.phase);
    moon.events = moon_events(lunar.rise_set);
    star.events = target_events(key, target);
    // The curves are copied into the list, so their events and the Moon's glyph must be complete
    // by now.
    day.curves = {sun, moon, star};
}

}  // namespace

void draw_sky_display(App& app) {
    ProgramState& s = app.state();
    if (s.pictures.sky_view == sky_view_target) s.pictures.last_counts = draw_target_chart(app.screen(), chart_view_of(app));
    else s.pictures.last_counts = draw_sky_now(app.screen(), sky_view_of(app, sky_now_magnitude_limit()));
}

void draw_full_sky(App& app, CellGrid& grid) {
    ProgramState& s = app.state();
    // The magnitude limit follows from the size of the grid; apart from that limit the view is
    // built as for the display on the screen.
    const double limit = full_sky_magnitude_limit(grid.rows(), grid.columns());
    s.pictures.last_counts = draw_full_sky(grid, app.screen().scheme(), sky_view_of(app, limit));
}

void draw_day_graph_display(App& app) {
    ProgramState& s = app.state();
    update_solar_data(app);
    const RiseSetTable& table = update_rise_set_table(app);
    // Copied, not referenced: filling the curves refreshes the same table again. The key must be
    // present, which rests on the update just above.
    const RiseSetKey key = *table.key;
    const SkyEventTarget target = sky_event_target_of(app);
    const DayCurvesKey wanted{key, target.ra_hours, target.dec_degrees, s.targets.target.number};
    // A moving body's place shifts a little every pass: the curves are drawn
    // again for a new date, site or target, or once its place moved a tenth of a degree.
    const bool same = s.pictures.day.key && s.pictures.day.key->site == key &&
                      s.pictures.day.key->target_number == wanted.target_number &&
                      std::fabs(s.pictures.day.key->target_dec_degrees - wanted.target_dec_degrees) < 0.1 &&
                      std::fabs(s.pictures.day.key->target_ra_hours - wanted.target_ra_hours) < 0.1 / 15.0;
    // The stored key changes only when the curves are filled, so slow motion adds up against the
    // place last drawn. Drawn at declination 10.00, the curves stay at 10.06 and are filled again
    // at 10.11. The limit in right ascension is the same tenth of a degree, 24 seconds of time.
    if (!same) {
        fill_day_curves(app, key, target, s.pictures.day);
        s.pictures.day.key = wanted;
    }
    DayGraphView view;
    view.braille = braille_shown(app);
    view.curves = s.pictures.day.curves;
    view.sun_true_altitude = s.pictures.day.sun_true_altitude;
    // The reverse of ut_jd_of: half a day after date_jd with an offset of 3600 seconds gives 13h.
    // Outside 0 to 24 the view's now_hours stays as it was created.
    const double hours_now = (s.instant.jd - key.date_jd) * 24.0 + key.zone_offset_seconds / 3600.0;
    if (hours_now >= 0 && hours_now < 24) view.now_hours = hours_now;
    view.date_text = s.instant.local_date_text;
    draw_day_graph(app.screen(), view);
}

}  // namespace korvalis
