/*
 * Runs one line of a script: Execute looks up the line's code in a table, checks that enough
 * values follow it and calls the handler listed there. The handlers take their values from scr_
 * and act on the data tables, the park, the camera or the host's screens, and many leave the
 * screen they open in screen_, which Execute returns. State that links one line to another lives
 * in park_. A look made with a talk ahead notes the running script in roomScript_, where a later
 * talk of that script finds it, and a random pick-up keeps its flag, number and collected lines
 * there from its begin to its end.
 */
#include "park/state/ScriptCommands.h"

#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AreaSystem.h"
#include "park/systems/PopupSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/BalloonData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/tables/EventCharaData.h"
#include "park/tables/EventMessageData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/FormData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MailData.h"
#include "park/tables/MascotData.h"
#include "park/tables/MenuData.h"
#include "park/tables/NewsData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/SnsData.h"
#include "park/tables/StringData.h"
#include "park/tables/TalkData.h"
#include "park/tables/VehicleData.h"
#include "park/tables/WishData.h"
#include "park/tables/WishTextData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/Format.h"
#include "park/util/Random.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/systems/AttractionSystem.h"
#include "park/util/LocationUtil.h"
#include "park/world/Camera.h"
#include "park/world/EntityFactory.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/MapTemplate.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// The smallest rectangle that holds both, even if they do not touch. For example, (0, 0, 10, 10)
// and (5, -5, 20, 8), given as left, top, right and bottom, join to (0, -5, 20, 10).
RectangleF Joined(const RectangleF& a, const RectangleF& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// A cell's square about its middle, and the picture that its chip shows there, if any, with the red sign of a stall
// that has sold out: the talk about it points at the sign. The look begins where neither need be in view.
RectangleF ShownAt(const PointF& middle, const Entity* chipEntity) {
  const auto step = [](int length) { return static_cast<float>(length); };
  // The steps reach to both sides of the middle, so the square is two steps wide and two high. If
  // the step were 16 by 8, a middle of (100, 50) would give 84 to 116 across and 42 to 58 down.
  RectangleF shown{middle.X - step(MapChip::Step.X), middle.Y - step(MapChip::Step.Y),
                   middle.X + step(MapChip::Step.X), middle.Y + step(MapChip::Step.Y)};
  // The entity may be null, as for a cell without a building, and may carry no chip component.
  // Either way the bare square is the answer.
  const ChipComponent* chip = chipEntity ? chipEntity->GetComponent<ChipComponent>() : nullptr;
  if (!chip) return shown;
  if (const std::optional<RectangleF> picture = chip->ShownPictureArea()) shown = Joined(shown, *picture);
  if (const std::optional<RectangleF> sign = chip->OutOfStockMarkArea()) shown = Joined(shown, *sign);
  return shown;
}

// What a look at a place shows: the cell, and the picture of the building that stands on it. A ride stands on many
// cells, each with a piece of its picture, and none of them need be the one looked at: all of its squares and pieces
// are shown.
RectangleF ShownAbout(const World& world, const PointF& place) {
  const Map& map = world.GetMap();
  const Location cell = MapChip::ToCellLocation(place);
  const AttractionComponent* ride = world.GetSystem<AttractionSystem>().TryFindByLocation(cell);
  // Rides are asked for first, since only their system knows the whole rectangle they cover.
  // Anything else is a single building on this one cell.
  if (!ride) return ShownAt(place, map.GetBuilding(cell));
  // Starts from the square of the place itself, without a chip, so that the point looked at is
  // always inside the result. The loop then only ever widens it.
  RectangleF shown = ShownAt(place, nullptr);
  for (const Location& piece : LocationUtil::EnumerateLocationsInRect(ride->GetRect()))
    shown = Joined(shown, ShownAt(MapChip::ToIsometricViewCenter(piece), map.GetChip(piece)));
  return shown;
}

// No ride and no other building stands on the place's cell.
bool StandsOnOpenGround(const World& world, const PointF& place) {
  const Location cell = MapChip::ToCellLocation(place);
  // These are the two lookups that ShownAbout makes. Keep them in step: LeaveRoomForTalk calls
  // ShownAbout only if one of them finds something to frame.
  return !world.GetSystem<AttractionSystem>().TryFindByLocation(cell) && !world.GetMap().GetBuilding(cell);
}

// Values with a special meaning to a single command each. "All" is 0 for point types but -1 for
// areas, so the two must not be exchanged.
constexpr int kAllPointTypes = 0;
constexpr int kAllAreas = -1;
constexpr int kSpeakAsFirstMascot = 0;

ParkHost& Host() { return ParkHost::Current(); }

// Finds a row as new, if there is one.
template <class Row>
Row* Discover(Row* row) {
  if (row) row->Find(true);
  return row;
}

// Both the row and its array of texts may be missing, so both are tested before the first entry is
// read. Callers can pass the result of Find straight in.
String FirstText(const TalkData* talk) { return talk && !talk->text.IsNullOrEmpty() ? talk->text[0] : String(u""); }

void SetStringTag(int number, const String& text) {
  AppData::StringTagReplacementTable[Concat(u"<s", number, u'>')] = text;
}

// Scripts give a flag as a bit number, while the park's flags and FlagFacilities_ are keyed by
// GameFlag. Each command that takes a flag bit converts it here.
GameFlag FlagOfBit(int bit) { return GameFlag{Bit(bit)}; }

// The middle of the first cell that carries a camera point.
std::optional<PointF> FindCameraPoint(const Map& map, int cameraPoint) {
  // Goes through the cells in index order, so if several carry the same camera point, the lowest
  // index wins. Cells without a floor chip are skipped, and a mark that is nowhere on the map
  // gives no place, on which the callers do nothing.
  for (int index = 0; index < map.Width() * map.Height(); ++index) {
    const Location cell = map.IndexToLocation(index);
    const mapdata::MapChip* site = map.DataMap().GetFloor().GetMapChip(cell);
    if (site && site->GetAreaId().GetCameraMovingId() == cameraPoint) return MapChip::ToIsometricViewCenter(cell);
  }
  return std::nullopt;
}

}  // namespace

