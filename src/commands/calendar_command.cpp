#include "commands/calendar_command.h"

#include <string>
#include <vector>

#include "output/iso_time_text.h"
#include "console/cp437.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "location/places.h"
#include "timekeeping/calendar_page.h"

namespace korvalis {

namespace {

// YYYY-MM-DD of a date of the calendar's rule (Julian before the reform, as
// the page shows it).
std::string iso_date(int day, int month, int year) { return iso_date_text(year, month, day); }

// The UT date and minute the list shows, as an ISO 8601 instant.
std::string iso_instant(const DateAndMinute& ut) {
    return iso_date(ut.date.day, ut.date.month, ut.date.year) + "T" + minute_of_day_text(ut.minutes) + "Z";
}

const char* kind_word(CalendarEventKind kind) {
    switch (kind) {
        case CalendarEventKind::season: return "season";
        case CalendarEventKind::daylight: return "daylight";
        case CalendarEventKind::moon: return "moon";
        case CalendarEventKind::greeting: return "greeting";
        case CalendarEventKind::holiday: break;
    }
    return "holiday";
}

// The text table shows the list's own line in place of the bare name, which
// it begins with.
// Abroad, the heading says whose holidays the list holds.
std::vector<Column> calendar_columns(OutputFormat format, bool holidays_abroad) {
    if (format == OutputFormat::text)
        return {{"date", "DATE"},
                {"local_time_h", "LOCAL", 5},  // "HH:MM"
                {"utc", "UTC", 17},            // "2027-03-08T09:30Z"
                {"kind", "KIND", 8},           // "daylight", "greeting"
                {"text", holidays_abroad ? "EVENT (holidays of the United States)" : "EVENT"}};
    return {{"date", ""}, {"local_time_h", ""}, {"utc", ""}, {"kind", ""}, {"event", ""}, {"text", ""}};
}

class CalendarRows {
public:
    CalendarRows(TableWriter& table, OutputFormat format, bool holidays_abroad, bool holidays)
        : table_(table), with_name_(format != OutputFormat::text), holidays_(holidays) {
        table_.begin(calendar_columns(format, holidays_abroad && holidays));
    }

    void event(int day, int month, int year, const CalendarEvent& event) {
        if (event.kind == CalendarEventKind::holiday && !holidays_) return;
        TableCell local = TableCell::none();
        if (event.local_time)
            local = TableCell::of_number(event.local_time->minutes / 60.0, minute_decimals,
                                         minute_of_day_text(event.local_time->minutes));
        write(iso_date(day, month, year), local,
              event.ut_time ? TableCell::of_text(iso_instant(*event.ut_time)) : TableCell::none(), kind_word(event.kind),
              event.name, utf8_from_cp437(event.text));
    }

    // A reform month lists no events, only its caption, on its first new-style day.
    void reform(const ReformMonth& reform, int month, int year) {
        write(iso_date(reform.first_gregorian_day, month, year), TableCell::none(), TableCell::none(), "reform",
              reform.caption, reform.caption);
    }

private:
    // Four decimals of an hour give back the shown minute.
    static constexpr int minute_decimals = 4;

    void write(std::string date, TableCell local, TableCell utc, const char* kind, const std::string& name,
               std::string text) {
        std::vector<TableCell> cells = {TableCell::of_text(std::move(date)), std::move(local), std::move(utc),
                                        TableCell::of_text(kind)};
        // The cells follow the order of calendar_columns: five for text, six for the other
        // formats, which have the name before the text.
        if (with_name_) cells.push_back(TableCell::of_text(name));
        cells.push_back(TableCell::of_text(std::move(text)));
        table_.row(cells);
    }

    TableWriter& table_;
    bool with_name_;
    bool holidays_;
};

// The calendar's holidays are those of the United States: a site whose zone
// holds towns of other countries only (the towns of the world, else the
// countries the tz table gives the zone) is abroad. A site without a known
// zone, or with a nautical one, is not known to be.
bool site_is_abroad(App& app) {
    const std::string& zone = app.state().site_zone;
    if (zone.empty()) return false;
    const Places& known = places(app);
    bool abroad = false;
    for (const PopulatedPlace& town : known.towns()) {
        if (town.zone != zone) continue;
        if (town.country == "US") return false;
        abroad = true;
    }
    if (abroad) return true;
    for (const ZoneCity& city : known.zone_cities()) {
        if (city.zone != zone) continue;
        for (std::size_t at = 0; at + 2 <= city.countries.size(); at += 3)
            if (city.countries.compare(at, 2, "US") == 0) return false;
        return !city.countries.empty();
    }
    return false;
}

}  // namespace

CommandOutcome write_calendar(App& app, const OneShotRequest& request, TableWriter& table) {
    const ProgramState& s = app.state();
    if (request.month && (*request.month < 1 || *request.month > 12))
        return CommandOutcome::bad_argument("--calendar wants a month from 1 to 12");
    const int year = request.year.value_or(s.calendar_year);
    int first_month = s.calendar_month, last_month = s.calendar_month;
    if (request.month) first_month = last_month = *request.month;
    else if (request.year) first_month = 1, last_month = 12;

    CalendarRows rows(table, request.format, site_is_abroad(app), request.holidays);
    const CalendarRule rule = calendar_rule_from_flag(s.calendar_flag);
    for (int month = first_month; month <= last_month; ++month) {
        if (const ReformMonth reform = reform_month(month, year, rule); reform.applies) {
            rows.reform(reform, month, year);
            continue;
        }
        const CalendarPageRequest page = calendar_page_request(app, month, year, calendar_list_view);
        const MonthEvents events = page_month_events(page);
        for (const ListedEvent& listed : listed_events(page, events)) rows.event(listed.day, month, year, listed.event);
    }
    return CommandOutcome::done();
}

}  // namespace korvalis
