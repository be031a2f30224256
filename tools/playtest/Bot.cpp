#include "playtest/Bot.h"

#include <iostream>

#include "framework/base/FrameKeeper.h"
#include "framework/text/Language.h"
#include "park/rules/MascotDraft.h"
#include "park/rules/Programme.h"
#include "park/rules/RankUp.h"
#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ParkStepper.h"
#include "park/tables/AppealData.h"
#include "park/tables/AreaData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MascotData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ParadeData.h"
#include "park/tables/PowerData.h"
#include "park/tables/RankData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/ShowData.h"
#include "park/tables/StaffData.h"
#include "park/tables/WorkerData.h"
#include "park/util/Define.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

// Screen-free frames between two frames of the real game, which lets it open what it has queued.
constexpr int kFramesBetweenLooks = 30;
// A screen that keeps coming back, as a list does after each choice, is left once it has had this many choices.
constexpr int kMostChoicesOnOneScreen = 8;

AppData& Park() { return AppData::GetInstance(); }

int Today() { return Park().GetYear() * AppData::SEASON_END + Park().GetSeason(); }

// Whether the park itself is what the player sees, with no screen over it.
bool IsParkOnTop(const Player& player) { return player.IsInPark(); }

// --- The draft

// The appeals that the talks offer: the first found of each type.
List<const AppealData*> OfferedAppeals() {
  List<const AppealData*> appeals;
  for (const AppealData& appeal : Data::Appeal) {
    const auto isSameType = [&](const AppealData* other) { return other->type == appeal.type; };
    if (appeal.isFound() && !appeals.Any(isSameType)) appeals.Add(&appeal);
  }
  return appeals;
}

// The favour that an appeal earns before luck.
int AppealFavour(const MascotData& mascot, const AppealData& appeal) {
  return appeal.point * mascot.draftTypeRate[appeal.type] * Define::DRAFT_APPEAL_POINT_RATE / 100;
}

int BestAppealFavour(const MascotData& mascot) {
  int best = 0;
  for (const AppealData* appeal : OfferedAppeals()) best = std::max(best, AppealFavour(mascot, *appeal));
  return best;
}

// The offer to make: the cheapest that, with the best appeal, should win the mascot over for certain, or else the
// most that the park can pay with its reserve intact. -1 when it can pay none.
int ChooseOffer(const MascotData& mascot) {
  constexpr int kCertainFavour = 100;
  const ContractOffers offers = CalcContractOffers(mascot, Park().GetMoney());
  int chosen = -1;
  for (int offer = 0; offer < ContractOffers::kCount; ++offer) {
    if (!CanSpend(offers.amounts[offer])) break;
    chosen = offer;
    const int favour = mascot.draftFriendly + Define::DRAFT_MONEY_POINTS[offer] * offers.discountRate / 100 +
                       BestAppealFavour(mascot);
    if (favour >= kCertainFavour) break;
  }
  return chosen;
}

// The chance of signing the mascot, as far as the park can tell at the nomination: the raffle against its rivals, then
// the talks at the offer that the park would make. 0 when it cannot pay.
double SigningChance(const MascotData& mascot) {
  constexpr double kSecondChanceOfTwo = 0.60, kSecondChanceOfThree = 0.62;
  const int offer = ChooseOffer(mascot);
  if (offer < 0) return 0;
  const int favour = std::clamp(mascot.draftFriendly + Define::DRAFT_MONEY_POINTS[offer] + BestAppealFavour(mascot),
                                0, 100);
  const double refusal = (100 - favour) / 100.0;
  double raffle = 1;
  if (mascot.RivalNum > 0) {
    const int parties = std::clamp(mascot.RivalNum + 1, 2, MascotRaffle::CHARA_NUM);
    const double secondChance = parties == 2 ? kSecondChanceOfTwo : kSecondChanceOfThree;
    raffle = 1.0 / parties + (parties - 1.0) / parties * secondChance;
  }
  return raffle * (1 - refusal * refusal);
}

