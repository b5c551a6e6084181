// The terminal closed (SIGHUP) while a dialog waits for a key: the dialog
// gives way at its next poll and the run ends as ESC ends it, farewell and
// settings file included.
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "core/settings_record.h"
#include "core/signals.h"
#include "support/app_harness.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace {

using testing::AppHarness;
using testing::ScratchDirectory;

bool screen_shows(const Screen& screen, const std::string& text) {
    for (int row = 1; row <= screen_rows; ++row)
        if (screen.row_text(row, 1, screen_columns).find(text) != std::string::npos) return true;
    return false;
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct DialogCase {
    const char* name;
    Key key;
    const char* shown;  // a text of the dialog, seen before the signal
};

TEST(Hangup, InsideADialogEndsTheRunWithTheSettingsWritten) {
    const DialogCase cases[] = {
        {"F6 city search", Key::extended(scan::f6), "Enter CITY NAME to search for in CITY FILE:"},
        {"ALT-F10 options", Key::extended(scan::alt_f(10)), "SET PROGRAM OPTIONS"},
        {"P planet selection", Key::character('P'), "[ PLANET SELECTION ]"},
    };
    for (const DialogCase& dialog : cases) {
        ScratchDirectory directory;
        AppHarness h;
        bool dialog_seen = false;
        h.key_at(4.0, dialog.key);
        h.on_idle = [&] {
            if (h.elapsed() > 5.0 && !dialog_seen && screen_shows(h.terminal.last_frame(), dialog.shown)) {
                dialog_seen = true;
                h.state.local_site.name = " Hung up ";
                raise_pending_signal_for_test(SIGHUP);
            }
        };
        // The status a shell expects of a program ended by the signal.
        EXPECT_EQ(h.run({directory.str() + "/"}), 128 + SIGHUP) << dialog.name;
        EXPECT_TRUE(dialog_seen) << dialog.name << "\n" << h.terminal.last_frame().dump();
        EXPECT_EQ(pending_signal(), 0) << dialog.name;
        ASSERT_FALSE(h.app.farewell_lines().empty()) << dialog.name;
        EXPECT_EQ(h.app.farewell_lines().back(), "Thanks for using KORVALIS!") << dialog.name;
        const ParsedSettings read = parse_settings(file_text(directory.file("KORVALIS.INI")), StoredSettings{});
        EXPECT_EQ(read.outcome, SettingsOutcome::complete) << dialog.name;
        EXPECT_EQ(read.values.site_name, " Hung up ") << dialog.name;
    }
}

}  // namespace
}  // namespace korvalis
