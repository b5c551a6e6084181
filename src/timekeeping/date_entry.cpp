/*
 * Reads one typed line and reduces it to a kind, a Julian Date and a caution. The parser
 * recognises the form by its leading characters and hands it to a function that works out the date
 * and checks its range; a line with no known prefix is taken as a calendar date. A result has
 * either a kind above zero and no caution, or kind zero, for which the prompting function puts in
 * the caller's current value. That function also handles the screen side: prompt, line editing and
 * caution box.
 */
#include "timekeeping/date_entry.h"

#include <cmath>
#include <string>

#include "astro/epochs.h"
#include "console/caution_box.h"
#include "console/typed_number.h"
#include "timekeeping/entry_text.h"
#include "timekeeping/line_editor.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {

namespace {

// A year beyond the shown ones would read as another year: such a date is
// refused rather than wrapped.
constexpr int latest_year = latest_shown_year;

DateEntry refused(int caution) { return {date_nothing, 0, caution}; }

// The first and last days of the shown years are left out: a zone of up to
// a day either side would carry the UT or the local date beyond them.
double first_jd_too_late(CalendarRule rule) { return julian_date_from_calendar(31, 12, latest_year, rule); }
double last_jd_too_early(CalendarRule rule) { return julian_date_from_calendar(2, 1, -latest_year, rule); }

// An instant beyond every year the program can show is refused; one before
// JD 0 is raised to JD 0 when it is applied.
DateEntry instant(double jd, CalendarRule rule, int kind = date_instant) {
    // The finite test is needed because a NaN compares false with the limit and would pass the
    // second test.
    if (!std::isfinite(jd) || jd >= first_jd_too_late(rule)) return refused(caution_illegal_month_or_day);
    return {kind, jd, 0};
}

DateEntry day_of_year(std::string_view text, double now_jd, CalendarRule rule) {
    double day = leading_number(text);
    constexpr double field_days[] = {1.0 / 24, 1.0 / 1440, 1.0 / 86400};
    std::size_t next = 0;
    // The fields after the day are hours, minutes and seconds in that order, and reading stops at
    // the first one missing: 45:12:30 is 45 + 12/24 + 30/1440, about day 45.52.
    for (double unit : field_days) {
        const std::string_view field = field_after(text, ",:", next, next);
        if (next == std::string_view::npos) break;
        day += leading_number(field) * unit;
    }
    // The year is that of the current instant in UT. Counting from January 0 makes D1 fall on
    // January 1.
    const int year = calendar_from_julian_date(now_jd, rule).year;
    return instant(julian_date_from_calendar(0, 1, year, rule) + day, rule);
}

bool in_reform_gap(int day, int month, int year, CalendarRule rule) {
    // The dates a reform skipped: under the 1582 rule October 4 is followed by October 15, under
    // the 1752 rule September 2 is followed by September 14.
    if (rule == CalendarRule::gregorian_from_1582) return year == 1582 && month == 10 && day >= 5 && day <= 14;
    if (rule == CalendarRule::gregorian_from_1752) return year == 1752 && month == 9 && day >= 3 && day <= 13;
    return false;
}

int greatest_day(int month, int year, CalendarRule rule) {
    // The leap-year result is added as a number, so it has to be 0 or 1. December accepts a 32nd
    // day, the counterpart of day 0 in January, so an entry may run one day over either end of the
    // year.
    if (month == 2) return 28 + is_leap_year(year, rule);
    if (month == 12) return 32;
    return month_entry(month).days;
}

// A field's value rounded to a whole number, refused beyond the limit.
bool rounded_field(std::string_view field, double limit, int& value) {
    const double rounded = std::round(leading_number(field));
    // The negated test refuses a NaN too, and it stands before the cast so that the value is known
    // to fit an int.
    if (!(std::fabs(rounded) <= limit)) return false;
    value = static_cast<int>(rounded);
    return true;
}

DateEntry calendar_date(const std::string& text, CalendarRule rule) {
    // The text must not be empty here; parse_date_entry has returned before this point if it was.
    int kind = text.back() == 'U' ? date_ut : date_local;
    const double x = leading_number(text);
    // Keeps the value small before it becomes an int. The exact day limits are applied once the
    // month and year are known.
    if (!(std::fabs(x) <= 40)) return refused(caution_illegal_month_or_day);
    const double whole_day = std::floor(x);
    const int day = static_cast<int>(whole_day);
    const double fraction = x - whole_day;

    // A comma anywhere in the text makes the comma the separator after the day. Before the year
    // either sign is accepted.
    const std::string_view separators = text.find(',') != std::string::npos ? "," : "/";
    std::size_t next = 0;
    const std::string_view after_day = field_after(text, separators, 0, next);
    const std::size_t day_end = next == std::string_view::npos ? text.size() : next - 1;
    // The search covers the day field alone, and the mere presence of a point counts: 15.0,3,1990
    // is an instant, even with a U at the end.
    if (text.substr(0, day_end).find('.') != std::string::npos) kind = date_instant;

    // Missing fields keep their defaults: 15 alone is 15 January 1988, and 15,3 is 15 March 1988.
    int month = default_entry_month;
    int year = default_entry_year;
    if (next != std::string_view::npos) {
        if (!rounded_field(after_day, 1000, month)) return refused(caution_illegal_month_or_day);
        const std::string_view year_field = field_after(text, ",/", next, next);
        if (next != std::string_view::npos && !rounded_field(year_field, latest_year, year)) {
            return refused(caution_illegal_month_or_day);
        }
    }

    // The gap needs its own test, since 10 October 1582 would pass the day limits. The test for 29
    // February comes before those limits because they would refuse it with the general caution.
    if (in_reform_gap(day, month, year, rule)) return refused(caution_calendar_gap);
    if (month < 1 || month > 12) return refused(caution_illegal_month_or_day);
    if (month == 2 && day == 29 && is_leap_year(year, rule) == 0) return refused(caution_not_leap_year);
    const int least_day = month == 1 ? 0 : 1;
    if (day < least_day || day > greatest_day(month, year, rule)) return refused(caution_illegal_month_or_day);
    const double jd = julian_date_from_calendar(day, month, year, rule) + fraction;
    if (jd >= first_jd_too_late(rule) || jd < last_jd_too_early(rule)) return refused(caution_illegal_month_or_day);
    return {kind, jd, 0};
}

}  // namespace

