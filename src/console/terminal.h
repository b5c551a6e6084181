#pragma once
// Where the Screen is shown and keys come from.
#include "console/cell_grid.h"
#include "console/keys.h"
#include "console/screen.h"

namespace korvalis {

struct TerminalSize {
    int rows = screen_rows;
    int columns = screen_columns;
    bool operator==(const TerminalSize&) const = default;
};

class Terminal {
public:
    virtual ~Terminal() = default;
    // Shows the Screen, writing only what changed since the last present.
    virtual void present(const Screen& screen) = 0;
    // Never waits: nothing, a character or an extended key.
    virtual Key read_key() = 0;
    virtual void bell() = 0;
    // Hands the terminal to a child program and takes it back.
    virtual void suspend() = 0;
    virtual void resume() = 0;

    // The window's size in cells as of now (a terminal that cannot tell: 80 x 25).
    virtual TerminalSize size() { return {}; }
    // Whether braille patterns show as dots (a UTF-8 terminal whose font has them).
    virtual bool shows_braille() const { return true; }
    // Shows a grid as large as the window in place of the Screen (a full-screen
    // picture); the next present of a Screen draws the whole Screen again.
    virtual void present_grid(const CellGrid&) {}
};

}  // namespace korvalis
