#pragma once

#include <array>

#include "park/tables/MascotData.h"

// The yearly mascot draft: who attends, the raffle against rival parks, the negotiation and the contract.
namespace merrow {

class AppealData;
class EventCharaData;

// A level, or a number of points, for each of a mascot's parameters.
using MascotParams = std::array<int, MascotData::PARAM_NUM>;

// --- The candidates

inline constexpr int DRAFT_MASCOTS_MAX = 9;

// This year's candidates, in the order of their parade. Each has its attendance counted and its rivals drawn.
List<MascotData*> DecideMascots();
// One of the others, whom nobody else wants, for a park that lost the raffle; null when there is none.
MascotData* DrawSecondBid(const List<MascotData*>& candidates, const MascotData& lost);

// --- The raffle

// Two or three parties take a straw each. The player has place 0 and picks first.
class MascotRaffle {
 public:
  static constexpr int CHARA_NUM = 3;
  static constexpr int kPlayer = 0;

  explicit MascotRaffle(int rivalNum);

  int CharaNum() const { return answers_.Count(); }
  const EventCharaData& CharaAt(int place) const { return *charas_[place]; }
  bool IsFree(int straw) const { return straw < CharaNum() && !answers_.Contains(straw); }

  void Pick(int place, int straw) { answers_[place] = straw; }
  void PickAtRandom(int place);
  // The place that wins, once all have picked. A player with the wrong straw gets a second chance.
  int DrawWinner() const;

 private:
  List<int> answers_;  // The straw of each place; -1 until it has picked.
  int winIndex_;
  List<const EventCharaData*> charas_;
};

// --- The negotiation

struct ContractOffers {
  static constexpr int kCount = 3;

  std::array<int, kCount> amounts{};  // Cheapest first.
  // Below 100 when the cheapest has been cut to the money on hand.
  int discountRate = 100;
};
ContractOffers CalcContractOffers(const MascotData& mascot, int64_t money);

// Finds the appeals that the park has earned, and answers the first found one of each type.
List<const AppealData*> GatherAppeals();
// Their new marks last until the next negotiation.
void MarkAppealsSeen();

enum class Compatibility { Good, Normal, Bad };
Compatibility GetCompatibility(const MascotData& mascot, const AppealData& appeal);

// The favour that an answer earns, with a little luck.
int CalcMoneyPoints(const MascotData& mascot, int offer, int discountRate);
int CalcAppealPoints(const MascotData& mascot, const AppealData& appeal);
// Whether the mascot accepts: never at a favour of 0, always from 100.
bool WinOrLose(int favour);
// The extra parameter points, 0 to 4, that a high favour earns.
int GreenBonus(int favour);

// --- The contract

// Spreads the points that a sub mascot brings at random over the parameters in which it has room.
MascotParams DrawParamPoints(const MascotData& subMascot, int count);
// Points beyond the highest level are lost.
void AddParamPoints(MascotData& mascot, const MascotParams& points);
// Takes the mascot on: it says hello again or brings its shows, and moves into a house if one is empty.
void SignMascot(MascotData& mascot);

}  // namespace merrow
