// F2: ephemerides of the Target to the screen, the printer or a file.
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "console/cp437.h"
#include "console/colours.h"
#include "console/caution_box.h"
#include "console/frames.h"
#include "console/output_channel.h"
#include "core/app.h"
#include "core/ephemeris_steps.h"
#include "output/ephemeris_columns.h"
#include "core/failure_trap.h"
#include "core/screen_calls.h"
#include "bodies/body_target.h"
#include "stars/ephemeris_lines.h"
#include "stars/ephemeris_output.h"
#include "stars/ephemeris_place.h"
#include "stars/ephemeris_settings.h"
#include "timekeeping/line_editor.h"

namespace korvalis {

namespace {

// Asks for the parameters of an ephemeris and writes it step by step to the screen, the printer or
// a file. The dialog leaves its answers in the program state, and the generation reads them from
// there, so the dialog runs first. Paged tables go through EphemerisWriter, which lets screen
// output pass directly and gathers the rest in a buffer; a CSV file takes a separate path without
// pages. The writing runs inside a failure trap, and a failure noted there is reported after the
// trap returns.
constexpr int screen_page_lines = 20;
// Both page lengths count table rows only; the title, epoch and column lines come on top of them.
constexpr int paper_page_lines = 55;
constexpr int entry_width = 12;
constexpr char form_feed[] = "\f";
constexpr const char* no_printer_command = "no lp command: install CUPS's client or print to a file";
// The code the failure trap turns negative when the device or the file fails.
constexpr int ephemeris_expected_failure = 68;

void print_at(Screen& screen, int row, int column, std::string_view utf8) {
    screen.move_cursor(row, column);
    screen.print(utf8);
}

// The entries are read in bright white at the cursor; an entry refused and
// asked again is blanked by the first key of the next one.
std::string read_entry_line(Console& console, int clear_width = entry_width) {
    console.screen().set_colours(colour::bright_white, colour::magenta);
    return edit_line(console, clear_width);
}

void prompt(Screen& screen, int row, std::string_view text) {
    screen.set_colours(colour::yellow, colour::magenta);
    print_at(screen, row, 3, text);
}

void blank_help_rows(Screen& screen) {
    screen.set_colours(colour::bright_white, colour::magenta);
    for (int row = 10; row <= 15; ++row) {
        screen.move_cursor(row, 3);
        screen.print_spaces(46);
    }
}

void texts(Screen& screen, int first_row, int column, std::initializer_list<std::string_view> lines) {
    screen.set_colours(colour::bright_white, colour::magenta);
    int row = first_row;
    for (const std::string_view line : lines) print_at(screen, row++, column, line);
}

// Discards the keys already pressed, then waits with the prompt on the last row.
void wait_to_continue(Console& console) {
    // Without this, a key struck while the page was being computed would dismiss the prompt before
    // the page could be read.
    while (!console.poll_key().none()) {}
    Screen& screen = console.screen();
    screen.set_colours(colour::yellow + colour::blink, colour::blue);
    print_at(screen, 25, 1, "Press any key to continue ...");
    console.wait_key();
}

// One ephemeris on its way to its device.
class EphemerisWriter {
public:
    EphemerisWriter(App& app, EphemerisDevice device) : app_(app), device_(device), channel_(app.screen()) {
        // Done in the body because pending_ is declared after channel_ and does not yet exist when
        // channel_ is initialised. From here on the channel writes into pending_, so the writer
        // must stay where it was built.
        if (device_ != EphemerisDevice::screen) channel_.divert_to(pending_);
    }

    // For a file this must come before the first row: finish() tells a file from a print job only
    // by file_ being set, and the blocks are handed over on the same test.
    void open_file(const std::string& path) { file_ = std::make_unique<EphemerisFile>(path); }
    int page_lines() const { return device_ == EphemerisDevice::screen ? screen_page_lines : paper_page_lines; }

    void header(EphemerisHeader header) {
        Screen& screen = app_.screen();
        const bool on_screen = device_ == EphemerisDevice::screen;
        // The header is taken by value, so this change does not reach the caller.
        header.blank_after_title = !on_screen;
        if (on_screen) {
            screen.set_colours(colour::yellow, colour::blue);
            screen.clear();
            screen.set_colours(colour::light_green, colour::blue);
        }
        write_ephemeris_title(channel_, header);
        if (on_screen) screen.set_colours(colour::yellow, colour::blue);
        write_ephemeris_epoch_line(channel_, header);
        write_ephemeris_column_line(channel_);
        // The rows set no colour of their own and are written in the one left here.
        if (on_screen) screen.set_colours(colour::bright_white, colour::blue);
    }

