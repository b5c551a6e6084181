#pragma once
// Where the Screen is shown and keys come from.
#include "console/keys.h"
#include "console/screen.h"

namespace korvalis {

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
};

}  // namespace korvalis
