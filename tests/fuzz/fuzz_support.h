#pragma once
// What the fuzz targets share: a check that stops the run, and the input
// given to readers that open files by path.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace korvalis::fuzz {

inline void require(bool condition) {
    if (!condition) std::abort();
}

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The bytes as a file of this process, rewritten for every input.
inline const std::filesystem::path& file_holding(std::string_view bytes) {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("korvalis-fuzz-" + std::to_string(::getpid()) + ".bin");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    require(file != nullptr);
    if (!bytes.empty()) require(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    std::fclose(file);
    return path;
}

}  // namespace korvalis::fuzz