    void row(const EphemerisRow& row, int format_option, CalendarRule rule) {
        rows_.write(channel_, row, format_option, rule);
        hand_over();
    }

    void page_break() {
        if (device_ == EphemerisDevice::screen) wait_to_continue(app_.console());
        else channel_.write(form_feed);
    }

    // The end: a form feed and the job or the file complete, or the last wait.
    void finish() {
        if (device_ == EphemerisDevice::screen) {
            wait_to_continue(app_.console());
            return;
        }
        // The form feed has to go out while the channel is still diverted; after the next line it
        // would land on the screen instead of in the buffer.
        channel_.write(form_feed);
        channel_.write_to_screen();
        if (file_) {
            // Writes what is left since the last full block, which may be less than a block.
            file_->append(pending_);
            pending_.clear();
            file_->close();
        } else {
            // The printer gets the whole table as a single job, with its line ends and character
            // set converted at this point.
            app_.platform().printer.print(utf8_text_from_cp437(with_crlf_line_ends(pending_)));
        }
    }

private:
    void hand_over() {
        // Tested after a row has been added, so a block may run over the limit by part of a row. A
        // print job is never split here and stays in memory until finish().
        if (file_ && pending_.size() >= ephemeris_block_bytes) {
            file_->append(pending_);
            pending_.clear();
        }
    }

