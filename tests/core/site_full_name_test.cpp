// The site's whole name in the settings file: a tagged line beside the
// 22-letter cp437 name of line 1, which a reader of the older lines passes
// by, and which is taken only while line 1 still holds the name it belongs to.
#include <gtest/gtest.h>

#include <string>

#include "core/program_state.h"
#include "core/settings_record.h"
#include "core/settings_state.h"
#include "location/site.h"
#include "timekeeping/sky_alarm.h"

namespace korvalis {
namespace {

// A site as F6 or --city leaves it: the short cp437 name and the whole one.
ProgramState state_at(const std::string& name, const std::string& full_name) {
    ProgramState state;
    state.local_site = Site{name, -46.63611, -23.5475, 760.0f, full_name};
    return state;
}

// What the next start makes of the file the end of a run writes.
Site site_after_restart(const ProgramState& written) {
    ProgramState next;
    apply_settings(parse_settings(format_settings(settings_of(written)), settings_of(next)), next);
    return next.local_site;
}

// The line the file gets, or "" when it has none.
std::string site_line_of(const std::string& text) {
    const auto at = text.find("\n\"SITE\",");
    if (at == std::string::npos) return {};
    return text.substr(at + 1, text.find('\n', at + 1) - at);
}

TEST(SiteFullName, TheWholeNameComesBackBesideTheShortOne) {
    struct Case { const char* what; const char* name; const char* full_name; const char* line; };
    const Case cases[] = {
        // ü is in cp437, but the name is longer than 22 letters.
        {"accented and long", " Z\x81rich, CH ", "Zürich, Canton of Zürich, CH",
         "\"SITE\",\" Z\x81rich, CH \",\"Zürich, Canton of Zürich, CH\"\n"},
        // ã is not in cp437: line 1 has "?" where the whole name has it.
        {"beyond cp437", " S?o Paulo, BR ", "São Paulo, São Paulo, BR",
         "\"SITE\",\" S?o Paulo, BR \",\"São Paulo, São Paulo, BR\"\n"},
        {"beyond the Latin letters", " ??????, RU ", "Москва, Moscow, RU",
         "\"SITE\",\" ??????, RU \",\"Москва, Moscow, RU\"\n"},
        {"quotes and commas", " HOME, XX ", "\"Home\", a \"Place\", XX",
         "\"SITE\",\" HOME, XX \",\"\"\"Home\"\", a \"\"Place\"\", XX\"\n"},
    };
    for (const Case& c : cases) {
        const ProgramState state = state_at(c.name, c.full_name);
        const std::string text = format_settings(settings_of(state));
        EXPECT_EQ(text.rfind(std::string("\"") + c.name + "\",", 0), 0u) << c.what << ": line 1 as before";
        EXPECT_EQ(site_line_of(text), c.line) << c.what;
        const Site back = site_after_restart(state);
        EXPECT_EQ(back.name, c.name) << c.what;
        EXPECT_EQ(back.full_name, c.full_name) << c.what;
        EXPECT_EQ(site_full_name(back), c.full_name) << c.what;
    }
}

TEST(SiteFullName, ANameThatSaysItAllWritesNoLine) {
    for (const char* full_name : {"", "Graz, AT", " Graz, AT "}) {
        const std::string text = format_settings(settings_of(state_at(" Graz, AT ", full_name)));
        EXPECT_EQ(site_line_of(text), "") << full_name;
        EXPECT_EQ(site_after_restart(state_at(" Graz, AT ", full_name)).full_name, "") << full_name;
    }
    // cp437's own letters need no line either: "Zürich" is line 1's byte 0x81.
    EXPECT_EQ(site_line_of(format_settings(settings_of(state_at(" Z\x81rich ", "Zürich")))), "");
}

// A file without the line (the older versions', or one whose site has no
// more to its name) reads as it always did, and the site has no whole name,
// whatever the program held before.
TEST(SiteFullName, AFileWithoutTheLineReadsAsBefore) {
    ProgramState state = state_at(" S?o Paulo, BR ", "São Paulo, São Paulo, BR");
    StoredSettings file_settings = settings_of(state_at(" Graz, AT ", ""));
    const ParsedSettings read = parse_settings(format_settings(file_settings), settings_of(state));
    EXPECT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_EQ(read.values, file_settings);
    apply_settings(read, state);
    EXPECT_EQ(state.local_site.name, " Graz, AT ");
    EXPECT_EQ(state.local_site.full_name, "");
}

// A reader of the older lines reads lines 1 to 10 by their fields, line 11
// as the zone and line 12 as a sky alarm, and nothing after them. The site
// line comes after every other, so it is never line 11; read as line 12 it
// is no alarm, and everything else reads as from the file without it.
TEST(SiteFullName, AReaderOfTheOlderLinesPassesTheLineBy) {
    StoredSettings written = settings_of(state_at(" S?o Paulo, BR ", "São Paulo, São Paulo, BR"));
    written.air.reset();
    written.site_zone = "America/Sao_Paulo";
    const std::string text = format_settings(written);
    const std::string line = site_line_of(text);
    ASSERT_FALSE(line.empty());
    std::string without = text;
    without.erase(without.find(line), line.size());
    ASSERT_EQ(without.size() + line.size(), text.size());
    EXPECT_EQ(text.substr(0, without.size()), without) << "the line comes after every other";

    EXPECT_FALSE(sky_alarm_of_settings_line(line.substr(0, line.size() - 1)));
    StoredSettings expected = written;
    expected.site_full_name.clear();
    const ParsedSettings older = parse_settings(without, StoredSettings{});
    EXPECT_EQ(older.outcome, SettingsOutcome::complete);
    EXPECT_EQ(older.values, expected);
    ParsedSettings newer = parse_settings(text, StoredSettings{});
    EXPECT_EQ(newer.values.site_full_name, "São Paulo, São Paulo, BR");
    newer.values.site_full_name.clear();
    EXPECT_EQ(newer.values, expected);

    written.sky_alarm = SkyAlarmSpec{SkyEvent::sunset, 10, true};
    written.air = StoredSettings::Air{12.5f, 1002};
    const std::string all = format_settings(written);
    EXPECT_NE(all.find("\n\"America/Sao_Paulo\",0\n\"SS+10\",1\n\"AIR\",12.5,1002\n"), std::string::npos) << all;
    EXPECT_EQ(all.substr(all.size() - line.size()), line) << all;
    EXPECT_EQ(parse_settings(all, StoredSettings{}).values, written);
}

// A file whose line 1 names another site than the one the site line stands
// beside (the site changed by a version that passes the line by, or the
// file edited by hand), or whose site line is damaged, gives no whole name.
TEST(SiteFullName, AStaleOrDamagedLineIsIgnored) {
    const std::string line_1 = "\" Graz, AT \",15.45,47.066667,0,0\n";
    const std::string rest = format_settings(StoredSettings{}).substr(format_settings(StoredSettings{}).find('\n') + 1);
    struct Case { const char* what; std::string line; const char* full_name; };
    const Case cases[] = {
        {"its own", "\"SITE\",\" Graz, AT \",\"Graz, Styria, AT\"\n", "Graz, Styria, AT"},
        {"blanks aside", "\"SITE\",\"Graz, AT\",\"Graz, Styria, AT\"\n", "Graz, Styria, AT"},
        {"another site's", "\"SITE\",\" S?o Paulo, BR \",\"São Paulo, São Paulo, BR\"\n", ""},
        {"no name beside", "\"SITE\",\"Graz, Styria, AT\"\n", ""},
        {"an empty whole name", "\"SITE\",\" Graz, AT \",\"\"\n", ""},
        {"not tagged", "\"SITES\",\" Graz, AT \",\"Graz, Styria, AT\"\n", ""},
        {"the tag unquoted", "SITE,\" Graz, AT \",\"Graz, Styria, AT\"\n", ""},
        {"broken UTF-8", "\"SITE\",\" Graz, AT \",\"Graz, St\xC3yria\"\n", ""},
        {"an overlong slash", "\"SITE\",\" Graz, AT \",\"Graz\xC0\xAF\"\n", ""},
        {"a control byte", "\"SITE\",\" Graz, AT \",\"Graz\x1b[2J\"\n", ""},
        {"no closing quote", "\"SITE\",\" Graz, AT \",\"Graz, Styria, AT\n", ""},
        {"past the text limit", "\"SITE\",\" Graz, AT \",\"" + std::string(settings_text_limit + 1, 'G') + "\"\n", ""},
    };
    for (const Case& c : cases) {
        ProgramState state = state_at(" S?o Paulo, BR ", "São Paulo, São Paulo, BR");
        const ParsedSettings read = parse_settings(line_1 + rest + c.line, settings_of(state));
        EXPECT_EQ(read.outcome, SettingsOutcome::complete) << c.what;
        EXPECT_EQ(read.values.site_full_name, c.full_name) << c.what;
        apply_settings(read, state);
        EXPECT_EQ(state.local_site.name, " Graz, AT ") << c.what;
        EXPECT_EQ(site_full_name(state.local_site), *c.full_name ? c.full_name : "Graz, AT") << c.what;
    }
    // An older file (a line of 2-10 missing) is read no further than its
    // fields: its name has no whole name.
    ProgramState state = state_at(" S?o Paulo, BR ", "São Paulo, São Paulo, BR");
    const ParsedSettings old = parse_settings(line_1 + "1,2,3\n", settings_of(state));
    EXPECT_EQ(old.outcome, SettingsOutcome::old_version);
    apply_settings(old, state);
    EXPECT_EQ(state.local_site.full_name, "");
}

}  // namespace
}  // namespace korvalis
