// The folders below the one-shot commands never include their headers, so
// the screens and the files they write do not depend on the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each `#include "FOLDER/..."` of a source file in `folder` naming one of `forbidden`.
std::vector<std::string> forbidden_includes(const std::string& folder, const std::vector<std::string>& forbidden) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(fs::path(KORVALIS_SOURCE_DIR) / "src" / folder)) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (!line.starts_with("#include \"")) continue;
            for (const std::string& upper : forbidden)
                if (line.starts_with("#include \"" + upper + "/"))
                    found.push_back(entry.path().filename().string() + ": " + line);
        }
    }
    return found;
}

TEST(Layering, CoreIncludesNoHeaderOfTheCommands) {
    EXPECT_EQ(forbidden_includes("core", {"commands"}), std::vector<std::string>{});
}

TEST(Layering, OutputIncludesNeitherCoreNorTheCommands) {
    EXPECT_EQ(forbidden_includes("output", {"core", "commands"}), std::vector<std::string>{});
}

}  // namespace