// Each row gives a code, the number of values its handler needs and the handler. The handlers
// index scr_ without checking its length, so the number must be at least the highest index that
// the handler reads: CameraToPoint reads scr_[3] and has 3. The search takes the first row that
// matches, so a second row for a code would never run. Two codes may share a handler, as
// DeliverMail and DeliverPresent do.
const ScriptCommands::Entry ScriptCommands::kCommands[] = {
    {ScriptCommand::Talk, 1, &ScriptCommands::ExecuteScriptTalk},
    {ScriptCommand::Dialog, 1, &ScriptCommands::ExecuteScriptDialog},
    {ScriptCommand::Event, 1, &ScriptCommands::ExecuteScriptEvent},
    {ScriptCommand::EventMessage, 1, &ScriptCommands::ExecuteScriptEventMsg},
    {ScriptCommand::SetVariable, 2, &ScriptCommands::ExecuteScriptVariable},
    {ScriptCommand::SetString, 2, &ScriptCommands::ExecuteScriptString},
    {ScriptCommand::RandomPickupBegin, 1, &ScriptCommands::ExecuteScriptRandomPickupBegin},
    {ScriptCommand::RandomPickupEnd, 0, &ScriptCommands::ExecuteScriptRandomPickupEnd},
    {ScriptCommand::GiveMoney, 2, &ScriptCommands::GiveMoney},
    {ScriptCommand::GiveEmotion, 3, &ScriptCommands::GiveEmotion},
    {ScriptCommand::GivePoints, 2, &ScriptCommands::GivePoints},
    {ScriptCommand::FindResearch, 1, &ScriptCommands::FindResearch},
    {ScriptCommand::UnlockArea, 1, &ScriptCommands::UnlockArea},
    {ScriptCommand::FindAreaCategory, 1, &ScriptCommands::FindAreaCategory},
    {ScriptCommand::CameraToFacility, 2, &ScriptCommands::CameraToFacility},
    {ScriptCommand::CameraToFlag, 2, &ScriptCommands::CameraToFlag},
    {ScriptCommand::CameraToMark, 2, &ScriptCommands::CameraToMark},
    {ScriptCommand::OpenScreen, 1, &ScriptCommands::ExecuteScriptSubForm},
    {ScriptCommand::UnlockMenu, 1, &ScriptCommands::UnlockMenu},
    {ScriptCommand::FindFacility, 1, &ScriptCommands::FindFacility},
    {ScriptCommand::AnnounceFacility, 1, &ScriptCommands::AnnounceFacility},
    {ScriptCommand::News, 1, &ScriptCommands::ExecuteScriptNews},
    {ScriptCommand::ReleaseWish, 1, &ScriptCommands::ReleaseWish},
    {ScriptCommand::NewCustomer, 1, &ScriptCommands::NewCustomer},
    {ScriptCommand::StartClock, 0, &ScriptCommands::StartClock},
    {ScriptCommand::StopClock, 0, &ScriptCommands::StopClock},
    {ScriptCommand::Fever, 2, &ScriptCommands::ExecuteScriptFever},
    {ScriptCommand::SecondVisit, 0, &ScriptCommands::SecondVisit},
    {ScriptCommand::SetFlag, 1, &ScriptCommands::SetFlag},
    {ScriptCommand::ClearFlag, 1, &ScriptCommands::ClearFlag},
    {ScriptCommand::GiveFacilityStock, 2, &ScriptCommands::ExecuteFacilityStock},
    {ScriptCommand::FindPower, 1, &ScriptCommands::FindPower},
    {ScriptCommand::MoneyReward, 2, &ScriptCommands::MoneyReward},
    {ScriptCommand::GiveSkipTimers, 1, &ScriptCommands::ExecuteSkipTimer},
    {ScriptCommand::Custom, 1, &ScriptCommands::ExecuteCustom},
    {ScriptCommand::OpenStaffHouse, 1, &ScriptCommands::OpenStaffHouse},
    {ScriptCommand::CameraToPoint, 3, &ScriptCommands::CameraToPoint},
    {ScriptCommand::StartBuilding, 1, &ScriptCommands::StartBuilding},
    {ScriptCommand::NoticeReview, 1, &ScriptCommands::NoticeReview},
    {ScriptCommand::EditName, 1, &ScriptCommands::EditName},
    {ScriptCommand::DeliverMail, 1, &ScriptCommands::DeliverMail},
    {ScriptCommand::PostWishText, 1, &ScriptCommands::PostWishText},
    {ScriptCommand::FindParadeFloat, 1, &ScriptCommands::FindParadeFloat},
    {ScriptCommand::FindCast, 1, &ScriptCommands::FindCast},
    {ScriptCommand::FindReviewer, 1, &ScriptCommands::FindReviewer},
    {ScriptCommand::ShowTempChara, 4, &ScriptCommands::ExecuteTempCharaShow},
    {ScriptCommand::ShowHighScore, 0, &ScriptCommands::ShowHighScore},
    {ScriptCommand::GivePromotionTickets, 1, &ScriptCommands::GivePromotionTickets},
    {ScriptCommand::GiveConstructionCards, 1, &ScriptCommands::GiveConstructionCards},
    {ScriptCommand::Toast, 1, &ScriptCommands::ExecuteScriptToast},
    {ScriptCommand::GiveVipTickets, 1, &ScriptCommands::ExecuteVipTicket},
    {ScriptCommand::GiveRecommendTickets, 1, &ScriptCommands::ExecuteRecommendTicket},
    {ScriptCommand::PresentRank, 1, &ScriptCommands::PresentRank},
    {ScriptCommand::FindSeasonEvent, 1, &ScriptCommands::FindSeasonEvent},
    {ScriptCommand::GoodsReward, 2, &ScriptCommands::GoodsReward},
    {ScriptCommand::Ending, 0, &ScriptCommands::ExecuteCreateLapSaveData},
    {ScriptCommand::UpdateGeneralWish, 0, &ScriptCommands::UpdateGeneralWish},
    {ScriptCommand::TalkWithoutBlur, 1, &ScriptCommands::TalkWithoutBlur},
    {ScriptCommand::NameArea, 1, &ScriptCommands::NameArea},
    {ScriptCommand::DeliverPresent, 1, &ScriptCommands::DeliverMail},
};

