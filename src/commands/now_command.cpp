#include "commands/now_command.h"

#include <cmath>

#include "output/iso_time_text.h"
#include "console/text_forms.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "precise/apparent_clock.h"

namespace korvalis {

namespace {

constexpr double seconds_per_hour = 3600.0;
// Decimal hours to 1e-9 h (3.6 microseconds): finer than the 0.1 ms of
// the precision time pages, so the seconds they show are the same.
constexpr int hour_decimals = 9;
constexpr int second_decimals = 4;
constexpr int day_decimals = 6;  // Julian Dates, as the date information page

// A time of day as the precision time pages show it, HH:MM:SS.ssss.
TableCell time_of_day(double seconds) {
    // Brings the seconds into one day, from 0 up to 86400. The floor serves negative values too:
    // -30 becomes 86370, which is 23:59:30 of the day before, and 86410 becomes 10.
    const double wrapped = seconds - 86400.0 * std::floor(seconds / 86400.0);
    // Number and text come from the same wrapped value: 75600 s is 21 h.
    return TableCell::of_number(wrapped / seconds_per_hour, hour_decimals,
                                time_of_day_text(wrapped, second_decimals, format_sexagesimal, "0"));
}

// The leap second that ends the minute before `seconds` (the second after
// it, a whole second: the clock reads no fraction), as hours and "hh:mm:60.0000".
TableCell leap_second_time_of_day(double seconds) {
    const double minute = std::floor(seconds / 60.0) * 60.0 - 60.0;
    const double wrapped = minute - 86400.0 * std::floor(minute / 86400.0);
    const std::string start = time_of_day_text(wrapped, second_decimals, format_sexagesimal, "0");
    return TableCell::of_number((wrapped + 60.0) / seconds_per_hour, hour_decimals,
                                start.substr(0, 6) + "60" + start.substr(8));
}

// A signed span of seconds (Delta T, the equation of time) with its sign.
TableCell signed_seconds(double seconds) {
    // The sign is taken off first and put back in front of the finished text. A span of a day or
    // more, as Delta T can be in remote years, does not fit a time of day and is written as plain
    // seconds.
    const std::string magnitude =
        std::fabs(seconds) >= 86400.0 ? number_text(std::fabs(seconds), second_decimals) + " s"
                                      : time_of_day_text(std::fabs(seconds), second_decimals, format_sexagesimal, "0");
    // Zero is written with a plus sign.
    return TableCell::of_number(seconds, second_decimals, (seconds < 0.0 ? "-" : "+") + magnitude);
}

}  // namespace

CommandOutcome write_now(App& app, const OneShotRequest&, TableWriter& table) {
    ProgramState& state = app.state();
    update_solar_data(app);
    const CurrentInstant& now = state.instant;
    const SolarData& solar = state.solar;
    const ApparentClock apparent =
        apparent_clock(place_theory(state.theory), solar_instant_of(state), state.local_site.longitude, solar);
    const ZoneName zone = name_local_zone(app);
    const long offset = state.zone_offset_seconds;

    table.begin({
        {"utc", "UTC date and time"},
        {"local", "Local date and time"},
        {"zone", "Zone"},
        {"zone_name", "Zone name"},
        {"zone_offset_h", "Zone offset (h)"},
        {"site", "Site"},
        {"longitude_deg", "Longitude (deg E)"},
        {"latitude_deg", "Latitude (deg N)"},
        {"utc_h", "UTC time of day"},
        {"ut1_h", "UT1"},
        {"tai_h", "TAI"},
        {"tt_h", "TT"},
        {"delta_t_s", "Delta T"},
        {"tai_minus_utc_s", "TAI-UTC (s)"},
        {"local_h", "Local time of day"},
        {"gmst_h", "GMST"},
        {"gast_h", "GAST"},
        {"lmst_h", "LMST"},
        {"last_h", "LAST"},
        {"local_mean_solar_h", "Local mean solar time"},
        {"local_apparent_solar_h", "Local apparent solar time"},
        {"greenwich_apparent_solar_h", "Greenwich apparent solar time"},
        {"equation_of_time_s", "Equation of time"},
        {"equation_of_time_classic_s", "Equation of time (classic)"},
        {"jd_ut", "JD (UT)"},
        {"jd_tt", "JD (TT)"},
        {"mjd_ut", "MJD (UT)"},
    });
    const double offset_hours = static_cast<double>(offset) / seconds_per_hour;
    table.row({
        TableCell::of_text(iso_utc_text(now)),
        TableCell::of_text(iso_local_text(now, offset)),
        TableCell::of_text(written_zone_abbreviation(app)),
        state.site_zone.empty() || !zone_rules_in_force(state) ? TableCell::none() : TableCell::of_text(state.site_zone),
        TableCell::of_number(offset_hours, 2),
        // The whole name in UTF-8, not the screens' cp437 form of 22 letters.
        TableCell::of_text(site_full_name(state.local_site)),
        TableCell::of_number(state.local_site.longitude, 6),
        TableCell::of_number(state.local_site.latitude, 6),
        now.in_leap_second ? leap_second_time_of_day(now.utc_seconds) : time_of_day(now.utc_seconds),
        time_of_day(now.ut1_seconds),
        now.atomic_time_kept ? time_of_day(now.tai_seconds) : TableCell::none(),
        time_of_day(now.tdt_seconds),
        signed_seconds(now.delta_t),
        // Whole seconds from 1972; the rubber seconds before keep a fraction.
        now.atomic_time_kept ? TableCell::of_number(now.tai_minus_utc, now.tai_minus_utc == std::round(now.tai_minus_utc) ? 0 : 7)
                             : TableCell::none(),
        now.in_leap_second ? leap_second_time_of_day(now.local_seconds) : time_of_day(now.local_seconds),
        time_of_day(now.gmst_seconds),
        time_of_day(apparent.gast),
        time_of_day(now.lmst_seconds),
        time_of_day(apparent.last),
        time_of_day(now.lmt_seconds),
        time_of_day(apparent.local_apparent_solar),
        time_of_day(apparent.greenwich_apparent_solar),
        signed_seconds(apparent.equation_of_time),
        signed_seconds(solar.equation_of_time),
        TableCell::of_number(now.jd, day_decimals),
        TableCell::of_number(now.jd + now.delta_t / 86400.0, day_decimals),
        TableCell::of_number(now.jd - 2400000.5, day_decimals),
    });
    return CommandOutcome::done();
}

}  // namespace korvalis
