/*
 * Finds the events that fall on each day of a calendar month and the days on which a zone's clocks
 * change. month_events starts a fresh record with what is fixed for the whole month,
 * add_moon_phases then fills in its phases, and events_of_day tests a single day against that
 * record and the table of holiday rules. The phases therefore have to be added after month_events
 * and before the days are asked for. Texts are turned into cp437 as events are built, while the
 * names beside them stay in UTF-8.
 */
#include "timekeeping/holidays.h"

#include <array>
#include <cmath>

#include "astro/moon_phases.h"
#include "console/colours.h"
#include "console/cp437.h"

namespace korvalis {

namespace {

// Numbered on the scale where Sunday is 1, so monday to friday is one unbroken range, which the
// income tax rule depends on.
constexpr int monday = 2, tuesday = 3, thursday = 5, friday = 6;

// Seven consecutive dates hold each weekday exactly once, so a seven-day window picks one date: 15
// to 21 is the third Monday, 25 to 31 the last Monday of a 31-day month.
bool weekday_in(const DayOfMonth& d, int month, int weekday, int first, int last) {
    return d.month == month && d.weekday == weekday && d.day >= first && d.day <= last;
}

// A month of 0, as zone_change_days gives for a year without a change, matches no real date.
bool on(const DayOfMonth& d, int month, int day) { return d.month == month && d.day == day; }

// The clocks' own change days, so the calendar and the clocks always agree.
bool daylight_begins(const DayOfMonth& d, const MonthEvents& m) { return on(d, m.daylight.begin_month, m.daylight.begin_day); }
// Three rules below share this test so that October 31 gets one line only: the plain end of
// daylight time leaves that day out, and the two Halloween rules split on whether the clocks
// change.
bool daylight_ends(const DayOfMonth& d, const MonthEvents& m) { return on(d, m.daylight.end_month, m.daylight.end_day); }

// `applies` is a plain function pointer, so a rule's lambda cannot capture anything; whatever it
// needs has to come in through the day or the MonthEvents.
struct HolidayRule {
    bool (*applies)(const DayOfMonth&, const MonthEvents&);
    const char* text;  // UTF-8
    int colour;
    CalendarEventKind kind = CalendarEventKind::holiday;
};

constexpr CalendarEventKind daylight_change = CalendarEventKind::daylight;

// Checked in this order; a later event on the same day sets the day's colour last.
// The season (first) and the greeting (last) are added around these.
constexpr HolidayRule holiday_rules[] = {
    {[](const DayOfMonth& d, const MonthEvents&) { return on(d, 1, 1); }, "HAPPY NEW YEAR!", colour::light_green},
    {[](const DayOfMonth& d, const MonthEvents&) { return on(d, 2, 14); }, "Valentine's Day", colour::light_red},
    {[](const DayOfMonth& d, const MonthEvents&) { return on(d, 2, 12); }, "Lincoln's Birthday", colour::light_green},
    // The third Monday of February.
    {[](const DayOfMonth& d, const MonthEvents&) { return weekday_in(d, 2, monday, 15, 21); }, "President's Day",
     colour::light_green},
    {[](const DayOfMonth& d, const MonthEvents&) { return on(d, 2, 22); }, "Washington's Birthday",
     colour::light_green},
    {[](const DayOfMonth& d, const MonthEvents&) { return on(d, 3, 17); }, "St. Patrick's Day", colour::light_green},
    {[](const DayOfMonth& d, const MonthEvents& m) { return daylight_begins(d, m); }, "Begin Daylight Savings Time",
     colour::light_green, daylight_change},
    {[](const DayOfMonth& d, const MonthEvents&) { return on(d, 4, 1); }, "APRIL FOOL'S DAY!", keep_day_colour},
    {[](const DayOfMonth& d, const MonthEvents& m) {
         // Outside March and April the easter field is 0/0, which equals no date.
         return d.year > 1582 && d.month == m.easter.month && d.day == m.easter.day;
     },
     "Easter Sunday", colour::light_red},
    {[](const DayOfMonth& d, const MonthEvents&) {
         // The 15th counts when it is a weekday, otherwise the Monday after it: a Sunday the 15th
         // gives Monday the 16th, a Saturday the 15th gives Monday the 17th.
         return d.year > 1900 && ((on(d, 4, 15) && d.weekday >= monday && d.weekday <= friday) ||
                                  ((on(d, 4, 16) || on(d, 4, 17)) && d.weekday == monday));
     },
     "Federal/State Income Taxes Due!", colour::light_red},
    {[](const DayOfMonth& d, const MonthEvents&) { return weekday_in(d, 5, monday, 25, 31); }, "Memorial Day",
     colour::light_red},
    {[](const DayOfMonth& d, const MonthEvents&) { return on(d, 6, 14); }, "U. S. Flag Day", colour::light_green},
    {[](const DayOfMonth& d, const MonthEvents&) { return on(d, 7, 4); }, "INDEPENDENCE DAY!", colour::light_green},
    {[](const DayOfMonth& d, const MonthEvents&) { return weekday_in(d, 9, monday, 1, 7); }, "Labor Day",
     colour::light_green},
    {[](const DayOfMonth& d, const MonthEvents& m) { return daylight_ends(d, m) && !on(d, 10, 31); },
     "End Daylight Savings Time", colour::light_green, daylight_change},
    {[](const DayOfMonth& d, const MonthEvents& m) { return on(d, 10, 31) && daylight_ends(d, m); },
     "HALLOWEEN; End Daylight Savings Time", keep_day_colour, daylight_change},
    {[](const DayOfMonth& d, const MonthEvents& m) { return on(d, 10, 31) && !daylight_ends(d, m); }, "HALLOWEEN!",
     colour::light_green},
    // The Tuesday after the first Monday of November.
    {[](const DayOfMonth& d, const MonthEvents&) { return weekday_in(d, 11, tuesday, 2, 8); }, "ELECTION DAY!",
     colour::light_green},
    {[](const DayOfMonth& d, const MonthEvents&) { return weekday_in(d, 11, thursday, 22, 28); },
     "HAPPY THANKSGIVING!", colour::light_green},
    {[](const DayOfMonth& d, const MonthEvents&) { return on(d, 12, 25); }, "MERRY CHRISTMAS!", colour::light_green},
};

}  // namespace

MonthEvents month_events(int month, int year, CalendarRule rule, int greeting_day, int greeting_month,
                         bool grid_view, const SunLongitudeAt& sun_longitude) {
    MonthEvents events;
    events.greeting_day = greeting_day;
    events.greeting_month = greeting_month;
    events.grid_view = grid_view;
    events.daylight = daylight_change_days(year);
    // Easter can fall only in these two months; the others get a date that never matches.
    if (month == 3 || month == 4) events.easter = easter_sunday(year);
    else events.easter = {0, 0};
    static constexpr const char* season_names[] = {"Vernal Equinox", "Summer Solstice", "Autumnal Equinox",
                                                   "Winter Solstice"};
    if (month % 3 == 0) {
        // Integer division maps months 3, 6, 9 and 12 to kinds 1, 2, 3 and 4: 9 / 4 is 2, plus 1
        // is 3. The names are indexed from 0, hence kind - 1.
        const int kind = month / 4 + 1;
        events.season = equinox_or_solstice(static_cast<SeasonEvent>(kind), year, rule, sun_longitude);
        events.season_name = season_names[kind - 1];
        events.season_text = cp437(events.season_name) + ": " + events.season->text;
    }
    return events;
}

void add_moon_phases(MonthEvents& events, int month, int year, CalendarRule rule,
                     double zone_offset_seconds) {
    // A fixed offset is wrapped as a function that ignores the date, so both forms share one
    // computation.
    add_moon_phases(events, month, year, rule, [zone_offset_seconds](double) { return zone_offset_seconds; });
}

std::string_view moon_phase_name(int phase) {
    static constexpr std::array<std::string_view, 4> names = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    // The mask keeps the index within the four names for any int; 4 wraps to 0.
    return names[static_cast<std::size_t>(phase & 3)];
}

void add_moon_phases(MonthEvents& events, int month, int year, CalendarRule rule,
                     const LocalOffsetAt& offset_at) {
    // The clock form rounds to the minute; a phase in the last half minute
    // of a day is shown at 00:00 of the next.
    constexpr double rounding_seconds = 30.5;
    const double first = julian_date_from_calendar(1, month, year, rule);
    // December 32 is the next year's first day, whatever the year numbering.
    const double next = month == 12 ? julian_date_from_calendar(32, 12, year, rule)
                                    : julian_date_from_calendar(1, month + 1, year, rule);
    // Clearing first lets a second call, say with another offset, replace the phases instead of
    // adding to them.
    events.moon_phases.clear();
    // No zone is more than a day from UT: the local month lies inside this search.
    for (const PhaseInstant& instant : principal_phases_between(first - 1.0, next + 1.0)) {
        // The offset is looked up at the phase itself, so phases on either side of a clock change
        // in the month each get their own.
        const double local_jd = instant.jd + offset_at(instant.jd) / 86400.0;
        const double shown_jd = local_jd + rounding_seconds / 86400.0;
        // The rounded time decides the month: a phase at 23:59:40 on the last day becomes 00:00:10
        // and is left to the next month, while one at that time on the eve of the 1st is taken in.
        if (shown_jd < first || shown_jd >= next) continue;
        MoonPhaseOfMonth phase;
        phase.phase = static_cast<int>(instant.phase);
        // Takes the unrounded instant along with the rounding, since passing shown_jd here would
        // count the 30.5 s twice.
        phase.local = date_and_minute_of(local_jd, rounding_seconds, rule);
        phase.ut = date_and_minute_of(instant.jd, rounding_seconds, rule);
        // Civil days start at a Julian Date ending in .5, hence the shift around floor. With first
        // 2451544.5 and shown_jd 2451550.2, the day starts at 2451549.5, five days on, so this is
        // day 6.
        phase.day = static_cast<int>(std::lround(std::floor(shown_jd - 0.5) + 0.5 - first)) + 1;
        phase.text = cp437(moon_phase_name(phase.phase)) + ": " + minute_of_day_text(phase.local.minutes) + " (" +
                     minute_of_day_text(phase.ut.minutes) + " UT)";
        events.moon_phases.push_back(std::move(phase));
    }
}

// Walks the year day by day and compares the offset at each day's two midnights. Only the net
// difference over a day is seen, and if the offset grows or shrinks more than once in the year,
// the last such day is kept.
DaylightChangeDays zone_change_days(int year, CalendarRule rule, const LocalOffsetAt& offset_at) {
    // The zeros are needed because a default DaylightChangeDays holds real dates, which would show
    // up as changes in a zone that has none.
    DaylightChangeDays days{0, 0, 0, 0};
    const double first = julian_date_from_calendar(1, 1, year, rule);
    const double next = julian_date_from_calendar(32, 12, year, rule);
    // Local midnight of a day as UT, with the offset in force just before it.
    const auto ut_of_midnight = [&](double local_midnight) {
        return local_midnight - offset_at(local_midnight - 0.5) / 86400.0;
    };
    double offset_before = offset_at(ut_of_midnight(first));
    for (double day = first; day < next; day += 1.0) {
        const double offset_after = offset_at(ut_of_midnight(day + 1.0));
        if (offset_after != offset_before) {
            // Noon of the day keeps the conversion well away from the day's boundaries.
            const CalendarDate date = calendar_from_julian_date(day + 0.5, rule);
            // The references pick which pair of fields to write: going from -18000 to -14400
            // seconds is growth and sets the begin day, the way back sets the end day.
            int& change_month = offset_after > offset_before ? days.begin_month : days.end_month;
            int& change_day = offset_after > offset_before ? days.begin_day : days.end_day;
            change_month = date.month;
            change_day = date.day;
        }
        offset_before = offset_after;
    }
    return days;
}

char moon_phase_mark(int phase) {
    static constexpr std::array<char, 4> marks = {'\xfe', '\xde', '\x09', '\xdd'};
    // Same order as moon_phase_name. The full moon's code 9 is a tab in ASCII, so it has to be
    // drawn as a cp437 glyph and not sent as a control character.
    return marks[static_cast<std::size_t>(phase & 3)];
}

// `day` must belong to the month that `month` was built for, since season and phases are compared
// by day number alone. The order matters for colour: on an April 1 that is also Easter, April
// Fool's Day keeps the colour and Easter, coming later, sets light red.
std::vector<CalendarEvent> events_of_day(const DayOfMonth& day, const MonthEvents& month) {
    std::vector<CalendarEvent> found;
    // The season's time goes into ut_time; local_time stays empty.
    if (month.season && month.season->day == day.day)
        found.push_back({month.season_text, keep_day_colour, CalendarEventKind::season, month.season_name, std::nullopt,
                         month.season->shown});
    for (const HolidayRule& rule : holiday_rules)
        if (rule.applies(day, month)) found.push_back({cp437(rule.text), rule.colour, rule.kind, rule.text});
    for (const MoonPhaseOfMonth& phase : month.moon_phases)
        if (phase.day == day.day)
            found.push_back({phase.text, keep_day_colour, CalendarEventKind::moon,
                             std::string(moon_phase_name(phase.phase)), phase.local, phase.ut});
    // Here the month is compared too, because the greeting date is stored unchanged in every
    // month's record.
    if (month.grid_view && day.day == month.greeting_day && day.month == month.greeting_month) {
        static constexpr const char* greeting = "Hi there! Wish me a Happy Birthday!";
        found.push_back({cp437(greeting), keep_day_colour, CalendarEventKind::greeting, greeting});
    }
    return found;
}

}  // namespace korvalis