Ref<FormBase> ScriptCommands::Execute() {
  // The line must hold at least its code, which is read before the length is looked at.
  const Entry* entry = std::ranges::find(kCommands, ScriptCommand{scr_[0]}, &Entry::code);
  // The length counts the code too, hence "greater than": a command with 2 values needs a line of
  // at least 3 ints. Further ints are ignored. A line that is too short, or whose code has no row,
  // such as Wait, runs nothing.
  if (entry != std::end(kCommands) && scr_.Length() > entry->valueCount) (this->*entry->run)();
  return screen_;
}

// --- Talks and messages

void ScriptCommands::ExecuteScriptTalk() {
  // The row is tested before the room is claimed. A talk that does not exist thus leaves
  // roomScript_ as it is, for a later talk of the same script.
  if (!Data::Talk.Find(scr_[1])) return;
  NoteTalkComing();
  screen_ = Host().ShowTalk(scr_[1], arg_, charaIndex_, true);
}

void ScriptCommands::TalkWithoutBlur() {
  if (!Data::Talk.Find(scr_[1])) return;
  NoteTalkComing();
  screen_ = Host().ShowTalk(scr_[1], u"", -1, false);
}

// A look of the same script may have left room for this talk, which then holds the room until it has gone.
void ScriptCommands::NoteTalkComing() {
  // The null test has to come before the comparison: if no look had left room and no script were
  // running, two nulls would count as equal and the talk would claim room that nobody left.
  if (!park_.world_ || park_.roomScript_ == nullptr || !(park_.roomScript_ == park_.runningScript_)) return;
  // Cleared so that only the first talk after the look claims the room. Another look has to set it
  // again.
  park_.roomScript_ = nullptr;
  park_.world_->GetCamera().OnTalkComing();
}

