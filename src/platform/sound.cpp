/*
 * Answers a request for a tune with the terminal bell, whatever the music string holds.
 */
#include "platform/sound.h"

#include "console/terminal.h"

namespace korvalis {

void BellSound::play(const std::string&) { terminal_.bell(); }

}  // namespace korvalis
