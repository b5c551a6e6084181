// Every text the two programs show, read from their sources and the help
// screens, speaks of this program on Linux: no DOS, no DOS printer device, no
// drive letters, and no upper-case EXIT that a Linux shell would not know.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace korvalis {
namespace {

namespace fs = std::filesystem;

const fs::path source_root = KORVALIS_SOURCE_DIR;

// The daylight question of the options screen is the time-zone code's to
// reword; it is the one text allowed to name DOS for now.
const std::set<std::string> daylight_question = {
    "NOTE:  For DOS 3.3 and higher, the",
    "DAYLIGHT FLAG. Do you wish the DOS",
};

const std::regex dos_words(R"(\bDOS\b|\bPRN\b|\bLPT[0-9]?\b|drive/dir|COMMAND\.COM|\bEXIT to return|Enter EXIT\b)");

struct Text {
    std::string where, text;
};

// The string literals of one C++ source, line by line; comments are left out.
std::vector<Text> literals_of(const fs::path& file) {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<Text> found;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto comment = line.find("//");
        const std::string code = line.substr(0, comment == std::string::npos ? line.size() : comment);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it)
            found.push_back({file.filename().string() + ":" + std::to_string(number), (*it)[1].str()});
    }
    return found;
}

std::vector<Text> shown_texts() {
    std::vector<Text> texts;
    for (const auto& entry : fs::recursive_directory_iterator(source_root / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        for (Text& text : literals_of(entry.path())) texts.push_back(std::move(text));
    }
    std::ifstream help(source_root / "src/help/help_screens.txt");
    std::string line;
    for (int number = 1; std::getline(help, line); ++number)
        if (!line.starts_with("#")) texts.push_back({"help_screens.txt:" + std::to_string(number), line});
    return texts;
}

TEST(ShownTexts, TheSourcesAndHelpScreensAreRead) {
    const std::vector<Text> texts = shown_texts();
    // A wrong source path would make the test below pass on nothing.
    ASSERT_GT(texts.size(), 2000u);
    const auto shows = [&](const std::string& wanted) {
        for (const Text& text : texts)
            if (text.text == wanted) return true;
        return false;
    };
    EXPECT_TRUE(shows("F1 = DAYLIGHT FLAG:     "));
    EXPECT_TRUE(shows("Press F1 in KORVALIS to open this help;"));
}

TEST(ShownTexts, NoneSpeaksOfDos) {
    for (const Text& text : shown_texts()) {
        if (daylight_question.contains(text.text)) continue;
        EXPECT_FALSE(std::regex_search(text.text, dos_words)) << text.where << ": \"" << text.text << "\"";
    }
}

}  // namespace
}  // namespace korvalis
