#pragma once

#include <iosfwd>

#include "playtest/Errands.h"
#include "playtest/Player.h"

namespace merrow {

class MascotData;
class SeasonEventData;

// A sensible player who runs the park for days on end. Each morning it runs its errands (Errands.h): it ranks up on the
// rank screen when the association allows, unlocks and researches with the points that it has, builds what it can
// afford near the gate, clears land and advertises for cast, all through the game's own rules and at its prices. Then
// the day passes; whatever screen opens is answered: it hires the applicants, holds the season's event, and nominates
// and wins over a mascot at the draft.
//
// It writes one line of figures a day, in CSV, headed by `kCsvHeader`.
class Bot {
 public:
  static constexpr const char* kCsvHeader =
      "day,year,season,money,money_low,visitors_peak,visitors_total,popularity,rank,visitor_cap,discovered";

  // `discovered` counts what became known that day: rides, goods, visitors, cast, events and the rest.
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
  // Exactly that text, drawn last; null when it is not on screen.
  const Player::DrawnText* Drawn(const String& text) const;
  bool TapText(const String& text);
  bool Leave();
  bool MayChooseAgain(int most);
  void NoteOnce(const std::string& what, const String& name = u"");

  bool ContractCrew();
  const SeasonEventData* BestEventShown() const;
  bool PickEvent();
  bool HoldEvent();
  const MascotData* ShownCandidate() const;
  bool NominateMascot();
  bool ConfirmNomination();
  bool DrawStraw();
  bool Haggle();
  bool SpendBonusPoints();
  bool ConfirmAdvertisement();
  bool ChooseHouse();
  bool ChooseApplicant();
  bool PressRankUp();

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
  const void* answering_ = nullptr;         // The screen on top when last answered.
  const void* notedOn_ = nullptr;           // The screen on which the bot last told what it did.
  List<int> pagesSeen_;                     // The draft's candidates whose cards have been shown, in order.
  int pagesTurned_ = 0;                     // On the draft's cards, since they opened.
  int nominee_ = 0;                         // The mascot nominated at the draft.
  DayFigures today_;
  int discoveries_ = 0;  // What the park knew at the end of the day before.
  Errands errands_;
};

}  // namespace merrow
