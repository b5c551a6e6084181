#pragma once
// The columns of --sun and the cells of one local date, from the tables the
// rise/set page and the lunar data page show: each time as the page writes
// it ("06:12.3", its tenths of a minute cut), and as the decimal hours of
// that text, so a script reads exactly what the screen shows.
#include <string>
#include <string_view>
#include <vector>

#include "astro/moon_data.h"
#include "astro/rise_set.h"
#include "commands/table_output.h"

namespace korvalis {

// What one row is made of: the local date, the zone its times are in, and
// the two pages' tables for that date.
struct SunDay {
    std::string date;          // "2027-03-28", the local date
    std::string zone;          // the zone's abbreviation, as the clock panel names it
    long zone_offset_seconds;  // local time - UTC
    const RiseSetTable& sun;
    const MoonData& moon;
};

// How an event that does not happen is written: as words in its own time
// cell (the text table), or as an empty time and a *_state column with the
// words (CSV, TSV, JSON).
enum class MissingEvents { words_in_place, state_columns };

std::vector<Column> sun_columns(MissingEvents missing);
std::vector<TableCell> sun_day_cells(const SunDay& day, MissingEvents missing);

// The decimal hours of an "HH:MM.m" clock text; the text must be one.
double hours_of_clock_text(std::string_view text);

}  // namespace korvalis
