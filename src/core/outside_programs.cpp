/*
 * Turns a year, a stamp and a site into what an ICE or FA run needs, and words the messages for
 * programs that are not found. The year rule and the stamp come first, since the plan takes both
 * ready-made in its request and checks only the year. The plan is returned as data: nothing here
 * writes the defaults file or starts a program. No state is kept between calls.
 */
#include "core/outside_programs.h"

#include <filesystem>
#include <system_error>

#include "console/text_forms.h"

namespace korvalis {

int ice_fa_year(int ice_fa_flag, int utc_year, int local_day, int local_month, int local_year) {
    if (ice_fa_flag != fa_selected) return utc_year;
    if (local_year == 1987 && local_month == 12 && local_day >= 15) return 1988;
    if (local_year == 2000 && local_month == 1 && local_day <= 15) return 1999;
    return utc_year;
}

std::string ice_fa_stamp(std::string_view date_text, std::string_view time_text) {
    // Only the lengths are checked; the separators are skipped by position. 22-12-2026 and
    // 07:12:00 give 261222.071200, and a text that is too short gives an empty stamp.
    if (date_text.size() < 10 || time_text.size() < 8) return {};
    std::string stamp;
    stamp += date_text.substr(8, 2);
    stamp += date_text.substr(3, 2);
    stamp += date_text.substr(0, 2);
    stamp += '.';
    stamp += time_text.substr(0, 2);
    stamp += time_text.substr(3, 2);
    stamp += time_text.substr(6, 2);
    return stamp;
}

namespace {

// A relative directory ("./" when the program was started with ".") is
// shown as the absolute one it stands for, which tells the user more.
std::string shown_directory(const std::string& directory) {
    std::error_code failed;
    // The error_code form reports failure without throwing, so the message can still show the
    // directory as given.
    const std::filesystem::path absolute = std::filesystem::absolute(directory, failed);
    return failed ? directory : absolute.lexically_normal().string();
}

}  // namespace

std::string missing_program_text(const std::string& name, const std::string& directory) {
    return name + " not found in " + (directory.empty() ? std::string("PATH") : shown_directory(directory));
}

std::string missing_here_or_on_path_text(const std::string& command, const std::string& directory) {
    return directory.empty() ? missing_program_text(command, directory)
                             : command + " not found in " + shown_directory(directory) + " or in PATH";
}

std::string path_in_directory(const std::string& directory, const std::string& name) {
    // This test must precede back(), which is undefined on an empty string.
    if (directory.empty()) return name;
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

IceFaPlan plan_ice_fa(const IceFaRequest& request) {
    IceFaPlan plan;
    std::string starting;
    if (request.ice_fa_flag == fa_selected) {
        plan.failure_caution = 51;
        // A refused year returns with the command and the defaults file still empty, so
        // refusal_caution must be tested before either is used.
        if (request.year < 1988 || request.year > 1999) {
            plan.refusal_caution = 53;
            return plan;
        }
        // The range check keeps the difference within 88 to 99, so 1988 gives FA88.
        plan.command = "FA" + two_digits(request.year - 1900);
        plan.defaults_file = path_in_directory(request.ice_fa_path, "FA.DFT");
        starting = "Starting Date =    " + request.stamp;
    } else {
        plan.failure_caution = 52;
        if (request.year < 1800 || request.year > 2049) {
            plan.refusal_caution = 54;
            return plan;
        }
        const char* century = request.year < 1900 ? "18" : request.year < 2000 ? "19" : "20";
        plan.command = "ICE";
        plan.defaults_file = path_in_directory(request.ice_fa_path, "ICE.DFT");
        // Two fewer spaces than FA's line make room for the century, so both stamps start in the
        // same column.
        starting = "Starting Date =  " + std::string(century) + request.stamp;
    }
    plan.defaults_text = starting + "\n" +
                         "Latitude      = " + format_picture("##########.######", request.latitude) + "\n" +
                         "Longitude     = " + format_picture("##########.######", request.longitude) + "\n" +
                         "Time Step     = " + format_picture("##########.####", 1.0) + "\n" +
                         "Num of Pos'ns = " + format_picture("##########.#", 1.0) + "\n" +
                         "Time Zone     = " +
                         format_picture("##########.#", static_cast<double>(request.zone_offset_seconds) / 3600.0) +
                         "\n";
    return plan;
}

}  // namespace korvalis
