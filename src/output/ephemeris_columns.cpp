/*
 * Turns one step of an ephemeris into a row of table cells and names the columns that head it.
 * Columns and cells are matched by position alone, so a change to the order or number of either
 * must be made to the other as well. The place of date comes from the step's apparent place, the
 * place at the table epoch from its mean place.
 */
#include "output/ephemeris_columns.h"

#include <cmath>

#include "astro/epoch_label.h"
#include "output/iso_time_text.h"
#include "platform/clock.h"

namespace korvalis {

namespace {

// The decimals of each number: at least the finest the screens show (F2's
// six decimals of a Julian Date and hundredths of a magnitude, 0.01 s of
// right ascension, 0.1" of declination, display 9's distance).
constexpr int jd_decimals = 6;
constexpr int hours_decimals = 7;
constexpr int degrees_decimals = 6;
constexpr int magnitude_decimals = 2;
constexpr int distance_decimals = 7;

// Indexes into the row, in the order ephemeris_columns lists its columns; cell_count stands last
// so that it equals their number.
enum Cell { utc, jd, ra_date, dec_date, ra_epoch, dec_epoch, altitude, azimuth, magnitude, distance, cell_count };

void set_number(TableCell& cell, double value, int decimals) {
    cell.kind = TableCell::Kind::number;
    cell.number = value;
    cell.decimals = decimals;
}

}  // namespace

std::string epoch_column_label(double epoch_jd, const std::string& prefix) {
    std::string label;
    for (const char c : epoch_label_text(epoch_jd, prefix)) {
        if (c == ' ') continue;
        // "J2025.5" becomes "j2025_5", so the label can stand inside a column name such as
        // "ra_j2025_5_h".
        label += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c == '.' ? '_' : c;
    }
    // A whole year loses its decimal: "j2000_0" becomes "j2000", while "j2025_5" stays.
    if (label.ends_with("_0")) label.resize(label.size() - 2);
    return label;
}

std::vector<Column> ephemeris_columns(const std::string& epoch_label) {
    std::string upper_label = epoch_label;
    for (char& c : upper_label) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == '_') c = '.';
    }
    // The widest values: an ISO second of the years 1-9999, a Julian Date of
    // them, "-89.999999", "-26.74" (the Sun), a distance of tens of AU.
    return {{"utc", "UTC", 20},
            {"jd_ut", "JD (UT)", 14},
            {"ra_of_date_h", "RA of date (h)", 10},
            {"dec_of_date_deg", "Dec of date (deg)", 10},
            {"ra_" + epoch_label + "_h", "RA " + upper_label + " (h)", 10},
            {"dec_" + epoch_label + "_deg", "Dec " + upper_label + " (deg)", 10},
            {"altitude_deg", "Altitude (deg)", 10},
            {"azimuth_deg", "Azimuth (deg)", 10},
            {"magnitude", "Mag", 6},
            {"distance_au", "Distance (AU)", 11}};
}

void write_iso_utc(std::string& text, const EphemerisRow& row) {
    const UtcDateTime utc = utc_date_time_of(row);
    const ClockReading date = civil_date_of_julian_date(utc.date_jd);
    text = iso_utc_text(date.year, date.month, date.day, utc.seconds);
}

// The reference is to the member itself, so the next call overwrites the row a caller still holds.
const std::vector<TableCell>& EphemerisCells::of(const EphemerisStep& step) {
    // Only the first call changes the size. Later calls find the last step's values, so each cell
    // has to be set again.
    cells_.resize(cell_count);
    cells_[utc].kind = TableCell::Kind::text;
    write_iso_utc(cells_[utc].text, step.row);
    set_number(cells_[jd], step.row.jd, jd_decimals);
    set_number(cells_[ra_date], step.place.apparent.right_ascension, hours_decimals);
    set_number(cells_[dec_date], step.place.apparent.declination, degrees_decimals);
    set_number(cells_[ra_epoch], step.place.mean.right_ascension, hours_decimals);
    set_number(cells_[dec_epoch], step.place.mean.declination, degrees_decimals);
    set_number(cells_[altitude], step.altitude, degrees_decimals);
    set_number(cells_[azimuth], step.azimuth, degrees_decimals);
    set_number(cells_[magnitude], step.place.magnitude, magnitude_decimals);
    // Without a distance the kind must be reset, or the last step's number would show again.
    if (step.distance_au) set_number(cells_[distance], *step.distance_au, distance_decimals);
    else cells_[distance].kind = TableCell::Kind::empty;
    return cells_;
}

}  // namespace korvalis