void ScriptCommands::ExecuteScriptDialog() { screen_ = Host().ShowNotice(FirstText(Data::Talk.Find(scr_[1]))); }

void ScriptCommands::ExecuteScriptToast() {
  const TalkData* talk = Data::Talk.Find(scr_[1]);
  if (!talk) return;
  const EventCharaData* speaker = Data::EventChara.Find(talk->eventCharaId);
  screen_ = Host().ShowToast(FirstText(talk), speaker ? speaker->imgId : 0);
}

// Without a row for the message nothing is shown, screen_ keeps its value and onClose is dropped.
// Whatever a caller puts in onClose therefore depends on the message existing.
void ScriptCommands::ShowMessage(int messageId, const String& arg, std::function<void()> onClose) {
  if (Data::EventMessage.Find(messageId)) screen_ = Host().ShowEventMessage(messageId, arg, std::move(onClose));
}

void ScriptCommands::ExecuteScriptEventMsg() { ShowMessage(scr_[1], u""); }

void ScriptCommands::ExecuteScriptNews() {
  const int newsId = scr_[1];
  Discover(Data::News.Find(newsId));
  // A mail has an id of its own, so the one that belongs to the news is found by its content id.
  // The type is compared as well, because mails of other types may carry the same number for other
  // content.
  MailData* notice = Data::Mail.FindFirst(
      [&](const MailData& mail) { return mail.type == MailType::News && mail.contentId == newsId; });
  if (notice) notice->Find(false);
  screen_ = Host().ShowNews(newsId, arg_);
}

void ScriptCommands::DeliverMail() { Discover(Data::Mail.Find(scr_[1])); }

void ScriptCommands::PostWishText() { WishTextData::PostIfAny(scr_[1], nullptr); }

void ScriptCommands::NoticeReview() {
  if (const SnsData* review = Data::Sns.Find(scr_[1])) review->Notice();
}

// --- Flow and tags

void ScriptCommands::ExecuteScriptEvent() { park_.ExecEvent(scr_[1]); }

// Opens a pick-up: raises the flag, notes how many lines to run and drops what an earlier pick-up
// left in the list. ExecuteScriptRandomPickupEnd makes the draw.
void ScriptCommands::ExecuteScriptRandomPickupBegin() {
  park_.isRandomPickup_ = true;
  park_.randomPickupNum_ = scr_[1];
  park_.randomPickupEventScripts_.Clear();
}

