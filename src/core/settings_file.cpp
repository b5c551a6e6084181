#include "core/settings_file.h"

#include <optional>

#include "console/caution_box.h"
#include "core/app.h"
#include "core/settings_state.h"
#include "platform/failure.h"

namespace korvalis {

std::string old_settings_copy_name(const std::string& settings_file) { return settings_file + ".OLD"; }

void resolve_read_only_files(ProgramState& state) {
    const FilePlaces& places = state.file_places;
    state.star_catalog_file = resolve_file_path(places, state.star_catalog_file, FileUse::read_only);
    state.minor_planet_file = resolve_file_path(places, state.minor_planet_file, FileUse::read_only);
    state.city_file = resolve_file_path(places, state.city_file, FileUse::read_only);
}

namespace {

// Reads the file into the program; the outcome says whether it was old or damaged.
std::optional<SettingsOutcome> apply_settings_file(ProgramState& state, FileReading& reading) {
    // Without a home folder there is no settings file (not one that happens
    // to lie in the current directory).
    if (!has_program_directory(state.file_places)) return std::nullopt;
    reading = read_file_at(state.settings_file, settings_read_limit);
    if (reading.status != FileReading::Status::read) return std::nullopt;
    const ParsedSettings parsed = parse_settings(reading.contents, settings_of(state), settings_read_limit);
    apply_settings(parsed, state);
    resolve_read_only_files(state);
    return parsed.outcome;
}

}  // namespace

std::string read_settings_leaving_file(ProgramState& state) {
    FileReading reading;
    apply_settings_file(state, reading);
    // Set whatever the outcome, even for a missing file, so that write_settings does not create
    // one.
    state.settings_left_alone = true;
    return reading.status == FileReading::Status::unreadable ? reading.reason : std::string{};
}

void read_settings(App& app) {
    ProgramState& state = app.state();
    FileReading reading;
    const std::optional<SettingsOutcome> outcome = apply_settings_file(state, reading);
    if (reading.status == FileReading::Status::missing) return;
    if (reading.status == FileReading::Status::unreadable) {
        // Writing the defaults over it at the end would lose the user's settings.
        state.settings_left_alone = true;
        const std::string notice = "KORVALIS.INI: " + reading.reason + " - defaults used, file left as it is";
        Screen& screen = app.screen();
        screen.set_colours(colour::light_red, colour::black);
        screen.move_cursor(25, 1);
        screen.print(notice.substr(0, 79));
        app.add_farewell_line(state.settings_file + ": " + reading.reason + "; the settings of this run were not saved.");
        return;
    }
    if (outcome != SettingsOutcome::old_version && outcome != SettingsOutcome::damaged) return;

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
    if (state.settings_left_alone) return;
    StoredSettings settings = settings_of(state);
    settings.saved_utc = state.instant.ut_date_text + " " + state.instant.ut_time_text;
    const FilePlaces& places = state.file_places;
    settings.star_catalog_file = stored_file_name(places, settings.star_catalog_file);
    settings.minor_planet_file = stored_file_name(places, settings.minor_planet_file);
    settings.city_file = stored_file_name(places, settings.city_file);
    try {
        if (!has_program_directory(places))
            throw Failure(failure::path_not_found, no_home_folder_reason);
        if (!make_program_directory(places)) throw_errno_failure("cannot make " + places.program_directory);
        write_file_replacing(state.settings_file, format_settings(settings), write_step);
        if (state.old_settings_deleted)
            app.add_farewell_line("(The old file was kept as " + old_settings_copy_name("KORVALIS.INI") + ".)");
    } catch (const Failure& failure) {
        Screen& screen = app.screen();
        screen.set_colours(colour::light_red + colour::blink, colour::black);
        screen.print("Error writing KORVALIS.INI");
        screen.bell();
        // Where and why, after the screen is handed back; the previous file is as it was.
        app.add_farewell_line(std::string("Error writing KORVALIS.INI: ") + failure.what() +
                              "; the settings of this run were not saved.");
        state.settings_save_failed = true;
    }
}

}  // namespace korvalis
