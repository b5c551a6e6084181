#pragma once
// What the outside ephemeris programs ICE and FA are started with: the year
// each accepts, their command, the stamp of the starting date and the six
// lines of their defaults file; and what the screen says of an outside
// program that is missing. Pure (but for the current directory a relative
// one is shown from), so the rules are testable without running anything.
#include <string>
#include <string_view>

namespace korvalis {

inline constexpr int ice_fa_disabled = 0, ice_selected = 1, fa_selected = 2;

// The year handed to ICE or FA: the UTC year, except that FA takes the local
// dates 15-31 December 1987 as 1988 and 1-15 January 2000 as 1999, so its
// last and first days of data can still be used.
int ice_fa_year(int ice_fa_flag, int utc_year, int local_day, int local_month, int local_year);

// YYMMDD.HHMMSS of a date text DD-MM-YYYY and a time text HH:MM:SS.
std::string ice_fa_stamp(std::string_view date_text, std::string_view time_text);

struct IceFaPlan {
    int refusal_caution = 0;      // 54 (ICE) or 53 (FA) when the year is outside the program's range
    int failure_caution = 0;      // 52 (ICE) or 51 (FA) for a failing step
    std::string command;          // "ICE" or "FA88" ... "FA99"
    std::string defaults_file;    // "ICE.DFT" or "FA.DFT" in the ICE/FA path
    std::string defaults_text;    // the six lines
};

struct IceFaRequest {
    int ice_fa_flag = ice_selected;
    int year = 2000;
    std::string stamp;              // YYMMDD.HHMMSS
    double latitude = 0.0;          // degrees, south negative
    double longitude = 0.0;         // degrees, west negative
    long zone_offset_seconds = 0;
    std::string ice_fa_path;        // empty: the current directory
};

// ICE accepts 1800-2049 and gets the century in front of the stamp; FA
// accepts 1988-1999.
IceFaPlan plan_ice_fa(const IceFaRequest& request);

// What the screen says of an outside program that is not there:
// "KORVAFON not found in /home/ann/sky/" (a relative directory is shown as
// the absolute one), or "... in PATH" for a program the shell would look for
// on its search path (an empty directory).
std::string missing_program_text(const std::string& name, const std::string& directory);

// The same for a program looked for in a directory and then on PATH (ICE or
// FA in the ICE/FA path, KORVAMAN beside this program).
std::string missing_here_or_on_path_text(const std::string& command, const std::string& directory);

// What the screen says when the shell could not find the preset command's
// program (exit status 127).
inline constexpr const char* preset_command_not_found = "Preset command not found by the shell:";
inline constexpr int shell_status_not_found = 127;

// A file name inside a directory that may be empty (the current one) or end
// in "/".
std::string path_in_directory(const std::string& directory, const std::string& name);

}  // namespace korvalis