// Everything that the park has come to know: rides and amenities and those unlocked for building, goods, visitors,
// cast and mascots, events, places that guests come from, powers, shows, parades and menu entries.
int CountDiscoveries() {
  int found = 0;
  const auto countFound = [&](const auto& table) {
    for (const auto& row : table) found += row.isFound() ? 1 : 0;
  };
  countFound(Data::Facility);
  countFound(Data::Goods);
  countFound(Data::Chara);
  countFound(Data::SeasonEvent);
  countFound(Data::Area);
  countFound(Data::Power);
  countFound(Data::Show);
  countFound(Data::Parade);
  countFound(Data::Menu);
  for (const ResearchData& research : Data::Research) found += research.isUnlocked() ? 1 : 0;
  return found;
}

// How far the park is with the next rank's goals, as "value/target" for each.
std::string DescribeGoals() {
  const int rank = Park().GetRank();
  if (rank > kTopRank || rank >= Data::Rank.Count()) return "";
  std::string text;
  for (const RankGoal& goal : MeasureRankGoals(Data::Rank[rank])) {
    text += (text.empty() ? "" : " ") + std::to_string(goal.value) + "/" + std::to_string(goal.target);
  }
  return text;
}

}  // namespace

Bot::Bot(Player& player, std::ostream* csv) : player_(player), csv_(csv), errands_(player) {
  if (csv_) *csv_ << kCsvHeader << '\n';
  player_.SetAnswerer([this](int attempt) { return Answer(attempt); });
}

Bot::~Bot() { player_.SetAnswerer(nullptr); }

// A screen that wants a choice is not passed by yes, Enter or a tap in the middle. The screens of the draft, the
// season's events and the cast are answered as a player would answer them. On any other, once yes, Enter and a tap
// have had a go, the bot confirms what is chosen, or else tries what is written on the screen, a different text each
// time, but never Back.
bool Bot::Answer(int attempt) {
  constexpr int kUsualAttempts = 4;
  const std::string top = player_.TopFormName();
  if (const void* form = FormManager::GetInstance().GetTopForm().Get(); form != answering_) {
    answering_ = form;
    pagesSeen_.Clear();
    pagesTurned_ = 0;
  }
  if (top == "SubFormConstructionBudgetSub") return attempt % 2 == 0 && ContractCrew();
  using Errand = bool (Bot::*)();
  static const Dictionary<std::string, Errand> kErrands{
      {"SubFormEventListSub", &Bot::PickEvent},
      {"SubFormEventInfoSub", &Bot::HoldEvent},
      {"SubFormMascotInfoSub", &Bot::NominateMascot},
      {"SubFormMascotConfirmationSub", &Bot::ConfirmNomination},
      {"SubFormMascotRaffleSub", &Bot::DrawStraw},
      {"SubFormMascotHaggleSub", &Bot::Haggle},
      {"SubFormRecruitConfirmationSub", &Bot::ConfirmAdvertisement},
      {"SubFormStaffHouseListSub", &Bot::ChooseHouse},
      {"SubFormStaffSelectSub", &Bot::ChooseApplicant},
      {"SubFormStaffCreateSub", &Bot::SpendBonusPoints},
      {"SubFormRankUpInfoSub", &Bot::PressRankUp},
  };
  if (const Errand* errand = kErrands.Find(top)) return (this->*(*errand))();

  int& answered = choicesOn_.GetOrAdd(top);
  if (attempt < kUsualAttempts || attempt % 2 == 1) return false;
  if (++answered > kMostChoicesOnOneScreen) return Leave();
  constexpr int kHireLine = 1;
  const List<String> goAheads{LT(u"決定"), LT(u"確認"), DialogData::Get(DialogData::ButtonStaffInfo, kHireLine)};
  List<const Player::DrawnText*> choices;
  for (const Player::DrawnText& drawn : player_.Texts()) {
    if (goAheads.Contains(drawn.text)) {
      player_.Tap(drawn.x, drawn.y);
      return true;
    }
    if (drawn.text != LT(u"戻る")) choices.Add(&drawn);
  }
  if (choices.IsEmpty()) return false;
  const Player::DrawnText& choice = *choices[triedChoices_++ % choices.Count()];
  player_.Tap(choice.x, choice.y);
  return true;
}

