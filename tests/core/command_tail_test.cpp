#include "core/command_tail.h"

#include <gtest/gtest.h>

namespace korvalis {
namespace {

struct TailCase {
    std::vector<std::string> arguments;
    int colour_option;
    bool option_given;
    std::string program_directory;
    std::string program_path;
};

void PrintTo(const TailCase& c, std::ostream* os) {
    *os << "[";
    for (const auto& argument : c.arguments) *os << " " << argument;
    *os << " ]";
}

class CommandTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(CommandTailTest, GivesColourOptionAndDirectory) {
    const TailCase& c = GetParam();
    const CommandTail tail = parse_command_tail(c.arguments);
    EXPECT_EQ(tail.colour_option, c.colour_option);
    EXPECT_EQ(tail.option_given, c.option_given);
    EXPECT_EQ(tail.program_directory, c.program_directory);
    EXPECT_EQ(tail.program_path, c.program_path);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, CommandTailTest,
    ::testing::Values(
        // An empty tail: no directory, COLOR, and the settings file may choose another.
        TailCase{{}, 1, false, "", ""},
        TailCase{{"/M"}, 0, true, "", ""},
        TailCase{{"/r"}, 2, true, "", ""},
        TailCase{{"/G"}, 3, true, "", ""},
        TailCase{{"-g"}, 3, true, "", ""},
        // A directory and an option: "/" appended, the case of the path kept.
        TailCase{{"/home/Ann/Sky", "/G"}, 3, true, "/home/Ann/Sky/", "/home/Ann/Sky"},
        TailCase{{"/g", "Data/KorvalisFiles/"}, 3, true, "Data/KorvalisFiles/", "Data/KorvalisFiles/"},
        // Of several options MONO is tried first, then RED, then GREEN.
        TailCase{{"/G", "/R"}, 2, true, "", ""},
        TailCase{{"/G", "/R", "/m"}, 0, true, "", ""},
        // Not an option: a path that only looks like one keeps its place as the directory.
        TailCase{{"/mnt"}, 1, false, "/mnt/", "/mnt"},
        TailCase{{"/X"}, 1, false, "/X/", "/X"}));

}  // namespace
}  // namespace korvalis
