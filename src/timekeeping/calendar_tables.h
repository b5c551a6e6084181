#pragma once
// The month table and the weekday names, as the calendar screens show them.
#include <array>
#include <string_view>

namespace korvalis {

struct MonthEntry {
    std::string_view name;
    int days;  // February as in a common year
};

inline constexpr std::array<MonthEntry, 12> month_table = {{
    {"JANUARY", 31}, {"FEBRUARY", 28}, {"MARCH", 31}, {"APRIL", 30}, {"MAY", 31}, {"JUNE", 30},
    {"JULY", 31}, {"AUGUST", 31}, {"SEPTEMBER", 30}, {"OCTOBER", 31}, {"NOVEMBER", 30}, {"DECEMBER", 31},
}};

// Nine characters each, right-aligned; 1 is Sunday.
inline constexpr std::array<std::string_view, 7> weekday_names = {
    "   Sunday", "   Monday", "  Tuesday", "Wednesday", " Thursday", "   Friday", " Saturday",
};

// Months and weekdays are numbered from 1; a number out of range gives the
// nearest valid one.
constexpr const MonthEntry& month_entry(int month) {
    return month_table[static_cast<std::size_t>(month < 1 ? 0 : month > 12 ? 11 : month - 1)];
}
constexpr std::string_view weekday_name(int weekday) {
    return weekday_names[static_cast<std::size_t>(weekday < 1 ? 0 : weekday > 7 ? 6 : weekday - 1)];
}

}  // namespace korvalis
