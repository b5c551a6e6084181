// An ephemeris steps in UTC from its UTC start: the UTC date and time a line
// prints are the step's, and its Julian Date is UT1's at that instant,
// through a year of hourly lines across leap seconds, the rubber seconds of
// 1971 and the turns of the Delta T model.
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

// UT1 minus UTC in seconds by the definitions: TT = TAI + 32.184 s, TAI =
// UTC + TAI - UTC, UT1 = TT - Delta T (the program's model). TAI - UTC of
// 1971 is the drift formula of the IERS table (4.2131700 s + 0.002592 s a
// day from MJD 39126), whole seconds from 1972.
double ut1_minus_utc(double utc_jd) {
    const CalendarDate date = calendar_from_julian_date(utc_jd, CalendarRule::gregorian_from_1582);
    const double tai_minus_utc = date.year < 1972 ? 4.2131700 + (utc_jd - 2400000.5 - 39126) * 0.002592
                                                  : tai_minus_utc_seconds(date.year, date.month);
    return tai_minus_utc + 32.184 - delta_t_seconds(utc_jd, CalendarRule::gregorian_from_1582);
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

TEST_F(EphemerisUtc, AYearOfHourlyLinesNamesItsUtcAndTheJulianDateOfUt1) {
    const struct {
        const char* across;
        double start_jd;  // 0h UTC
    } years[] = {
        {"the rubber seconds and the first leap seconds", 2441133.5},  // 1971 July 1
        {"the leap second at the end of 1979", 2444055.5},             // 1979 July 1
        {"the leap seconds of the 1990s", 2448438.5},                  // 1991 July 1
        {"the leap second at the end of 2016", 2457570.5},             // 2016 July 1
        {"the held Delta T meeting the parabola", 2462318.5},          // 2029 July 1
    };
    for (const auto& year : years) {
        SCOPED_TRACE(year.across);
        const std::vector<std::string> rows = rows_from(year.start_jd, "1H", hours_in_a_leap_year);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(hours_in_a_leap_year));
        int off_the_hour = 0, julian_dates_not_ut1 = 0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const PrintedLine line = parse_line(rows[k]);
            const double utc_jd = year.start_jd + static_cast<double>(k) / 24.0;
            if (std::fabs(line.utc_jd - utc_jd) > 0.5 * one_second) ++off_the_hour;
            // The printed Julian Date has 6 decimals.
            if (std::fabs(line.jd - (utc_jd + ut1_minus_utc(utc_jd) / 86400.0)) > 0.6e-6) ++julian_dates_not_ut1;
        }
        EXPECT_EQ(off_the_hour, 0);
        EXPECT_EQ(julian_dates_not_ut1, 0);
    }
}

TEST_F(EphemerisUtc, AStepAtMidnightUtcKeepsItsOwnDate) {
    // 1980 January 2, 0h UTC: UT1 is 0.6 s later (TAI - UTC 19 s, Delta T
    // 50.54 s of the table), JD 2444240.500007; Pluto as the Target.
    h.state.targets.target = Target{pluto_target, "Pluto", 0.0, 0.0, 0.0f, 0.0f, 0.0f};
    const std::vector<std::string> rows = rows_from(2444240.5, "1", 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(0, 40), "02 JAN 1980  00:00:00   2444240.500007  ");
    EXPECT_EQ(rows[1].substr(0, 40), "03 JAN 1980  00:00:00   2444241.500007  ");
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
