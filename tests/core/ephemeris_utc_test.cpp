// The UTC date and time an ephemeris line prints name the instant of the
// line's Julian Date (UT), to the nearest second, through a year of hourly
// lines across leap seconds, the change from A.1 to TAI and the turns of the
// Delta T model.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "console/text_forms.h"
#include "core/screen_calls.h"
#include "stars/ephemeris_lines.h"
#include "stars/star_table.h"
#include "support/app_harness.h"
#include "timekeeping/calendar.h"
#include "timekeeping/calendar_tables.h"
#include "timekeeping/delta_t.h"

namespace korvalis {
namespace {

namespace fs = std::filesystem;
using testing::AppHarness;

constexpr double one_second = 1.0 / 86400.0;  // days
constexpr int sirius = 18;
constexpr int pluto_target = 109;
constexpr int hours_in_a_leap_year = 8784;

struct PrintedLine {
    double utc_jd = 0;  // the printed UTC date and time as a Julian Date
    double jd = 0;      // the printed Julian Date (UT)
};

int month_of(const std::string& name) {
    for (int month = 1; month <= 12; ++month)
        if (month_entry(month).name.substr(0, 3) == name) return month;
    return 0;
}

// "01 JAN 1980  00:00:00   2444239.500000  ..."
PrintedLine parse_line(const std::string& line) {
    PrintedLine printed;
    const int day = std::stoi(line.substr(0, 2));
    const int month = month_of(line.substr(3, 3));
    const int year = std::stoi(line.substr(7, 4));
    const int seconds = std::stoi(line.substr(13, 2)) * 3600 + std::stoi(line.substr(16, 2)) * 60 +
                        std::stoi(line.substr(19, 2));
    printed.utc_jd = julian_date_from_calendar(day, month, year, CalendarRule::gregorian_from_1582) + seconds / 86400.0;
    printed.jd = std::stod(line.substr(24, 16));
    return printed;
}

// UTC minus UT in seconds by the definitions: UT + Delta T is dynamical time,
// which runs 32.184 s ahead of TAI (32.15 s ahead of A.1 before 1972), and
// TAI - UTC is the table's. Since 1992 the leap seconds still to come in the
// table are counted from Delta T, so UTC stays within a second of UT.
double utc_minus_ut(double jd) {
    const CalendarDate date = calendar_from_julian_date(jd, CalendarRule::gregorian_from_1582);
    const double k = date.year > 1971 ? 32.184 : 32.15;
    double lead = delta_t_seconds(jd, CalendarRule::gregorian_from_1582) -
                  tai_minus_utc_seconds(date.year, date.month) - k;
    if (date.year > 1991 && lead >= 1) lead -= std::floor(lead);
    return lead;
}

class EphemerisUtc : public ::testing::Test {
protected:
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        h.state.clock_state = clocks_off;
        h.state.format_option = format_sexagesimal;
        make_table_star_target(h.app, sirius);
        dir = fs::temp_directory_path() / ("korvalis-utc-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The rows of an ephemeris from `start_jd` written to a file through F2.
    std::vector<std::string> rows_from(double start_jd, const std::string& interval, int count) {
        apply_entered_julian_date(h.app, start_jd);
        const fs::path path = dir / "utc.eph";
        fs::remove(path);
        h.terminal.push_text("\r" + interval + "\r" + std::to_string(count) + "\rF" + path.string() + "\r");
        h.app.dispatch_key(Key::extended(scan::f2));
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> rows;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() > 40 && std::isdigit(static_cast<unsigned char>(line[0]))) rows.push_back(line);
        }
        return rows;
    }

    AppHarness h;
    fs::path dir;
};

TEST_F(EphemerisUtc, AYearOfHourlyLinesNamesTheInstantOfTheirJulianDate) {
    const struct {
        const char* across;
        double start_jd;  // 0h UT
    } years[] = {
        {"A.1 to TAI and the first leap seconds", 2441133.5},  // 1971 July 1
        {"the leap second at the end of 1979", 2444055.5},     // 1979 July 1
        {"leap seconds counted from Delta T", 2448438.5},      // 1991 July 1
        {"the leap second at the end of 2016", 2457570.5},     // 2016 July 1
        {"the held Delta T meeting the parabola", 2462318.5},  // 2029 July 1
    };
    for (const auto& year : years) {
        SCOPED_TRACE(year.across);
        const std::vector<std::string> rows = rows_from(year.start_jd, "1H", hours_in_a_leap_year);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(hours_in_a_leap_year));
        double previous_utc_jd = 0;
        int far_lines = 0, unrounded_lines = 0, uneven_steps = 0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const PrintedLine line = parse_line(rows[k]);
            const double jd = year.start_jd + static_cast<double>(k) / 24.0;  // the printed one has 6 decimals
            ASSERT_NEAR(line.jd, jd, 0.6e-6);
            // UTC stays within a second of UT; the printed second is rounded.
            if (std::fabs(line.utc_jd - jd) > 1.5 * one_second) ++far_lines;
            if (std::fabs(line.utc_jd - (jd + utc_minus_ut(jd) / 86400.0)) > 0.5 * one_second + 1e-9)
                ++unrounded_lines;
            // Hour follows hour; a leap second makes one step a second longer or shorter.
            if (k > 0 && std::fabs(line.utc_jd - previous_utc_jd - 1.0 / 24.0) > 1.0 * one_second + 1e-9)
                ++uneven_steps;
            previous_utc_jd = line.utc_jd;
        }
        EXPECT_EQ(far_lines, 0);
        EXPECT_EQ(unrounded_lines, 0);
        EXPECT_EQ(uneven_steps, 0);
    }
}

TEST_F(EphemerisUtc, UtcJustBeforeMidnightKeepsTheDateOfItsOwnDay) {
    // 1980 January 2, 0h UT: UTC is 0.6 s earlier, 23:59:59.4 of January 1;
    // Pluto as the Target.
    h.state.targets.target = Target{pluto_target, "Pluto", 0.0, 0.0, 0.0f, 0.0f, 0.0f};
    const std::vector<std::string> rows = rows_from(2444240.5, "1", 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(0, 40), "01 JAN 1980  23:59:59   2444240.500000  ");
    EXPECT_EQ(rows[1].substr(0, 40), "02 JAN 1980  23:59:59   2444241.500000  ");
}

TEST(UtcDateTimeOfAStep, RoundsTheSameInstantForTheDateAndTheTime) {
    const struct {
        double ut_jd, utc_seconds;
        double date_jd, seconds;
    } cases[] = {
        {2444240.5, 86399.4, 2444239.5, 86399},    // 0.6 s behind UT at 0h: 23:59:59 of the day before
        {2444240.5, 86399.7, 2444240.5, 0},        // 0.3 s behind: midnight of the UT date
        {2444240.5, 86398.9, 2444239.5, 86399},    // 1.1 s behind: the day before
        {2444240.0, 43200.8, 2444239.5, 43201},    // noon, 0.8 s ahead
        {2444240.49999, 86399.6, 2444240.5, 0},    // just before midnight, UTC rounds into the next day
        {2444240.25, 64800.0, 2444239.5, 64800},   // 18h exactly
    };
    for (const auto& c : cases) {
        const UtcDateTime utc = utc_date_time_of(c.ut_jd, c.utc_seconds);
        EXPECT_EQ(utc.date_jd, c.date_jd) << c.ut_jd << " " << c.utc_seconds;
        EXPECT_EQ(utc.seconds, c.seconds) << c.ut_jd << " " << c.utc_seconds;
    }
}

}  // namespace
}  // namespace korvalis