const Player::DrawnText* Bot::Drawn(const String& text) const {
  if (text.IsNullOrEmpty()) return nullptr;
  const Player::DrawnText* found = nullptr;
  for (const Player::DrawnText& drawn : player_.Texts()) {
    if (drawn.text == text) found = &drawn;
  }
  return found;
}

bool Bot::TapText(const String& text) {
  const Player::DrawnText* drawn = Drawn(text);
  if (drawn) player_.Tap(drawn->x, drawn->y);
  return drawn != nullptr;
}

// Back, by its soft key where the screen shows one.
bool Bot::Leave() {
  if (!TapText(LT(u"戻る"))) player_.Key("escape");
  return true;
}

// A screen may need a second tap before it answers; what the bot did there is told once.
void Bot::NoteOnce(const std::string& what, const String& name) {
  if (std::exchange(notedOn_, answering_) != answering_) Note(what, name);
}

// Counts the bot's own choices on the screen on top; false once it has made too many there.
bool Bot::MayChooseAgain(int most) { return ++choicesOn_.GetOrAdd(player_.TopFormName()) <= most; }

// --- The season's events

// The event on the list that brings the most popularity, of those that have a venue in the park and that the park
// can pay for with its reserve intact.
const SeasonEventData* Bot::BestEventShown() const {
  const SeasonEventData* best = nullptr;
  for (const SeasonEventData& event : Data::SeasonEvent) {
    if (!event.isFound() || !Drawn(event.name) || !CanHoldSeasonEvent(event) || !CanSpend(event.Cost())) continue;
    if (!best || event.popularity > best->popularity) best = &event;
  }
  return best;
}

// The list opens its card for the chosen event; with none to hold, Back leaves it, and its question is answered yes.
bool Bot::PickEvent() {
  const SeasonEventData* event = BestEventShown();
  if (!event || !MayChooseAgain(kMostChoicesOnOneScreen)) return Leave();
  return TapText(event->name);
}

bool Bot::HoldEvent() {
  enum ButtonText { kHold };
  const SeasonEventData* event = BestEventShown();
  if (!event || !MayChooseAgain(kMostChoicesOnOneScreen)) return Leave();
  if (!TapText(DialogData::Get(DialogData::ButtonEventInfo, kHold))) return false;
  NoteOnce("held", event->name);
  return true;
}

// --- The mascot draft

const MascotData* Bot::ShownCandidate() const {
  for (const MascotData& mascot : Data::Mascot) {
    if (mascot.CanAttendDraft() && Drawn(mascot.Name)) return &mascot;
  }
  return nullptr;
}

// Pages through the candidates once, then turns back to the one most likely to sign and nominates it. With none that
// the park can pay for, it quits the draft.
bool Bot::NominateMascot() {
  constexpr int kMostPages = 2 * DRAFT_MASCOTS_MAX + 2;
  if (!Drawn(LT(u"指名する"))) return false;  // A held mascot's card, or the one that gains points.
  const MascotData* shown = ShownCandidate();
  if (!shown || ++pagesTurned_ > kMostPages) return Leave();
  if (!pagesSeen_.Contains(shown->id)) {
    pagesSeen_.Add(shown->id);
    player_.Key("right");
    return true;
  }
  const MascotData* best = nullptr;
  for (const int id : pagesSeen_) {
    const MascotData& mascot = Data::Mascot[id];
    if (SigningChance(mascot) > 0 && (!best || SigningChance(mascot) > SigningChance(*best))) best = &mascot;
  }
  if (!best) {
    NoteOnce("can pay for none of the mascots in the draft");
    return Leave();
  }
  if (best != shown) {
    player_.Key("right");
    return true;
  }
  nominee_ = shown->id;
  NoteOnce("nominated", shown->Name);
  return TapText(LT(u"指名する"));
}

