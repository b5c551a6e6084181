#include "core/settings_file.h"

#include "console/caution_box.h"
#include "core/app.h"
#include "core/settings_state.h"
#include "platform/failure.h"

namespace korvalis {

std::string old_settings_copy_name(const std::string& settings_file) { return settings_file + ".OLD"; }

void read_settings(App& app) {
    ProgramState& state = app.state();
    const auto text = read_file_start(state.settings_file, settings_read_limit);
    if (!text) return;
    const ParsedSettings parsed = parse_settings(*text, settings_of(state));
    apply_settings(parsed, state);
    if (parsed.outcome != SettingsOutcome::old_version) return;

    // The copy is made before anything can end the run (a signal while the
    // caution waits writes the settings file), and the file is deleted only
    // once it is safe, so a version change never destroys a user's settings.
    const bool copied = copy_file_replacing(state.settings_file, old_settings_copy_name(state.settings_file));
    Screen& screen = app.screen();
    screen.move_cursor(25, 1);
    screen.print_spaces(60);
    show_caution(app.console(), 40);
    if (!copied || !delete_file(state.settings_file)) {
        show_caution(app.console(), 41);
        return;
    }
    state.old_settings_deleted = true;
}

void write_settings(App& app, const WriteStep& write_step) {
    ProgramState& state = app.state();
    StoredSettings settings = settings_of(state);
    settings.saved_utc = state.instant.ut_date_text + " " + state.instant.ut_time_text;
    try {
        write_file_replacing(state.settings_file, format_settings(settings), write_step);
        if (state.old_settings_deleted)
            app.add_farewell_line("(The old file was kept as " + old_settings_copy_name("KORVALIS.INI") + ".)");
    } catch (const Failure&) {
        Screen& screen = app.screen();
        screen.set_colours(colour::light_red + colour::blink, colour::black);
        screen.print("Error writing KORVALIS.INI");
        screen.bell();
        app.add_farewell_line("Error writing KORVALIS.INI");
    }
}

}  // namespace korvalis
