#pragma once

#include <cstdint>
#include <string>

#include "framework/data/Location.h"
#include "park/util/Merrow.h"

namespace merrow {

class Player;

// What the bot did, for whoever wonders why the figures went as they did.
void Note(const std::string& what, const String& name = u"");
// Whether the park can pay `cost` and still keep back its wages and upkeep, so that it can open tomorrow.
bool CanSpend(int64_t cost);

// The bot's morning on the park: it ranks up when the association allows, unlocks and researches with the points that
// it has, builds what it can afford near the gate, orders transport, clears land and advertises for cast, all through
// the game's own rules and at their prices, as the screens that call them would. What they show, the player settles.
class Errands {
 public:
  explicit Errands(Player& player) : player_(player) {}

  void Run();

 private:
  Player& player_;
  HashSet<Location> promisedLand_;  // Wild cells that a worker has been sent to.
};

}  // namespace merrow
