#pragma once
// A Terminal for tests: keys come from a script the test fills, every present
// is recorded, and reading past the end of a script that is marked final
// throws, so a test can never hang waiting for a key.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/terminal.h"

namespace korvalis {

struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the key script ran dry") {}
};

class ScriptedTerminal : public Terminal {
public:
    void present(const Screen& screen) override;
    Key read_key() override;
    void bell() override { ++bells_; }
    void suspend() override { ++suspends_; }
    void resume() override { ++resumes_; }
    TerminalSize size() override { return size_; }
    bool shows_braille() const override { return braille_; }
    void present_grid(const CellGrid& grid) override;

    // The window size the program sees from now on, and whether it shows braille.
    void set_size(TerminalSize size) { size_ = size; }
    void set_braille(bool shown) { braille_ = shown; }
    int grid_presents() const { return grid_presents_; }
    // The last full-screen grid shown (empty before the first).
    const CellGrid& last_grid() const { return last_grid_; }

    void push(Key key) { keys_.push_back(key); }
    void push_char(int c) { push(Key::character(c)); }
    void push_scan(int scan) { push(Key::extended(scan)); }
    void push_text(const std::string& text);  // one character key per byte
    // An empty poll: read_key returns nothing once, so time can pass in between.
    void push_idle(int polls = 1);
    // After the script is used up, read_key throws ScriptExhausted.
    void end_script() { final_ = true; }
    // Called on every read with no scripted key; it may push keys itself.
    void on_idle_read(std::function<void()> hook) { idle_hook_ = std::move(hook); }

    int bells() const { return bells_; }
    int presents() const { return presents_; }
    int suspends() const { return suspends_; }
    int resumes() const { return resumes_; }
    const Screen& last_frame() const { return last_frame_; }
    std::size_t keys_left() const { return keys_.size(); }

private:
    std::deque<Key> keys_;
    bool final_ = false;
    std::function<void()> idle_hook_;
    int bells_ = 0, presents_ = 0, suspends_ = 0, resumes_ = 0;
    int empty_reads_ = 0;
    int grid_presents_ = 0;
    Screen last_frame_;
    CellGrid last_grid_{0, 0};
    TerminalSize size_;
    bool braille_ = true;
};

}  // namespace korvalis