void ScriptCommands::ExecuteScriptRandomPickupEnd() {
  park_.isRandomPickup_ = false;
  // Run from a copy, since a picked line may start a pick-up of its own.
  const List<AppData::EventScript> shuffled = IEnumerableExtension::Shuffle(park_.randomPickupEventScripts_);
  park_.randomPickupEventScripts_ = shuffled;
  // Taking the first lines of a shuffled list picks without repeats. With 5 lines and a number of
  // 3, three different ones run; with 2 lines and a number of 3, both run. Each run overwrites
  // screen_, so the last line picked decides what Execute returns.
  const int count = std::min(shuffled.Count(), park_.randomPickupNum_);
  for (int i = 0; i < count; ++i)
    screen_ = park_.ExecuteScript(shuffled[i].Scr, shuffled[i].Arg, shuffled[i].CharaIndex);
}

void ScriptCommands::ExecuteScriptVariable() {
  const String tag = Concat(u"<v", scr_[1], u'>');
  int* value = AppData::VariableTagReplacementTable.Find(tag);
  if (!value) return Log::Print(Concat(u"変数スクリプトの変数置換タグ ", tag, u" は、未対応です。"));
  *value = scr_[2];
}

void ScriptCommands::ExecuteScriptString() {
  const String tag = Concat(u"<s", scr_[1], u'>');
  String* value = AppData::StringTagReplacementTable.Find(tag);
  if (!value) return Log::Print(Concat(u"文字列スクリプトの文字列置換タグ ", tag, u" は、未対応です。"));
  const StringData* row = Data::String.Find(scr_[2]);
  if (!row) return Log::Print(Concat(u"文字列スクリプトの文字列 ID ", scr_[2], u" は、文字列データの範囲外です。"));
  *value = row->text;
}

void ScriptCommands::NameArea() {
  // ExecuteCustom writes the same tag, <s0>, so a text that uses it shows whichever of the two
  // commands ran last.
  if (const AreaData* area = Data::Area.Find(scr_[1])) SetStringTag(0, area->name);
}

void ScriptCommands::ExecuteCustom() {
  if (scr_[1] != kSpeakAsFirstMascot) return;
  // Picks the first mascot in table order that is in stock, then the first zone that belongs to
  // it. Nothing is written until the mascot, its character and the zone have all been found, so
  // the speaker and both name tags change together or not at all.
  const MascotData* mascot = Data::Mascot.FindFirst([](const MascotData& row) { return row.Stock > 0; });
  if (!mascot || !mascot->GetCharaData()) return;
  const ZoneData* zone = Data::Zone.FindFirst([&](const ZoneData& row) { return row.mascotDataId == mascot->charaId; });
  if (!zone) return;
  park_.currentCharaIndex_ = mascot->charaId;
  SetStringTag(0, mascot->Name);
  SetStringTag(1, zone->GetName());
}

// --- Gifts

void ScriptCommands::GiveMoney() {
  // Widened before the multiplication, so that a large number of thousands does not overflow an
  // int.
  const int64_t amount = int64_t{scr_[1]} * AppData::kMoneyUnit;
  // The money is added in the callback, not here, so a line whose message does not exist gives
  // nothing. The amount is captured by value because this function has returned by the time the
  // message closes.
  ShowMessage(scr_[2], YEN(amount), [amount] { AppData::GetInstance().AddMoney(amount, RecordType::Reward); });
}

void ScriptCommands::GiveEmotion() {
  EmotionData* emotion = Data::Emotion.Find(scr_[1]);
  // Both rows are tested before the stock changes, because here the gift is made at once and not
  // in a callback. Without this test a wrong message id would give the emotion silently.
  if (!emotion || !Data::EventMessage.Find(scr_[3])) return;
  emotion->AddStock(scr_[2]);
  ShowMessage(scr_[3], u"");
}

