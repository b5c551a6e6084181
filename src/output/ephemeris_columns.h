#pragma once
// The columns of an ephemeris as numbers, for --ephemeris and F2's CSV file:
// utc, jd_ut, the place of date and at the star-table epoch, altitude and
// azimuth for the site, magnitude and a body's distance.
#include <string>
#include <vector>

#include "output/table_output.h"
#include "stars/ephemeris_step.h"

namespace korvalis {

// "j2000", "b1950", "j2025_5": the star-table epoch as a column names it.
std::string epoch_column_label(double epoch_jd, const std::string& prefix);

std::vector<Column> ephemeris_columns(const std::string& epoch_label);

// The cells of one step, kept from row to row so a long table does not
// allocate for every row.
class EphemerisCells {
public:
    const std::vector<TableCell>& of(const EphemerisStep& step);

private:
    std::vector<TableCell> cells_;
};

// "2027-01-05T21:00:00Z": the UTC second F2's line shows, proleptic Gregorian.
void write_iso_utc(std::string& text, const EphemerisRow& row);

}  // namespace korvalis
