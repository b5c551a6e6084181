// The help of the options screen and of F10+F10 read against what the
// program offers now: every daylight mode the F1 key steps through is named,
// the zone correction's being disabled under the zone's rules is said, and
// no screen tells of an offset of the computer's clock, which keeps UTC.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "core/options_rules.h"
#include "help/help_book.h"

namespace korvalis {
namespace {

std::string body_of(const std::string& id) {
    const HelpScreen* screen = builtin_help_book().find(id);
    EXPECT_NE(screen, nullptr) << id;
    std::string text;
    if (screen != nullptr)
        for (const HelpLine& line : screen->lines) text += line.text + "\n";
    return text;
}

// "OFF", "ON", "AUTO", "TZ" from the setting texts F1 shows ("[AUTO ON]").
std::set<std::string> daylight_modes_offered() {
    std::set<std::string> modes;
    DaylightSetting setting{daylight_by_hand, 0};
    for (int press = 0; press < 8; ++press) {
        const std::string text = daylight_setting_text(setting.mode, setting.flag);
        const auto blank = text.find(' ');
        modes.insert(blank == std::string::npos ? text.substr(1, text.size() - 2) : text.substr(1, blank - 1));
        setting = next_daylight_setting(setting, 1, true);
    }
    return modes;
}

bool names_word(const std::string& text, const std::string& word) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
        const bool ends = at + word.size() == text.size() || !std::isalpha(static_cast<unsigned char>(text[at + word.size()]));
        if (starts && ends) return true;
    }
    return false;
}

TEST(OptionsHelp, TheDaylightFlagsHelpNamesEveryModeF1Offers) {
    const std::set<std::string> offered = daylight_modes_offered();
    EXPECT_EQ(offered, (std::set<std::string>{"OFF", "ON", "AUTO", "TZ"}));
    const std::string help = body_of("F10.9");
    const std::string f1 = help.substr(0, help.find("F2  "));
    for (const std::string& mode : offered) EXPECT_TRUE(names_word(f1, mode)) << mode << " in:\n" << f1;
    EXPECT_NE(f1.find("ZONE CORRECTION"), std::string::npos) << "TZ disables the zone correction:\n" << f1;
}

TEST(OptionsHelp, TheUtOffsetHelpSpeaksOfAClockThatKeepsUtc) {
    const std::string help = body_of("F10.8");
    EXPECT_NE(help.find("keeps UTC"), std::string::npos) << help;
    EXPECT_NE(help.find("moves no clock"), std::string::npos) << help;
    for (const HelpScreen& screen : builtin_help_book().screens) {
        std::string text = screen.title + "\n";
        for (const HelpLine& line : screen.lines) text += line.text + "\n";
        EXPECT_EQ(text.find("your computer clock"), std::string::npos) << screen.id;
        EXPECT_EQ(text.find("to which your computer"), std::string::npos) << screen.id;
    }
}

}  // namespace
}  // namespace korvalis
