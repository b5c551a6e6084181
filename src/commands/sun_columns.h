#pragma once
// The columns of --sun and the cells of one local date, from the tables the
// rise/set page and the lunar data page show: each time as the page writes
// it ("06:12.3", its tenths of a minute cut), and as the decimal hours of
// that text, so a script reads exactly what the screen shows. Every event
// is on the local date it happens on; a date with a second event of a
// column (two sunsets, a second moonrise) has a second row of that date
// holding the second events alone.
#include <string>
#include <string_view>
#include <vector>

#include "astro/moon_data.h"
#include "astro/rise_set.h"
#include "astro/rise_set_dates.h"
#include "output/table_output.h"

namespace korvalis {

// What a date's rows are made of: the local date, the zone its times are
// in, the Sun's events of the date and the lunar page's data.
struct SunDay {
    std::string date;          // "2027-03-28", the local date
    std::string zone;          // the zone's abbreviation, as the clock panel names it
    long zone_offset_seconds;  // local time - UTC
    const SunEventsOfDate& sun;
    const MoonData& moon;
};

// How an event that does not happen is written: as words in its own time
// cell (the text table), or as an empty time and a *_state column with the
// words (CSV, TSV, JSON).
enum class MissingEvents { words_in_place, state_columns };

// site_latitude (degrees) sets how wide the text table's time columns are
// before any row: wide enough for every word a date can put in them there.
std::vector<Column> sun_columns(MissingEvents missing, double site_latitude);
// One row, or two when the date has a second event of a column.
std::vector<std::vector<TableCell>> sun_day_rows(const SunDay& day, MissingEvents missing);

// The decimal hours of an "HH:MM.m" clock text; the text must be one.
double hours_of_clock_text(std::string_view text);

}  // namespace korvalis
