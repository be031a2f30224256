#pragma once

#include <iosfwd>

#include "playtest/Player.h"

namespace merrow {

// Plays one command a line; README.md lists them. A failure names its line.
void PlayScript(Player& player, std::istream& script, std::ostream& out);

}  // namespace merrow
