#include "commands/sun_columns.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/lunar_data_page.h"
#include "astro/rise_set_page.h"

namespace korvalis {

namespace {

// The page's tenths of a minute as hours: 4 decimals are enough to give
// the tenths back (a tenth is 0.00167 h).
constexpr int hour_decimals = 4;
constexpr int offset_decimals = 2;  // as --now writes it

// The morning and evening events of a row share one state, so the row adds at most one state
// column. The event numbers index the day's missing flags and select the time text.
struct SunRow {
    const char* name;         // "civil": civil_dawn_local_h, civil_dusk_local_h, civil_state
    const char* morning;      // the morning event's name
    const char* evening;
    const char* morning_title;
    const char* evening_title;
    int morning_event, evening_event;
};

// The page's rows, from the horizon down.
constexpr SunRow sun_rows[rise_set_rows] = {
    {"sun", "sunrise", "sunset", "Sunrise", "Sunset", rise_set::sunrise, rise_set::sunset},
    {"civil", "civil_dawn", "civil_dusk", "Civil dawn", "Civil dusk", rise_set::civil_dawn, rise_set::civil_dusk},
    {"nautical", "nautical_dawn", "nautical_dusk", "Naut. dawn", "Naut. dusk", rise_set::nautical_dawn,
     rise_set::nautical_dusk},
    {"astronomical", "astronomical_dawn", "astronomical_dusk", "Astr. dawn", "Astr. dusk",
     rise_set::astronomical_dawn, rise_set::astronomical_dusk},
};

std::string hours_column(const char* event) { return std::string(event) + "_local_h"; }

// Where the words of a missing event can appear, so the text table is laid
// out for them before the first row (it streams, and a wider cell later
// would push the rest of its line). The Sun's greatest declination, and
// the Moon's (the ecliptic's tilt, the orbit's and its wobble), with 2
// degrees to spare for the dip of the horizon from a height and for
// refraction.
constexpr double sun_greatest_declination = 23.45;
constexpr double moon_greatest_declination = 28.8;
constexpr double latitude_spare = 2.0;
constexpr std::size_t clock_text_width = 7;  // "06:12.3"
constexpr std::size_t zone_abbreviation_width = 5;  // the tz database's longest: "+0545"
constexpr std::size_t angle_width = 3;              // an azimuth "263", a transit's altitude "-12"
constexpr std::size_t phase_width = 15;             // "Waxing Crescent"

// The widest text a Sun column of the page's row can hold at the latitude:
// "none this date" anywhere (an event the zone puts past midnight), the
// Sun up or down all day beyond the polar circles, twilight all night where
// the Sun stays above the row's depression, below it all day near a pole.
std::size_t sun_column_width(int row, double latitude) {
    const double depression = static_cast<double>(rise_set_row_depression_degrees(row));
    const double from_pole = 90.0 - std::fabs(latitude);
    std::size_t width = std::max(clock_text_width, text_cells(no_event_this_date));
    const auto allow = [&](RiseSetRowState state, bool possible) {
        if (possible) width = std::max(width, text_cells(rise_set_row_state_text(state, row)));
    };
    const bool polar = from_pole <= sun_greatest_declination + latitude_spare;
    allow(RiseSetRowState::above_horizon_all_day, polar);
    allow(RiseSetRowState::below_horizon_all_day, polar);
    allow(RiseSetRowState::twilight_all_day, polar && row > 0);
    allow(RiseSetRowState::twilight_all_night,
          row > 0 && from_pole <= sun_greatest_declination + depression + latitude_spare);
    allow(RiseSetRowState::below_depression_all_day,
          row > 0 && from_pole <= sun_greatest_declination - depression + latitude_spare);
    return width;
}

// A Moon column: "none this date" (a date the Moon's day skips), and above
// or below the horizon all day where the Moon can stay so.
std::size_t moon_column_width(bool horizon_event, double latitude) {
    std::size_t width = std::max(clock_text_width, text_cells(no_event_this_date));
    if (horizon_event && 90.0 - std::fabs(latitude) <= moon_greatest_declination + latitude_spare) {
        for (const RiseSetRowState state :
             {RiseSetRowState::above_horizon_all_day, RiseSetRowState::below_horizon_all_day})
            width = std::max(width, text_cells(rise_set_row_state_text(state, 0)));
    }
    return width;
}

// A time the page shows, or the words in its place.
TableCell time_cell(const std::string& shown, bool happens, const std::string& words, MissingEvents missing) {
    // The text is parsed only for an event that happens, since otherwise it need not be a clock
    // time. Without an event the cell holds the words, or stays empty when a state column carries
    // them.
    if (happens) return TableCell::of_number(hours_of_clock_text(shown), hour_decimals, shown);
    return missing == MissingEvents::words_in_place ? TableCell::of_text(words) : TableCell::none();
}

TableCell state_cell(const std::string& words) { return words.empty() ? TableCell::none() : TableCell::of_text(words); }

// A rise or set of the Moon that does not happen: the Moon above or below
// the horizon all the local day, in the Sun's words, else the page's "none
// this date".
std::string moon_event_words(const MoonRiseSet& day, const MoonEvent& event, bool horizon_event) {
    if (event.happens) return {};
    // Row 0 is the horizon row of sun_rows, so the Moon gets the words the Sun has there. A
    // transit is not a horizon event and skips both tests.
    if (horizon_event && day.day == MoonDay::above_all_day)
        return rise_set_row_state_text(RiseSetRowState::above_horizon_all_day, 0);
    if (horizon_event && day.day == MoonDay::below_all_day)
        return rise_set_row_state_text(RiseSetRowState::below_horizon_all_day, 0);
    // Reached by a transit that does not happen, and by a rise or set missing on a day when the
    // Moon is neither up nor down throughout.
    return moon_event_time_text(event);
}

// A Moon event's time and its angle.
void append_moon_event(std::vector<TableCell>& cells, const MoonEvent& event, bool is_transit,
                       const std::string& words, MissingEvents missing) {
    cells.push_back(time_cell(moon_event_time_text(event), event.happens, words, missing));
    if (!event.happens) cells.push_back(TableCell::none());
    else if (is_transit) cells.push_back(TableCell::of_number(event.altitude, 0));
    else cells.push_back(TableCell::of_number(normalize_degrees(event.azimuth), 0));
}

struct MoonEventColumns {
    const char* event;  // "moonrise"
    const char* title;
    const char* angle;  // "azimuth" or "altitude"
    const char* angle_title;
};

// The order has to match the events array in sun_day_cells, which is indexed alongside it.
constexpr MoonEventColumns moon_events[3] = {
    {"moonrise", "Moonrise", "azimuth", "Az"},
    {"moon_transit", "Transit", "altitude", "Alt"},
    {"moonset", "Moonset", "azimuth", "Az"},
};

}  // namespace

// Reads fixed positions: two digits of hours, a separator, two of minutes, a separator and one of
// tenths. The text needs at least seven characters with digits in those places, and the separators
// are not looked at.
double hours_of_clock_text(std::string_view text) {
    const auto digit = [&text](std::size_t i) { return static_cast<double>(text[i] - '0'); };
    const double hours = digit(0) * 10 + digit(1);
    // Minutes and tenths are joined into one whole number before the division, there being 600
    // tenths in an hour: "21:07.5" gives 75, and 75 / 600 = 0.125, so 21.125 h.
    const double tenths_of_minutes = (digit(3) * 10 + digit(4)) * 10 + digit(6);
    return hours + tenths_of_minutes / 600.0;
}

std::vector<Column> sun_columns(MissingEvents missing, double site_latitude) {
    const bool states = missing == MissingEvents::state_columns;
    std::vector<Column> columns = {
        {"date", "Date"}, {"zone", "Zone", zone_abbreviation_width}, {"zone_offset_h", "Zone offset (h)"}};
    for (int r = 0; r < rise_set_rows; ++r) {
        const SunRow& row = sun_rows[r];
        const std::size_t width = states ? 0 : sun_column_width(r, site_latitude);
        columns.push_back({hours_column(row.morning), row.morning_title, width});
        columns.push_back({hours_column(row.evening), row.evening_title, width});
        if (states) columns.push_back({std::string(row.name) + "_state", ""});
    }
    for (const MoonEventColumns& event : moon_events) {
        const bool horizon_event = event.angle == std::string_view("azimuth");
        columns.push_back({hours_column(event.event), event.title,
                           states ? 0 : moon_column_width(horizon_event, site_latitude)});
        columns.push_back({std::string(event.event) + "_" + event.angle + "_deg", event.angle_title, angle_width});
        if (states) columns.push_back({std::string(event.event) + "_state", ""});
    }
    columns.push_back({"moon_illuminated_pct", "Lit %"});
    columns.push_back({"moon_phase", "Phase", phase_width});
    columns.push_back({"moon_age_d", "Age d"});
    return columns;
}

std::vector<std::vector<TableCell>> sun_day_rows(const SunDay& day, MissingEvents missing) {
    const bool states = missing == MissingEvents::state_columns;
    const MoonRiseSet& moon = day.moon.rise_set;
    const bool second_row = std::any_of(day.sun.times.begin(), day.sun.times.end(),
                                        [](const std::vector<double>& times) { return times.size() > 1; }) ||
                            moon.second_rise.happens || moon.second_set.happens;
    std::vector<std::vector<TableCell>> rows(second_row ? 2 : 1);
    for (std::vector<TableCell>& cells : rows) {
        cells = {TableCell::of_text(day.date), TableCell::of_text(day.zone),
                 TableCell::of_number(static_cast<double>(day.zone_offset_seconds) / 3600.0, offset_decimals)};
    }
    for (int r = 0; r < rise_set_rows; ++r) {
        const SunRow& row = sun_rows[r];
        const std::string& words = day.sun.row_words[static_cast<std::size_t>(r)];
        for (const int event : {row.morning_event, row.evening_event}) {
            const std::vector<double>& times = day.sun.times[static_cast<std::size_t>(event)];
            // The other event of the row happens on the date: this one is
            // only not on it.
            const std::string& why = words.empty() ? std::string(no_event_this_date) : words;
            rows[0].push_back(times.empty() ? time_cell("", false, why, missing)
                                            : time_cell(rise_set_clock_text(times[0]), true, "", missing));
            if (second_row)
                rows[1].push_back(times.size() > 1 ? time_cell(rise_set_clock_text(times[1]), true, "", missing)
                                                   : TableCell::none());
        }
        if (states) {
            rows[0].push_back(state_cell(words));
            if (second_row) rows[1].push_back(TableCell::none());
        }
    }
    const MoonEvent* events[3] = {&moon.rise, &moon.transit, &moon.set};
    const MoonEvent* seconds[3] = {&moon.second_rise, nullptr, &moon.second_set};
    for (int i = 0; i < 3; ++i) {
        const MoonEvent& event = *events[i];
        const bool is_transit = events[i] == &moon.transit;
        const std::string words = moon_event_words(moon, event, !is_transit);
        append_moon_event(rows[0], event, is_transit, words, missing);
        if (states) rows[0].push_back(state_cell(words));
        if (second_row) {
            if (seconds[i] && seconds[i]->happens) {
                append_moon_event(rows[1], *seconds[i], is_transit, "", missing);
            } else {
                rows[1].push_back(TableCell::none());
                rows[1].push_back(TableCell::none());
            }
            if (states) rows[1].push_back(TableCell::none());
        }
    }
    const MoonPhase& phase = day.moon.phase;
    rows[0].push_back(TableCell::of_number(phase.illuminated_fraction * 100.0, 1));
    rows[0].push_back(TableCell::of_text(std::string(moon_phase_text(phase.name))));
    rows[0].push_back(TableCell::of_number(phase.age_days, 2));
    if (second_row)
        for (int i = 0; i < 3; ++i) rows[1].push_back(TableCell::none());
    return rows;
}

}  // namespace korvalis