void ScriptCommands::GivePoints() {
  const int type = scr_[1];
  const int amount = scr_[2];
  // Bounds the type before it becomes part of a picture tag and is turned into a PointType.
  // Negative types and those beyond Point4 give nothing.
  if (type < kAllPointTypes || type > Ordinal(PointType::Point4)) return;
  // One range serves both cases. Type 0 runs from Point1 to Point4, so an amount of 5 shows four
  // icons and a single 5, and adds 5 to each of the four types. Type 2 makes a range of one and
  // adds 5 to that type alone.
  const int first = type == kAllPointTypes ? Ordinal(PointType::Point1) : type;
  const int last = type == kAllPointTypes ? Ordinal(PointType::Point4) : type;
  StringBuilder icons;
  for (int each = first; each <= last; ++each) icons.Append(Concat(u"<pic=point", each, u'>'));
  Host().ShowEventMessage(EventMessageData::ID_GET_POINT, Concat(icons.View(), u'\t', amount), [=] {
    for (int each = first; each <= last; ++each) AppData::GetInstance().AddPoint(PointType{each}, amount, false);
  });
}

void ScriptCommands::MoneyReward() {
  screen_ = Host().ShowReward(scr_[2], RewardType::Money, -1, scr_[1] * AppData::kMoneyUnit, TalkCharaType::EventChara);
}

void ScriptCommands::GoodsReward() {
  if (!Data::Goods.Find(scr_[1])) return;
  screen_ = Host().ShowReward(-1, RewardType::Goods, scr_[1], scr_[2], TalkCharaType::EventChara);
}

void ScriptCommands::ExecuteFacilityStock() {
  if (FacilityData* facility = Data::Facility.Find(scr_[1])) facility->AddStock(scr_[2]);
}

void ScriptCommands::ExecuteSkipTimer() { park_.AddSkipTimer(scr_[1]); }

void ScriptCommands::GivePromotionTickets() { park_.AddPromotionTicket(scr_[1]); }

void ScriptCommands::GiveConstructionCards() { park_.AddConstructionCard(scr_[1]); }

void ScriptCommands::ExecuteVipTicket() {
  const int count = scr_[1];
  park_.AddVipTicket(count);
  // The count goes to the park whatever its sign, but the popup speaks of tickets received and so
  // appears only for a positive one.
  if (count <= 0) return;
  PopupSystem::AddPopup(LT(u"招待チケットを<0>枚手に入れました", count),
                        Data::EventChara[Define::EVENT_CHARA_ID_ASSISTANT]);
}

void ScriptCommands::ExecuteRecommendTicket() { park_.AddRecommendTicket(scr_[1]); }

// --- Discoveries

void ScriptCommands::FindResearch() {
  // What is found is the facility that the research leads to, not the research row. Discover
  // accepts null, so a research without a facility does nothing.
  if (const ResearchData* research = Data::Research.Find(scr_[1])) Discover(research->GetFacilityData());
}

void ScriptCommands::FindFacility() { Discover(Data::Facility.Find(scr_[1])); }

void ScriptCommands::AnnounceFacility() {
  if (Discover(Data::Facility.Find(scr_[1]))) screen_ = Host().AnnounceFacility(scr_[1]);
}

void ScriptCommands::UnlockArea() {
  if (AreaData* area = Data::Area.Find(scr_[1])) area->Unlock(true);
}

void ScriptCommands::FindAreaCategory() {
  // The value is the row of an area that serves as a sample, not a category number. All areas of
  // its category that are still unfound are found, the sample included.
  const AreaData* sample = Data::Area.Find(scr_[1]);
  const int category = sample ? sample->category : -1;
  for (AreaData& area : Data::Area) {
    if (area.category == category && area.isUnfound()) area.Find(true);
  }
}

void ScriptCommands::UnlockMenu() {
  // The event goes out whenever the menu's row exists, even if it had been found before, so
  // listeners must bear a repeat.
  if (Discover(Data::Menu.Find(scr_[1]))) EventManager::Send(MenuReleasedEvent{scr_[1]});
}

void ScriptCommands::FindPower() {
  Discover(Data::Power.Find(scr_[1]));
  screen_ = Host().AnnouncePower(scr_[1]);
}

void ScriptCommands::NewCustomer() {
  const CharaData* chara = Discover(Data::Chara.Find(scr_[1]));
  screen_ = Host().AnnounceCustomer(chara ? chara->id : -1);
}

