#pragma once
// The one-shot --sun session of the tests, on the system's tz database, and
// its CSV rows read back by column name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "astro/lunar_data_page.h"
#include "commands/command_session.h"
#include "commands/sun_columns.h"
#include "commands/sun_command.h"
#include "console/text_forms.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "platform/time_zone_rules.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace sun_test {


// The one-shot session itself, on the system's tz database so the zones
// change their clocks, with folders of its own (no user's settings).
struct ZonedSession {
    explicit ZonedSession(const OneShotRequest& request) {
        prepared = session.prepare(request);
        EXPECT_EQ(prepared.status, 0) << prepared.message;
    }
    App& app() { return session.app(); }

    testing::ScratchDirectory folders;
    SystemTimeZones zones;
    CommandSession session{zones, ClockReading{2000, 1, 1, 0.0}, {KORVALIS_BINARY_DIR, folders.str(), folders.str()}};
    CommandOutcome prepared;
};

struct Place {
    const char* name;
    double longitude, latitude, elevation_m;
    const char* zone;
};

constexpr Place berlin{"Berlin", 13.405, 52.52, 34.0, "Europe/Berlin"};
constexpr Place tromso{"Tromso", 18.9553, 69.6492, 10.0, "Europe/Oslo"};
constexpr Place sydney{"Sydney", 151.2093, -33.8688, 58.0, "Australia/Sydney"};
constexpr Place longyearbyen{"Longyearbyen", 15.6267, 78.2232, 0.0, "Arctic/Longyearbyen"};

inline OneShotRequest request_at(const Place& place, const std::string& local_time, int days = 1,
                          OutputFormat format = OutputFormat::csv) {
    OneShotRequest request;
    request.mode = OneShotMode::sun;
    request.format = format;
    request.site = Site{place.name, place.longitude, place.latitude, static_cast<float>(place.elevation_m)};
    request.zone = place.zone;
    request.at = parse_typed_date_time(local_time);
    request.days = days;
    return request;
}

inline std::vector<std::string> split(const std::string& line, char separator = ',') {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) fields.push_back(field);
    if (!line.empty() && line.back() == separator) fields.emplace_back();
    return fields;
}

// The CSV rows by column name.
struct Rows {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::string at(std::size_t row, const std::string& column) const {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == column) return rows.at(row).at(i);
        ADD_FAILURE() << "no column " << column;
        return {};
    }
};

inline Rows read_csv(const std::string& text) {
    Rows out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        EXPECT_EQ(line.find('"'), std::string::npos) << "nothing here needs quoting: " << line;
        if (out.header.empty()) out.header = split(line);
        else out.rows.push_back(split(line));
    }
    for (const auto& row : out.rows) EXPECT_EQ(row.size(), out.header.size());
    return out;
}

inline CommandOutcome write(App& app, const OneShotRequest& request, std::string& text) {
    std::ostringstream out;
    const auto table = make_table_writer(request.format, out);
    const CommandOutcome outcome = write_sun(app, request, *table);
    if (outcome.status == 0) table->end();
    text = out.str();
    return outcome;
}

inline Rows sun_rows(App& app, const OneShotRequest& request) {
    std::string text;
    const CommandOutcome outcome = write(app, request, text);
    EXPECT_EQ(outcome.status, 0) << outcome.message;
    return read_csv(text);
}

// An "HH:MM.m" time read back from a CSV number of hours, to the page's tenth
// of a minute.
inline std::string clock_text_of_hours(const std::string& hours) {
    const long tenths = std::lround(std::stod(hours) * 600.0);
    return two_digits(static_cast<int>(tenths / 600)) + ":" + two_digits(static_cast<int>(tenths / 10 % 60)) + "." +
           std::to_string(tenths % 10);
}

inline std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

inline std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The program put at the local time of the row's date, as a typed date puts
// it, and the two pages drawn as the program draws them.
inline std::string local_time_days_on(const std::string& local_time, int days) {
    const auto typed = parse_typed_date_time(local_time);
    const ClockReading day = civil_from_days(days_from_civil(typed->year, typed->month, typed->day) + days, 0.0);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d%s", day.year, day.month, day.day,
                  local_time.substr(10).c_str());
    return text;
}

inline void show_page(App& app, int page) {
    app.state().display_mode = solar_data;
    app.state().solar_page = page;
    draw_solar_page_frame(app);
    draw_solar_page_values(app);
}

}  // namespace sun_test
}  // namespace korvalis
