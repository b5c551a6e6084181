#pragma once
// A file a benchmark writes once, in the system's temporary directory, and
// removes when the program ends.
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace korvalis::bench {

class BenchFile {
public:
    // `write` fills the file at the path it is given.
    BenchFile(const std::string& extension, const std::function<void(const std::filesystem::path&)>& write)
        : path_(std::filesystem::temp_directory_path() /
                ("korvalis-bench-" + std::to_string(::getpid()) + extension)) {
        write(path_);
    }
    ~BenchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace korvalis::bench
