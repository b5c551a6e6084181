// Every text the two programs show, read from their sources and the help
// screens, speaks of this program on Linux: no DOS, no DOS printer device, no
// drive letters, and no upper-case EXIT that a Linux shell would not know.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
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

bool is_letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Whether `word` stands in `text` as a word of its own.
bool has_word(const std::string& text, const std::string& word) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool starts = at == 0 || !is_letter(text[at - 1]);
        const std::size_t end = at + word.size();
        if (starts && (end == text.size() || !is_letter(text[end]))) return true;
    }
    return false;
}

// What only a DOS text says: the system, its printer devices, drives, its
// command interpreter, and an upper-case EXIT that a Linux shell would not run.
bool speaks_of_dos(const std::string& text) {
    for (const char* word : {"DOS", "PRN", "LPT1", "COMMAND.COM", "drive/dir", "EXIT to return", "Enter EXIT"})
        if (has_word(text, word)) return true;
    return false;
}

struct Text {
    std::string where, text;
};

// The string literals of one C++ source, line by line; what follows "//"
// outside a literal is a comment and left out.
std::vector<Text> literals_of(const fs::path& file) {
    std::vector<Text> found;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (line.compare(at, 2, "//") == 0) break;
            if (line[at] == '\'' && at + 2 < line.size()) {  // a character literal such as '"'
                at += line[at + 1] == '\\' ? 3 : 2;
                continue;
            }
            if (line[at] != '"') continue;
            std::string text;
            for (++at; at < line.size() && line[at] != '"'; ++at) {
                if (line[at] == '\\' && at + 1 < line.size()) ++at;
                text += line[at];
            }
            found.push_back({file.filename().string() + ":" + std::to_string(number), text});
        }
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
        EXPECT_FALSE(speaks_of_dos(text.text)) << text.where << ": \"" << text.text << "\"";
    }
}

}  // namespace
}  // namespace korvalis