    App& app_;
    EphemerisDevice device_;
    OutputChannel channel_;
    EphemerisRowWriter rows_;
    std::string pending_;
    std::unique_ptr<EphemerisFile> file_;
};

EphemerisHeader header_of(const ProgramState& state) {
    EphemerisHeader header;
    header.target_name = state.targets.target.name;
    header.equinox_choice = state.ephemeris_equinox;
    header.table_epoch_jd = state.targets.epoch_jd;
    header.table_epoch_prefix = state.targets.epoch_prefix;
    header.instant_jd = state.instant.jd;
    return header;
}

void write_table(App& app, EphemerisWriter& writer) {
    ProgramState& state = app.state();
    const CalendarRule rule = calendar_rule_from_flag(state.calendar_flag);
    int page_line = 0;
    for_each_ephemeris_step(app, false, [&](int k, const EphemerisStep& step) {
        // The header waits for the first step, so it is built from the state as it stands once
        // that step has been made.
        if (k == 0) writer.header(header_of(state));
        writer.row(step.row, state.format_option, rule);
        // Leaving before the page count keeps a table that ends on a full page from getting an
        // empty one after it. On the screen, 20 intervals give one page closed by finish(); 21
        // give a break after row 20 and a second page with one row.
        if (k + 1 == state.ephemeris_count) return;
        if (++page_line == writer.page_lines()) {
            page_line = 0;
            writer.page_break();
            writer.header(header_of(state));
        }
    });
    writer.finish();
}

// The CSV file: one header row, then a row a step with the one-shot
// command's columns, UTF-8 with LF line ends and no page breaks.
void write_csv_file(App& app) {
    ProgramState& state = app.state();
    EphemerisFile file(state.ephemeris_file, EphemerisFileForm::csv);
    std::ostringstream block;
    const std::unique_ptr<TableWriter> table = make_table_writer(OutputFormat::csv, block);
    table->begin(ephemeris_columns(epoch_column_label(state.targets.epoch_jd, state.targets.epoch_prefix)));
    EphemerisCells cells;
    auto hand_over = [&] {
        file.append(block.view());
        // Emptying the stream also returns its write position to the start, so the size test below
        // measures the present block only.
        block.str({});
    };
    for_each_ephemeris_step(app, true, [&](int, const EphemerisStep& step) {
        table->row(cells.of(step));
        if (static_cast<std::size_t>(block.tellp()) >= ephemeris_block_bytes) hand_over();
    });
    table->end();
    // Writes the last rows, which did not fill a block, and whatever end() added; it must come
    // before the file is closed.
    hand_over();
    file.close();
}

}  // namespace

void ephemeris_dialog(App& app) {
    ProgramState& state = app.state();
    Console& console = app.console();
    Screen& screen = app.screen();
    show_status(screen, status_blank);
    draw_window(screen, colour::magenta, " SET TARGET EPHEMERIS PARAMETERS ");
    texts(screen, 4, 3,
          {"The ephemeris will begin at the current UTC", "TIME and DATE. Press RETURN to use the default",
           "values shown [...]."});
    state.ephemeris_start_jd = state.instant.utc_jd;
    screen.show_cursor();

    texts(screen, 10, 3, {"Enter the desired equinox by selecting:"});
    texts(screen, 11, 5, {"1  Equator and Equinox of Date", "2  Current Standard Epoch"});
    prompt(screen, 7, "Enter ephemeris EPOCH [1]:      ");
    state.ephemeris_equinox = ephemeris_equinox_from_entry(upper_case_entry(read_entry_line(console)));

    // The questions share these rows for their help, so the old text is wiped before a new one
    // that may be shorter.
    blank_help_rows(screen);
    texts(screen, 10, 3, {"Enter the ephemeris step interval in DAYS, or:"});
    texts(screen, 11, 5, {"Add 'Y' for 365-day YEARS", "Add 'H' for HOURS", "Add 'M' for MINUTES"});
    prompt(screen, 8, "Enter INTERVAL [1 day]:         ");
    state.ephemeris_interval_days = ephemeris_interval_from_entry(read_entry_line(console));

    blank_help_rows(screen);
    std::optional<int> count;
    // Only this entry is asked again when it is refused; the equinox and the interval are taken
    // from whatever their parsers return.
    while (!count) {
        prompt(screen, 9, "Enter NUMBER of intervals [10]: ");
        count = ephemeris_count_from_entry(read_entry_line(console));
    }
    state.ephemeris_count = *count;

    blank_help_rows(screen);
    texts(screen, 12, 5,
          {"Press 'S' or RETURN for SCREEN", "Press 'P' for PRINTER (lp)", "Press 'F' for disk FILE"});
    prompt(screen, 10, "Enter OUTPUT device [S]:        ");
    // A single key answers here, without RETURN, unlike the line entries above.
    const EphemerisDevice device = ephemeris_device_from_key(console.wait_key().upper());
    state.ephemeris_device = static_cast<int>(device);
    if (device == EphemerisDevice::printer) {
        screen.set_colours(colour::bright_white, colour::magenta);
        screen.print("PRINTER");
    } else if (device == EphemerisDevice::file) {
        blank_help_rows(screen);
        prompt(screen, 10, "Enter FILENAME [KORVALIS.EPH]:  ");
        texts(screen, 13, 5, {"A name ending in .csv gives a CSV file"});
        screen.set_colours(colour::bright_white, colour::magenta);
        // The help text has moved the cursor away. The prompt is 32 characters long from column 3,
        // so the entry begins at column 35.
        screen.move_cursor(10, 35);
        const std::string name = read_entry_line(console);
        // An empty entry selects the default file, whose path is derived from the program's own.
        state.ephemeris_file = name.empty() ? ephemeris_default_file(state.program_path) : name;
    }
    screen.hide_cursor();
}

void generate_ephemeris(App& app) {
    ProgramState& state = app.state();
    ephemeris_dialog(app);
    const auto device = static_cast<EphemerisDevice>(state.ephemeris_device);
    const bool to_printer = device == EphemerisDevice::printer;
    // Said before the table is made, not after the whole job was computed.
    if (to_printer && !app.platform().printer.available()) {
        show_notice(app.console(), no_printer_command);
        return;
    }
    // Cleared for each run, or a failure of an earlier ephemeris would be reported again below.
    state.ephemeris_failure = 0;
    state.expected_failure = ephemeris_expected_failure;
    run_trapped_step(state, [&] {
        try {
            auto say_printing = [&app] {
                show_status(app.screen(), status_printing);
                // Puts the message on the display now, before the long work of computing the table
                // begins.
                app.console().present();
            };
            // The device is tested as well as the name, because ephemeris_file may still hold a
            // CSV name from an earlier run when the output now goes to the screen or printer.
            if (device == EphemerisDevice::file && is_csv_file_name(state.ephemeris_file)) {
                say_printing();
                write_csv_file(app);
                return;
            }
            EphemerisWriter writer(app, device);
            if (device == EphemerisDevice::file) writer.open_file(state.ephemeris_file);
            if (device != EphemerisDevice::screen) say_printing();
            write_table(app, writer);
        } catch (const Failure& failure) {
            // Notes the category for the report below and throws again, so that the trap handles
            // the failure as well.
            state.ephemeris_failure = failure.category();
            throw;
        }
    });
    state.expected_failure = 0;
    // A missing printer gets its own notice; the same category from a file, like other failures,
    // goes to the general failure box.
    if (to_printer && state.ephemeris_failure == failure::device_unavailable)
        show_notice(app.console(), no_printer_command);
    else if (state.ephemeris_failure != 0)
        show_failure_box(app.console(), state.ephemeris_failure);
}

}  // namespace korvalis