void ScriptCommands::FindCast() {
  CharaData* chara = Data::Chara.Find(scr_[1]);
  // Leaving early for a cast member who is already known keeps the announcement to the first time.
  // The next test limits the command to the two staff categories, and both come before Find so
  // that a refused character stays as it was.
  if (!chara || !chara->isUnfound()) return;
  if (chara->category != CharaCategory::Staff && chara->category != CharaCategory::ParadeStaff) return;
  chara->Find(true);
  Host().AnnounceCast(chara->id);
}

void ScriptCommands::FindReviewer() {
  const ReviewerData* reviewer =
      Data::Reviewer.FindFirst([&](const ReviewerData& row) { return row.charaId == scr_[1]; });
  if (reviewer && Discover(reviewer->GetCharaData())) Host().AnnounceReviewer(reviewer->id);
}

void ScriptCommands::FindParadeFloat() {
  VehicleData* vehicle = Data::Vehicle.Find(scr_[1]);
  if (!vehicle || vehicle->type != VehicleType::ParadeFloat) return;
  vehicle->Find(true);
  Host().AnnounceVehicle(vehicle->id);
}

void ScriptCommands::FindSeasonEvent() {
  SeasonEventData* event = Data::SeasonEvent.Find(scr_[1]);
  if (!event) return;
  // Only the marking is skipped for an event that is already found. The announcement is made each
  // time the command runs.
  if (event->isUnfound()) event->Find(true);
  Host().AnnounceSeasonEvent(event->id);
}

// --- The camera

void ScriptCommands::ExecuteScriptMoveCamera(int facilityDataId, int frameLength) {
  // Any negative id stands for the latest facility, not just -1. If that has no row either, the
  // camera stays where it is.
  const FacilityData* facility = Data::Facility.Find(facilityDataId < 0 ? park_.latestFacilityId_ : facilityDataId);
  if (!facility) return;
  Camera& camera = park_.GetWorld().GetCamera();
  camera.StartMove(*facility, frameLength, false);
  // The destination comes from the camera, because the facility overload of StartMove works out
  // the place itself. It is read after the move has started, and only if the camera did start
  // moving.
  if (!park_.talkAhead_.IsNullOrEmpty() && camera.IsMoving()) LeaveRoomForTalk(camera.MoveDestination());
}

void ScriptCommands::CameraToFacility() { ExecuteScriptMoveCamera(scr_[1], scr_[2]); }

void ScriptCommands::CameraToFlag() {
  // A flag without a noted place falls back to the latest facility, so the script still has
  // something to look at.
  const PointF* place = park_.FlagFacilities_.Find(FlagOfBit(scr_[1]));
  if (!place) return ExecuteScriptMoveCamera(park_.latestFacilityId_, scr_[2]);
  LookAt(*place, scr_[2]);
}

void ScriptCommands::CameraToMark() {
  if (const auto place = FindCameraPoint(park_.GetWorld().GetMap(), scr_[1])) LookAt(*place, scr_[2]);
}

// The two values are taken as a point of the view as they stand, with no search for a cell: 89,
// 320, 160, 30 looks at (320, 160) with a length of 30 frames.
void ScriptCommands::CameraToPoint() { LookAt(PointF(Point(scr_[1], scr_[2])), scr_[3]); }

void ScriptCommands::LookAt(const PointF& place, int frames) {
  Camera& camera = park_.GetWorld().GetCamera();
  // The move starts before room is made for the talk, in the same order as in
  // ExecuteScriptMoveCamera.
  camera.StartMove(place, frames, false);
  if (!park_.talkAhead_.IsNullOrEmpty()) LeaveRoomForTalk(place);
}

// A look at open ground, where no building stands, is for a talk about the spot that the view centres, where the
// marker stands as the talk closes: the look ends there, so that the picture behind the talk is the view that it closes
// onto. Room left for one square of grass would frame the map elsewhere, and the view would move again after the talk.
void ScriptCommands::LeaveRoomForTalk(const PointF& place) {
  Camera& camera = park_.GetWorld().GetCamera();
  if (StandsOnOpenGround(park_.GetWorld(), place)) {
    camera.LookForTalk();
  } else {
    camera.LeaveRoomForTalk(ShownAbout(park_.GetWorld(), place));
  }
  // Ties the room to this script. NoteTalkComing compares the two, so a talk from another script
  // does not take it.
  park_.roomScript_ = park_.runningScript_;
}

