/*
 * Turns the help text built into the program into screens that can be looked up by id. The parser
 * goes through the text once, line by line, opening a screen at each marker and adding the title
 * and rows that follow to it. The id functions build the names used for the lookup, so they must
 * agree with the markers in the text. The built-in book is parsed on first use and kept for later
 * calls.
 */
#include "help/help_book.h"

namespace korvalis {
namespace {

constexpr std::string_view embedded_help_text =
#include "help/help_screens.inc"
    ;

constexpr std::string_view title_prefix = "title:";
constexpr std::string_view hint_arrow = "►";
constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

std::string_view without_line_end(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line;
}

void drop_trailing_empty_rows(HelpScreen& screen) {
    while (!screen.lines.empty() && screen.lines.back().text.empty()) screen.lines.pop_back();
}

}  // namespace

const HelpScreen* HelpBook::find(std::string_view id) const {
    for (const auto& screen : screens)
        if (screen.id == id) return &screen;
    return nullptr;
}

std::string help_screen_id(int function_key) {
    return function_key == 10 ? help_chain_id(1) : "F" + std::to_string(function_key);
}

std::string help_chain_id(int position) { return "F10." + std::to_string(position); }

HelpBook parse_help_book(std::string_view text) {
    HelpBook book;
    if (text.starts_with(utf8_byte_order_mark)) text.remove_prefix(utf8_byte_order_mark.size());
    HelpScreen* screen = nullptr;
    bool in_hint = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = without_line_end(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        // Skipped before the hint test, so a comment between two hint rows does not end the hint.
        if (line.starts_with('#')) continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            if (screen) drop_trailing_empty_rows(*screen);
            book.screens.push_back(HelpScreen{std::string(line.substr(1, line.size() - 2)), {}, {}});
            // Taken afresh after each push_back, which may move the screens and leave the old
            // pointer dangling.
            screen = &book.screens.back();
            in_hint = false;
            continue;
        }
        if (!screen) continue;
        // Only the first line after a marker can be the title; after an empty line, which counts
        // as a row, the same text is an ordinary row.
        if (screen->lines.empty() && screen->title.empty() && line.starts_with(title_prefix)) {
            line.remove_prefix(title_prefix.size());
            if (line.starts_with(' ')) line.remove_prefix(1);
            screen->title = std::string(line);
            continue;
        }
        if (line.starts_with(hint_arrow))
            in_hint = true;
        else if (!(in_hint && line.starts_with(' ')))
            in_hint = false;
        screen->lines.push_back(HelpLine{std::string(line), in_hint});
    }
    if (screen) drop_trailing_empty_rows(*screen);
    return book;
}

std::string_view builtin_help_text() { return embedded_help_text; }

const HelpBook& builtin_help_book() {
    static const HelpBook book = parse_help_book(embedded_help_text);
    return book;
}

}  // namespace korvalis
