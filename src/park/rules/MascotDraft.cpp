/*
 * Carries the draft from the choice of candidates to the signed contract. The candidate functions
 * return pointers to rows of the mascot table and write attendance and rivals straight into those
 * rows. A raffle is built from a rival number, takes one straw per place, and only then can name a
 * winner. In the negotiation the discount rate of the cut offer scales its points, and the
 * resulting favour decides acceptance and extra points.
 */
#include "park/rules/MascotDraft.h"

#include "park/state/AppData.h"
#include "park/tables/AppealData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EventCharaData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ShowData.h"
#include "park/util/Define.h"
#include "park/util/ParkUtil.h"
#include "park/util/Random.h"

namespace merrow {
namespace {

constexpr int kMaxParam = Define::MAX_MASCOT_PARAMETER_VALUE;
constexpr int kLuckWidth = 15;

// Each item draws a lot, in order, and the lowest comes first.
template <class T>
List<T> InOrderOfLots(const List<T>& items) {
  // Two items can draw the same lot; their order is then left to SortBy.
  constexpr int kLots = 1000;
  List<std::pair<int, T>> drawn;
  for (const T& item : items) drawn.Add({math::Random::Rand(kLots), item});
  drawn.SortBy([](const auto& entry) { return entry.first; });
  List<T> ordered;
  for (const auto& entry : drawn) ordered.Add(entry.second);
  return ordered;
}

template <class T>
void KeepFirst(List<T>& items, int count) {
  // The check leaves a shorter list as it is, so Resize only ever cuts.
  if (items.Count() > count) items.Resize(count);
}

int DrawRivalNum(const MascotData& mascot) {
  // A mascot the park already has draws no rivals; a new one has at least one.
  if (mascot.Stock > 0) return 0;
  return math::Random::Hits(Define::DRAFT_2RIVALS_RATIO) ? 2 : 1;
}

bool IsStageFound() {
  // Only the first stage chip in the table counts, and a missing chip or facility reads as not
  // found.
  const ChipData* stage = Data::Chip.FindFirst([](const ChipData& chip) { return chip.type == ChipType::Stage; });
  const FacilityData* facility = stage ? stage->GetFacilityData() : nullptr;
  return facility && facility->isFound();
}

void FindShowsStarring(const MascotData& mascot) {
  for (ShowData& show : Data::Show) {
    if (show.mainCharaId == mascot.charaId) show.Discover();
  }
}

}  // namespace

// The candidates

List<MascotData*> DecideMascots() {
  constexpr int kMostAttendances = 99;
  List<MascotData*> mascots;
  for (MascotData& mascot : Data::Mascot) {
    const CharaData* chara = mascot.GetCharaData();
    // The frequency lot comes last in the chain, so it is drawn only for mascots that are found
    // and able to attend.
    if (chara && chara->isFound() && mascot.CanAttendDraft() && math::Random::Hits(mascot.DraftFrequency())) {
      mascots.Add(&mascot);
    }
  }
  // This order decides the cut: with twelve willing mascots, the nine that have attended least
  // stay. The sort by parent id must wait until after it.
  mascots.SortBy([](const MascotData* mascot) { return mascot->AttendCount; });
  KeepFirst(mascots, DRAFT_MASCOTS_MAX);
  mascots.SortBy([](const MascotData* mascot) { return Require(mascot->ParentData()).id; });

  for (MascotData* mascot : mascots) {
    // Only mascots that survived the cut have their attendance counted, which gives those left out
    // a better place next time.
    mascot->AttendCount = std::min(mascot->AttendCount + 1, kMostAttendances);
    mascot->RivalNum = DrawRivalNum(*mascot);
  }
  return mascots;
}

MascotData* DrawSecondBid(const List<MascotData*>& candidates, const MascotData& lost) {
  // The loser is recognised by address, so `lost` must be the table row itself and not a copy.
  const List<MascotData*> others = candidates.Where([&](const MascotData* mascot) { return mascot != &lost; });
  if (others.IsEmpty()) return nullptr;
  MascotData* mascot = others[math::Random::Rand(others.Count())];
  mascot->RivalNum = 0;
  return mascot;
}

// The raffle

MascotRaffle::MascotRaffle(int rivalNum) {
  constexpr int kRepresentativeId = 0, kDefaultRivalId = 1;
  // Rival numbers 0 and 1 both give two parties, and 2 or more gives three. The length of answers_
  // is what CharaNum reports from here on.
  const int charaNum = std::clamp(rivalNum + 1, 2, CHARA_NUM);
  for (int place = 0; place < charaNum; ++place) answers_.Add(-1);
  // This is the number of a straw, not of a place.
  winIndex_ = math::Random::Rand(charaNum);

  List<const EventCharaData*> rivals;
  for (const EventCharaData& chara : Data::EventChara) {
    if (chara.Check(EventCharaData::FLAG_DRAFT)) rivals.Add(&chara);
  }
  rivals = InOrderOfLots(rivals);
  charas_.Add(&Data::EventChara[kRepresentativeId]);
  // All three places get a character even when only two take part, with the default rival filling
  // any gap.
  for (int place = 1; place < CHARA_NUM; ++place) {
    charas_.Add(place < rivals.Count() ? rivals[place] : &Data::EventChara[kDefaultRivalId]);
  }
}

void MascotRaffle::PickAtRandom(int place) {
  // At least one straw must be free. That holds for a place that has not picked yet, as there are
  // as many straws as places, provided no place picked again.
  List<int> free;
  for (int straw = 0; straw < CharaNum(); ++straw) {
    if (IsFree(straw)) free.Add(straw);
  }
  Pick(place, free[math::Random::Rand(free.Count())]);
}

int MascotRaffle::DrawWinner() const {
  // These bring the player's overall chances to DRAFT_2CHOICE_RATIO and DRAFT_3CHOICE_RATIO.
  constexpr int kSecondChanceOfTwo = 60, kSecondChanceOfThree = 62;
  // With two straws this gives 50% + 50% x 60% = 80% overall; with three, 33.3% + 66.7% x 62%, or
  // about 75%.
  const int secondChance = CharaNum() == 2 ? kSecondChanceOfTwo : kSecondChanceOfThree;
  // The winning straw makes the player's win certain. If the second chance fails, the place
  // holding the winning straw is a rival's, and it is found only if every place has picked.
  return math::Random::Hits(answers_[kPlayer] == winIndex_ ? 100 : secondChance) ? kPlayer
                                                                                 : answers_.IndexOf(winIndex_);
}

// The negotiation

ContractOffers CalcContractOffers(const MascotData& mascot, int64_t money) {
  constexpr int kYenPerClass = 1000;
  ContractOffers offers;
  for (int i = 0; i < ContractOffers::kCount; ++i) {
    offers.amounts[i] = mascot.CalcContractMoney() * Define::DRAFT_MONEY_RATIO[i] / 100 * kYenPerClass;
  }
  // Only the first offer is ever cut. With 30000 on hand and a cheapest offer of 40000, the rate
  // becomes 75 and the offer 30000; a debt counts as 0.
  if (int& cheapest = offers.amounts.front(); money < cheapest) {
    const int64_t onHand = std::max<int64_t>(0, money);
    // The rate needs the uncut amount, so it is worked out before `cheapest` is overwritten. An
    // offer of 0 gets here when money is negative, and must not be divided by.
    offers.discountRate = cheapest == 0 ? 0 : static_cast<int>(onHand * 100 / cheapest);
    cheapest = static_cast<int>(onHand);
  }
  return offers;
}

List<const AppealData*> GatherAppeals() {
  AppData::DeleteNew(Data::Appeal);
  List<const AppealData*> appeals;
  for (AppealData& appeal : Data::Appeal) {
    // Finding comes before the listing below, so an appeal earned just now can be listed at once.
    // Later ones of a type already listed are still found.
    if (!appeal.isFound() && AppData::GetInstance().CheckTerm(appeal.termScript, /*allowNoTerm=*/true)) appeal.Find();
    const auto isSameType = [&](const AppealData* other) { return other->type == appeal.type; };
    if (appeal.isFound() && !appeals.Any(isSameType)) appeals.Add(&appeal);
  }
  return appeals;
}

void MarkAppealsSeen() {
  for (AppealData& appeal : Data::Appeal) {
    if (appeal.isNew()) appeal.deleteNew_ = true;
  }
}

Compatibility GetCompatibility(const MascotData& mascot, const AppealData& appeal) {
  constexpr int kNormalRate = 10;
  // The same rate multiplies the points in CalcAppealPoints, so this grade tells the player which
  // way the points will lean.
  const int rate = mascot.draftTypeRate[appeal.type];
  return rate > kNormalRate ? Compatibility::Good : rate == kNormalRate ? Compatibility::Normal : Compatibility::Bad;
}

int CalcMoneyPoints(const MascotData& mascot, int offer, int discountRate) {
  // With 40 points and a discount rate of 75, 30 remain; a random rate of 110 makes them 33. The
  // mascot's own friendliness is added whole, untouched by luck or discount.
  const int points = Define::DRAFT_MONEY_POINTS[offer] * discountRate / 100;
  return mascot.draftFriendly + ParkUtil::GetRandomRate(kLuckWidth) * points / 100;
}

int CalcAppealPoints(const MascotData& mascot, const AppealData& appeal) {
  const int points = appeal.point * mascot.draftTypeRate[appeal.type] * Define::DRAFT_APPEAL_POINT_RATE / 100;
  return ParkUtil::GetRandomRate(kLuckWidth) * points / 100;
}

// Taking the lower of two rolls favours the player: a favour of 50 succeeds about 75% of the time,
// since both rolls must reach 50 to fail.
bool WinOrLose(int favour) { return std::min(math::Random::Rand(100), math::Random::Rand(100)) < favour; }

int GreenBonus(int favour) {
  constexpr int kGreenFrom = 60, kFavourPerPoint = 10, kMostPoints = 4;
  // Favours up to 69 give 0, 70 gives 1 and 100 gives 4.
  return std::clamp((favour - kGreenFrom) / kFavourPerPoint, 0, kMostPoints);
}

// The contract

MascotParams DrawParamPoints(const MascotData& subMascot, int count) {
  Array<int> room(MascotData::PARAM_NUM);
  // Room is measured on the sub mascot, not on the one that receives the points, so AddParamPoints
  // still has to clamp.
  for (int i = 0; i < room.Length(); ++i) room[i] = std::max(0, kMaxParam - subMascot.Params[i]);
  List<int> drawn = InOrderOfLots(ParkUtil::EnumerateFrequencyArray(room));
  KeepFirst(drawn, count);
  MascotParams points{};
  // Each entry is a parameter's index and is worth one point, so the total never exceeds `count`.
  for (const int param : drawn) ++points[param];
  return points;
}

void AddParamPoints(MascotData& mascot, const MascotParams& points) {
  for (int i = 0; i < MascotData::PARAM_NUM; ++i)
    mascot.Params[i] = std::clamp(mascot.Params[i] + points[i], 0, kMaxParam);
}

void SignMascot(MascotData& mascot) {
  // Stock must be read before it is raised below, since it tells a repeat contract from a first
  // one. On a first contract, shows are discovered only if the stage has been found.
  if (mascot.Stock > 0) {
    AppData::GetInstance().ExecuteScript(mascot.secondContractScript);
  } else if (IsStageFound()) {
    FindShowsStarring(mascot);
  }
  ++mascot.Stock;
  MascotData::DeliverMascotsToHouses();
}

}  // namespace merrow
