#pragma once
// The text of an ephemeris table: title, epoch and column lines, and one line
// per step. Everything goes through the output channel, so the screen, the
// printer and a file get the same characters.
#include <string>
#include <string_view>

#include "console/output_channel.h"
#include "timekeeping/calendar.h"

namespace korvalis {

// Equinox choice 2: the mean place of the star-table epoch; any other choice
// gives the apparent place of date.
inline constexpr int ephemeris_standard_epoch = 2;

struct EphemerisHeader {
    std::string target_name;      // cp437
    int equinox_choice = 1;
    double table_epoch_jd = 2451545.0;
    std::string table_epoch_prefix = "J";
    double instant_jd = 2451545.0;  // UT Julian Date the table starts at
    bool blank_after_title = false; // printer and file
};

struct EphemerisRow {
    double jd = 0;           // UT Julian Date of the step
    double utc_seconds = 0;  // UTC seconds of the day of the same instant
    double ra_hours = 0;
    double dec_degrees = 0;
    double magnitude = 0;
    // 0h of the UTC date of the same instant (0: found from the UT Julian
    // Date, within half a day of UTC); far from the leap-second list UT1
    // drifts from UTC by days.
    double utc_date_jd = 0;
};

// The UTC of a step, rounded to the nearest whole second: 0h of its UTC date
// (a Julian Date) and the whole seconds of that day. UTC lies within half a
// day of UT, so the UT Julian Date and UTC's seconds of the day name one
// instant, whose UTC date can differ from the UT date near midnight.
struct UtcDateTime {
    double date_jd = 0;
    double seconds = 0;
};
UtcDateTime utc_date_time_of(double ut_jd, double utc_seconds);
// The same of a step, from its UTC date where it has one.
UtcDateTime utc_date_time_of(const EphemerisRow& row);

// "20 DEC 1991": two-digit day, the month's first three letters, the year.
std::string ephemeris_date_text(double jd, CalendarRule rule);

void write_ephemeris_title(OutputChannel& out, const EphemerisHeader& header);
void write_ephemeris_epoch_line(OutputChannel& out, const EphemerisHeader& header);
void write_ephemeris_column_line(OutputChannel& out);
void write_ephemeris_row(OutputChannel& out, const EphemerisRow& row, int format_option, CalendarRule rule);

// Writes the rows of one table, with the text of the date kept from one row
// to the next while the date stays the same: the same characters as
// write_ephemeris_row, at the speed of a long table.
class EphemerisRowWriter {
public:
    void write(OutputChannel& out, const EphemerisRow& row, int format_option, CalendarRule rule);

private:
    std::string line_;
    std::string date_text_;
    double date_jd_ = 0;
    CalendarRule date_rule_ = CalendarRule::gregorian_from_1582;
};

// The channel's text for a printer or a file: every line ends in CR LF.
std::string with_crlf_line_ends(std::string_view text);

}  // namespace korvalis
