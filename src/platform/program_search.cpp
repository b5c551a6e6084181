/*
 * Decides whether a program could be started by testing the file itself or, for a bare name, a
 * candidate in one PATH entry after another until one fits.
 */
#include "platform/program_search.h"

#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace korvalis {

namespace {

bool is_executable_file(const std::string& path) {
    struct stat status{};
    // The regular-file test is needed because a directory with search permission also passes
    // access with X_OK.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

bool program_found(const std::string& program) {
    if (program.empty()) return false;
    if (program.find('/') != std::string::npos) return is_executable_file(program);
    const char* path = std::getenv("PATH");
    // The shell's own search path when PATH is unset.
    const std::string_view directories = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = directories.find(':', start);
        const std::string_view directory =
            directories.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const std::string candidate = directory.empty() ? program : std::string(directory) + "/" + program;
        if (is_executable_file(candidate)) return true;
        if (end == std::string_view::npos) return false;
        // After a trailing colon start equals the length and substr gives an empty entry: "/bin:"
        // tries /bin, then the current directory.
        start = end + 1;
    }
}

}  // namespace korvalis