DateEntry parse_date_entry(std::string_view typed, double now_jd, CalendarRule rule) {
    std::string text = entry_text_of(typed);
    if (text.empty()) return {};
    // A bare large number is a Julian Date.
    if (leading_number(text) > 400 && text.front() != '+') text.insert(0, "JD");

    const auto number_after = [&](std::size_t prefix) { return leading_number(std::string_view(text).substr(prefix)); };
    const auto starts = [&](std::string_view prefix) { return text.starts_with(prefix); };
    // A Julian day runs from noon to noon with 0h at its middle, so 2451545.3 and 2451545.9 both
    // give 2451545.5.
    if (starts("#")) return instant(std::floor(now_jd) + 0.5, rule);
    if (starts("*")) return instant(now_jd, rule);
    if (starts("+")) return instant(now_jd + number_after(1), rule);
    if (starts("-")) return instant(now_jd - number_after(1), rule);
    // The longer prefixes are tested before the single letters they begin with, JD before J and
    // DJD before D. In the other order JD2451545 would be taken for a Julian epoch.
    if (starts("JD")) return instant(number_after(2), rule);
    if (starts("DJD")) return instant(number_after(3) + 2415020, rule);
    if (starts("MJD")) return instant(number_after(3) + 2400000.5, rule);
    if (starts("TJD")) return instant(number_after(3) + 2440000.5, rule);
    if (starts("GSD")) return instant(jd_from_gsd(number_after(3)), rule);
    if (starts("J")) return instant(jd_from_julian_epoch(number_after(1)), rule, date_julian_epoch);
    if (starts("B")) return instant(jd_from_besselian_epoch(number_after(1)), rule, date_besselian_epoch);
    if (starts("D")) return day_of_year(std::string_view(text).substr(1), now_jd, rule);
    return calendar_date(text, rule);
}

DateEntry enter_date(Console& console, std::string_view prompt_utf8, int prompt_colour, int input_colour,
                     int background, double now_jd, CalendarRule rule, double current_value) {
    Screen& screen = console.screen();
    screen.set_colours(prompt_colour, background);
    screen.print(prompt_utf8);
    screen.set_colours(input_colour, background);
    DateEntry entry = parse_date_entry(edit_line(console, 17), now_jd, rule);
    if (entry.caution != 0) show_caution(console, entry.caution);
    // Covers an empty line and a refused date alike. The caution stays in the entry, so the caller
    // can still tell them apart.
    if (entry.kind == date_nothing) entry.value = current_value;
    return entry;
}

}  // namespace korvalis
