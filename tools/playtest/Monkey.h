#pragma once

#include <iosfwd>

#include "playtest/Player.h"

namespace merrow {

// Plays at random, as a small child would: taps, mostly on what is drawn, drags, wheel turns, keys and window resizes,
// all from the player's seed, so that a run repeats. When the game quits, it is started again on the same folder and
// the count goes on. Throws PlaytestFailure naming the seed and the event on anything that the player would throw
// for; a hang ends the program with the same names.
void PlayMonkey(Player& player, int events, std::ostream& out);

}  // namespace merrow