void ScriptCommands::ExecuteTempCharaShow() {
  const std::optional<PointF> place = FindCameraPoint(park_.GetWorld().GetMap(), scr_[1]);
  CharaData* chara = Data::Chara.Find(scr_[2]);
  BalloonData* balloon = Data::Balloon.Find(scr_[4]);
  if (place && chara && balloon) EntityFactory::CreateTempChara(*chara, *place, scr_[3], *balloon);
}

// --- Screens

void ScriptCommands::ExecuteScriptSubForm() {
  screen_ = FormData::CreateSubForm(scr_[1]);
  // A form row may yield no screen, and only one that was made is pushed. The same reference stays
  // in screen_ for Execute to return.
  if (screen_) park_.Push(screen_);
}

void ScriptCommands::OpenStaffHouse() { Host().ShowStaffHouse(scr_[1]); }

void ScriptCommands::StartBuilding() {
  if (Data::Chip.Find(scr_[1])) Host().StartBuilding(scr_[1]);
}

void ScriptCommands::EditName() {
  if (Data::Facility.Find(scr_[1])) Host().EditFacilityName(scr_[1]);
}

void ScriptCommands::ShowHighScore() { Host().ShowHighScore(); }

// --- The park's course

void ScriptCommands::StartClock() { park_.SetStartFlag(StartFlag::TimeStop, false); }

// The flag means that time stands still, so stopping the clock raises it and StartClock lowers it.
void ScriptCommands::StopClock() { park_.SetStartFlag(StartFlag::TimeStop, true); }

void ScriptCommands::SetFlag() { park_.SetSaveFlag(FlagOfBit(scr_[1]), true); }

void ScriptCommands::ClearFlag() { park_.SetSaveFlag(FlagOfBit(scr_[1]), false); }

void ScriptCommands::ExecuteScriptFever() {
  // Tested before the lookup, since -1 is no row of the table. Any other id without an area starts
  // nothing.
  if (scr_[1] == kAllAreas) {
    AreaSystem::StartFeverAllAreas(scr_[2], false);
  } else if (AreaData* area = Data::Area.Find(scr_[1])) {
    area->StartFever(scr_[2], false);
  }
}

void ScriptCommands::SecondVisit() {
  // Candidates are customers who have been found and have visited on at least one day. With none
  // the event is not sent, as there would be nobody to draw from the list.
  const List<CharaData*> regulars = Data::Chara.Where([](const CharaData& chara) {
    return chara.isFound() && chara.category == CharaCategory::Customer && chara.VisitDaysCount > 0;
  });
  if (!regulars.IsEmpty()) EventManager::Send(SecondVisitEvent{math::Random::Pick(regulars)->id});
}

void ScriptCommands::ReleaseWish() {
  WishData* wish = Data::Wish.Find(scr_[1]);
  if (!wish) return;
  wish->Release();
  // Comes after the release, so that the count the host shows takes in the wish just released.
  Host().RefreshWishCount();
}

void ScriptCommands::UpdateGeneralWish() { WishData::UpdateGeneralWish(true); }

void ScriptCommands::PresentRank() {
  // A negative value means the rank after the park's own, held at MAX_RANK: at rank 4 it gives 5,
  // and at the highest rank it gives that rank again.
  const int rank = scr_[1] >= 0 ? scr_[1] : std::min(park_.GetRank() + 1, Define::MAX_RANK);
  // The saved rank never goes down. If 6 is stored and the script presents 5, it stays 6, so
  // running an older script again does no harm to it.
  S::Int(SAVEI_RANK_PRESENTED) = std::max(S::Int(SAVEI_RANK_PRESENTED), rank);
}

void ScriptCommands::ExecuteCreateLapSaveData() {
  // The ending is handled before the save, so that what it changes in the system data is written
  // with it.
  park_.OnEnding(true);
  park_.SaveSystem();
}

}  // namespace merrow
