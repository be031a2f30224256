#pragma once

#include <iosfwd>

#include "framework/data/Location.h"
#include "playtest/Player.h"

namespace merrow {

// A sensible player who runs the park for days on end. Each morning it ranks up when the association allows, unlocks
// and researches with the points that it has, builds what it can afford near the gate, clears land and hires, all
// through the game's own rules and at its prices. Then the day passes; whatever screen opens is answered.
//
// It writes one line of figures a day, in CSV, headed by `kCsvHeader`.
class Bot {
 public:
  static constexpr const char* kCsvHeader =
      "day,year,season,money,money_low,visitors_peak,visitors_total,popularity,rank,visitor_cap";

  // `csv` may be null.
  Bot(Player& player, std::ostream* csv);
  ~Bot();
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  void Play(int days);

 private:
  struct DayFigures {
    int64_t moneyLow = INT64_MAX;
    int visitorsPeak = 0;
  };

  bool Answer(int attempt);
  bool ContractCrew();
  void TakeTurn();
  void PassDay();
  // The park screen's own step, without painting. False when a screen has come up.
  bool StepPark();
  void Observe();
  void WriteDay();

  Player& player_;
  std::ostream* csv_;
  int day_ = 0;
  int triedChoices_ = 0;
  Dictionary<std::string, int> choicesOn_;  // By the class name of the screen, since the park was last on top.
  HashSet<Location> promisedLand_;          // Wild cells that a worker has been sent to.
  DayFigures today_;
};

}  // namespace merrow