bool Bot::ConfirmNomination() {
  return TapText(DialogData::Get(DialogData::DialogButtonDraft).Split(u',')[0]);
}

// Any straw: they are all alike.
bool Bot::DrawStraw() {
  for (const String& straw : Define::MASCOT_RAFFLE_NAMES) {
    if (TapText(LT(straw))) return true;
  }
  return false;
}

// The offer of `ChooseOffer`, then the appeal that the mascot likes best. The waits between are tapped through.
bool Bot::Haggle() {
  const MascotData& mascot = Data::Mascot[nominee_];
  if (Drawn(LT(Define::MASCOT_HAGGLE_Q1[0]))) {
    const int offer = std::max(0, ChooseOffer(mascot));
    NoteOnce("offered " + std::to_string(CalcContractOffers(mascot, Park().GetMoney()).amounts[offer]) + " to",
         mascot.Name);
    return TapText(LT(Define::MASCOT_HAGGLE_Q1[offer]));
  }
  const AppealData* best = nullptr;
  for (const AppealData* appeal : OfferedAppeals()) {
    if (Drawn(appeal->buttonText) && (!best || AppealFavour(mascot, *appeal) > AppealFavour(mascot, *best)))
      best = appeal;
  }
  return best && TapText(best->buttonText);
}

// A new mascot's points go one at a time to each act in turn, by the arrow that raises it; OK shows once they are
// spent. The arrow is found from where the act's name is drawn, at the distance that the screen sets between them.
bool Bot::SpendBonusPoints() {
  // In the screen's own pixels: from the top centre of an act's name to its raising arrow, and between two rows.
  constexpr float kArrowDx = 162, kArrowDy = 6, kRowStep = 25;
  constexpr int kLastAct = MascotData::PARAM_NUM - 1;
  if (TapText(u"OK")) return true;
  const Player::DrawnText* first = Drawn(LT(Define::MASCOT_PARAMETER_NAMES[0]));
  const Player::DrawnText* last = Drawn(LT(Define::MASCOT_PARAMETER_NAMES[kLastAct]));
  const Player::DrawnText* act = Drawn(LT(Define::MASCOT_PARAMETER_NAMES[triedChoices_++ % MascotData::PARAM_NUM]));
  if (!first || !last || !act || last->y <= first->y) return false;
  const float scale = (last->y - first->y) / (kRowStep * kLastAct);
  player_.Tap(act->x + kArrowDx * scale, act->y + kArrowDy * scale);
  return true;
}

// --- Cast

bool Bot::ConfirmAdvertisement() { return TapText(LT(u"募集する")); }

// An empty house takes the applicant that the park can best afford; when it can afford none, or every house is
// taken, the list is left.
bool Bot::ChooseHouse() {
  const bool canPayAny = Data::Staff.Any([](const StaffData& staff) { return CanSpend(staff.ContractMoney()); });
  if (CountVacantStaffHouses() == 0 || !canPayAny || !MayChooseAgain(kMostChoicesOnOneScreen)) return Leave();
  return TapText(DialogData::Get(DialogData::StaffHouseVacant));
}

bool Bot::ChooseApplicant() {
  const StaffData* chosen = nullptr;
  for (const StaffData& staff : Data::Staff) {
    if (!Drawn(Data::Chara[staff.charaId].Name()) || !CanSpend(staff.ContractMoney())) continue;
    if (!chosen || staff.ContractMoney() > chosen->ContractMoney()) chosen = &staff;
  }
  if (!chosen || !MayChooseAgain(kMostChoicesOnOneScreen)) return Leave();
  NoteOnce("chose", Data::Chara[chosen->charaId].Name());
  return TapText(Data::Chara[chosen->charaId].Name());
}

