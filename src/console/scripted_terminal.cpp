#include "console/scripted_terminal.h"

namespace korvalis {

namespace {
// Marks an empty poll in the key queue.
constexpr Key idle_marker{Key::Kind::none, -1};
// A script that is not final still gives up after this many empty reads in a
// row, so a test that forgot end_script fails instead of hanging.
constexpr int empty_read_limit = 10'000'000;
}  // namespace

void ScriptedTerminal::present(const Screen& screen) {
    ++presents_;
    last_frame_ = screen;
}

void ScriptedTerminal::present_grid(const CellGrid& grid) {
    ++grid_presents_;
    last_grid_ = grid;
}

void ScriptedTerminal::push_text(const std::string& text) {
    for (unsigned char c : text) push_char(c);
}

void ScriptedTerminal::push_idle(int polls) {
    for (int i = 0; i < polls; ++i) keys_.push_back(idle_marker);
}

Key ScriptedTerminal::read_key() {
    if (keys_.empty() && idle_hook_) idle_hook_();
    if (keys_.empty()) {
        if (final_ || ++empty_reads_ > empty_read_limit) throw ScriptExhausted();
        return {};
    }
    empty_reads_ = 0;
    Key key = keys_.front();
    keys_.pop_front();
    if (key == idle_marker) return {};
    return key;
}

}  // namespace korvalis
