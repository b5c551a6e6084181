#include "core/command_tail.h"
#include "support/case_name.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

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
        TailCase{{"/X"}, 1, false, "/X/", "/X"}),
    [](const auto& tested) {
        // "/" and "-" begin the options, so they are spelled.
        std::string name = tested.param.arguments.empty() ? "Nothing" : "";
        for (const std::string& argument : tested.param.arguments) {
            const char* sign = argument[0] == '/' ? "Slash" : argument[0] == '-' ? "Dash" : "";
            name += (name.empty() ? "" : "_") + (sign + testing::case_name(argument));
        }
        return name;
    });

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

struct CheckCase {
    std::vector<std::string> arguments;
    CommandRequest request;
    std::string message;
};

// What the command line asks for before the screen is taken: a run, the help,
// the version, or a refusal that names what is wrong.
TEST(CommandLineCheck, RefusesUnknownOptionsAndDirectoriesThatAreNotThere) {
    const std::string here = std::filesystem::temp_directory_path().string();
    const std::string plain = here + "/korvalis-check-plain-" + std::to_string(::getpid());
    std::ofstream(plain) << "x";
    const CheckCase cases[] = {
        {{}, CommandRequest::run, ""},
        {{here, "/g"}, CommandRequest::run, ""},
        {{"/M", "-r"}, CommandRequest::run, ""},
        {{"/tmp"}, CommandRequest::run, ""},  // a short path that is a directory is one
        {{"--help", "--bogus"}, CommandRequest::help, ""},
        {{"-h"}, CommandRequest::help, ""},
        {{"--version"}, CommandRequest::version, ""},
        {{"--bogus"}, CommandRequest::refuse, "unknown option '--bogus'"},
        {{"-x"}, CommandRequest::refuse, "unknown option '-x'"},
        {{"/X"}, CommandRequest::refuse, "unknown option '/X'"},
        {{"/?"}, CommandRequest::refuse, "unknown option '/?'"},
        {{"/no/such/folder"}, CommandRequest::refuse, "no directory '/no/such/folder'"},
        {{plain}, CommandRequest::refuse, "'" + plain + "' is not a directory"},
        {{here, here}, CommandRequest::refuse, "more than one directory given ('" + here + "')"},
    };
    for (const CheckCase& c : cases) {
        const CommandCheck check = check_command_line(c.arguments);
        std::string shown;
        for (const auto& argument : c.arguments) shown += " " + argument;
        EXPECT_EQ(check.request, c.request) << shown;
        EXPECT_EQ(check.message, c.message) << shown;
    }
    std::filesystem::remove(plain);
}

}  // namespace
}  // namespace korvalis
