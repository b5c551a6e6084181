#pragma once
// A fresh directory under the system's temporary directory, removed with
// everything in it when the test ends.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace korvalis::testing {

// The whole of a file, and a file made of a text, as bytes.
inline std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
inline void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class ScratchDirectory {
public:
    ScratchDirectory()
        : path_(std::filesystem::temp_directory_path() /
                ("korvalis-scratch-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchDirectory() { std::filesystem::remove_all(path_); }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
    static inline int counter_ = 0;
};

// Moves the test into a scratch directory of its own for its lifetime, so the
// settings file a program run without a directory reads and writes there
// belongs to this test alone. The data files of the build directory are
// linked in, so the program still finds them where it would.
class IsolatedWorkingDirectory {
public:
    explicit IsolatedWorkingDirectory(const std::filesystem::path& data_directory)
        : previous_(std::filesystem::current_path()) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(data_directory, ignored)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.rfind("KORVALIS.", 0) == 0 && name.find(".INI") == std::string::npos)
                std::filesystem::create_symlink(entry.path(), scratch_.file(name), ignored);
        }
        std::filesystem::current_path(scratch_.str());
    }
    ~IsolatedWorkingDirectory() { std::filesystem::current_path(previous_); }
    IsolatedWorkingDirectory(const IsolatedWorkingDirectory&) = delete;
    IsolatedWorkingDirectory& operator=(const IsolatedWorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
    ScratchDirectory scratch_;
};

}  // namespace korvalis::testing