// --- Rank

bool Bot::PressRankUp() {
  enum ButtonText { kRankUpButton };
  if (TapText(DialogData::Get(DialogData::ButtonRankUpInfo, kRankUpButton))) return true;
  return MayChooseAgain(kMostChoicesOnOneScreen) ? false : Leave();
}

// The yearly crew contract: the biggest crew that the park can afford clears land fastest. Its row is chosen, and the
// question that follows is answered yes. Short of money, or after a few tries, Back leaves the choice to the screen.
bool Bot::ContractCrew() {
  constexpr int kTries = 6;
  if (player_.Sees(LT(u"はい"))) return false;
  const int level = S::WorkerEquipment();
  const WorkerData* chosen = nullptr;
  for (const WorkerData& plan : Data::Worker) {
    if (plan.cost && level < plan.cost.Length() && CanSpend(plan.cost[level])) chosen = &plan;
  }
  // Counted across the questions and refusals that come between, which start the attempts afresh.
  if (!chosen || ++choicesOn_.GetOrAdd("crew") > kTries) {
    player_.Key("escape");
    return true;
  }
  const String caption = chosen->name.Substring(0, std::max(0, chosen->name.IndexOf(u'<')));
  for (const Player::DrawnText& drawn : player_.Texts()) {
    if (drawn.text.IndexOf(caption) != 0) continue;
    player_.Tap(drawn.x, drawn.y);
    return true;
  }
  return false;
}

void Bot::Play(int days) {
  player_.Settle();
  discoveries_ = CountDiscoveries();
  for (int day = 0; day < days; ++day) {
    TakeTurn();
    PassDay();
    WriteDay();
  }
}

void Bot::TakeTurn() {
  player_.Settle();
  choicesOn_.Clear();
  errands_.Run();
  player_.Settle();
}

bool Bot::StepPark() {
  const int steps = S::Int(SYSSAVEI_GAME_SPEED) == 1 ? 2 : 1;
  bool isStill = true;
  for (int frameCount = 0; frameCount < steps && isStill; ++frameCount) isStill = ParkStepper::Step(frameCount);
  FrameKeeper::Release();
  return isStill;
}

void Bot::PassDay() {
  today_ = {};
  for (const int day = Today(); Today() == day;) {
    if (!IsParkOnTop(player_)) {
      player_.Settle();
      continue;
    }
    for (int frame = 0; frame < kFramesBetweenLooks && IsParkOnTop(player_) && Today() == day; ++frame) {
      if (!StepPark()) break;
      Observe();
    }
    player_.Frames(1);
  }
  player_.Settle();
}

void Bot::Observe() {
  today_.moneyLow = std::min(today_.moneyLow, Park().GetMoney());
  today_.visitorsPeak = std::max(today_.visitorsPeak, Park().GetCurrentCustomersNum());
}

void Bot::WriteDay() {
  ++day_;
  if (Park().GetSeason() == AppData::SEASON_SPRING) Note("the next rank's goals stand at " + DescribeGoals());
  if (!csv_) return;
  const AppData& park = Park();
  const int discoveries = CountDiscoveries();
  *csv_ << day_ << ',' << park.GetYear() << ',' << park.GetSeason() << ',' << park.GetMoney() << ','
        << std::min(today_.moneyLow, park.GetMoney()) << ',' << today_.visitorsPeak << ','
        << park.GetTotalCustomersNum() << ',' << park.GetPopularity() << ',' << park.GetRank() << ','
        << Define::MAX_CUSTOMERS_NUM << ',' << discoveries - std::exchange(discoveries_, discoveries) << std::endl;
}

}  // namespace merrow
