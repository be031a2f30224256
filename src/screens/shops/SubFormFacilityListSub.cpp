/*
 * Fills the table of facilities from the buildings in the park and answers the player's choices.
 * Init collects the entries once; UpdateList then derives from them the shown entries, their rows,
 * the total and the state of the layout. facilities_ and rows_ run in parallel, so a selected row
 * number leads straight to its entry. Turning a page, or choosing a tab or season, changes a field
 * and lists again. Without a facility the form lists kinds; choosing a kind with several buildings
 * pushes a second form of this class that lists those buildings.
 */
#include "screens/shops/SubFormFacilityListSub.h"

#include "framework/text/Font.h"
#include "park/components/ChipComponent.h"
#include "park/components/FacilityComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/rules/Shopping.h"
#include "park/state/AppData.h"
#include "park/systems/FacilitySystem.h"
#include "park/systems/GoodsSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ParadeData.h"
#include "park/util/Define.h"
#include "park/util/SoundDefine.h"
#include "park/world/Camera.h"
#include "park/world/Entity.h"
#include "park/world/World.h"
#include "screens/attractions/InformationScreen.h"

namespace merrow {
namespace {

using RankingEntry = FormUtil::RankingEntry;

// The entries of the dialog row TitleFacilityList.
enum Title { kAllTitle, kKindTitle, kSouvenirZoneTitle };

bool IsSouvenirZone(const ChipData* chip) { return chip && chip->type == ChipType::SouvenirZone; }

// The order of the tests matters: anything with a goods slot is a shop whatever its chip says, and
// a zone without vehicles is caught before the test for attractions, while one with vehicles goes
// on to it.
int GetIconFrame(const RankingEntry& entry) {
  enum Frame { kRide = 0, kOther = 2, kShop = 8, kZone = 15, kMascot = 16, kStage = 18, kParade = 19 };
  const ChipData& chip = *entry.chip_;
  if (entry.facilityEntity_ && entry.facilityEntity_->HasComponent<GoodsSlotComponent>()) return kShop;
  if (chip.type == ChipType::Stage) return kStage;
  if (chip.type == ChipType::MascotHouse) return kMascot;
  if (chip.GetZoneData() && chip.VehicleNum() == 0) return kZone;
  if (chip.GetAttractionData()) return kRide;
  return chip.type == ChipType::ParadeCourseGate ? kParade : kOther;
}

// The entity whose goods the building pays for, or null.
Ref<Entity> FindCounter(const RankingEntry& entry) {
  // A dining or souvenir zone has no goods of its own, so one shop answers for the whole zone. If
  // no such shop is found, UpkeepOf falls back on the upkeep of the chip.
  if (entry.chip_->type == ChipType::RestaurantZone) return Shopping::FindRestaurant();
  if (IsSouvenirZone(entry.chip_)) return FacilityData::GetSouvenirShopEntity();
  return entry.IsShop() ? entry.facilityEntity_ : nullptr;
}

int UpkeepOf(const RankingEntry& entry, bool withGoods) {
  if (const Ref<Entity> counter = withGoods ? FindCounter(entry) : nullptr) return GoodsSystem::CalcUpkeep(*counter);
  // The gate stands for the parade, so its cost comes from the parade's chip and not from its own.
  return Require(entry.chip_->type == ChipType::ParadeCourseGate ? ParadeData::GetChipData() : entry.chip_)
      .CalcUpkeep();
}

int PopularityOf(const RankingEntry& entry) {
  const Entity* entity = entry.facilityEntity_.Get();
  // An entity without a FacilityComponent counts as 0. The souvenir zone takes the figure of its
  // shop if there is one, and otherwise keeps that of its own entity.
  if (entity && !entity->HasComponent<FacilityComponent>()) entity = nullptr;
  if (const Entity* shop = IsSouvenirZone(entry.chip_) ? FacilityData::GetSouvenirShopEntity() : nullptr) entity = shop;
  return entity ? GoodsSystem::CalcPopularity(*entity, PopularityFlags::IgnoreClosingTime) : 0;
}

template <class ValueOf>
int Sum(const InformationForms::Entries& entries, ValueOf valueOf) {
  int sum = 0;
  for (const auto& entry : entries) sum += valueOf(*entry);
  return sum;
}

}  // namespace

int SubFormFacilityListSub::GetMenuState() {
  return World::Current().GetSystem<FacilitySystem>().EnumerateFacilities().IsEmpty() ? 0 : 1;
}

// Pages are numbered like the states, from Stock at 0 to Season at 4, which makes five. DataType
// casts the page number to a state, so the first five values of the enum must stay in page order.
SubFormFacilityListSub::SubFormFacilityListSub() { maxPage_ = Season + 1; }

SubFormFacilityListSub::SubFormFacilityListSub(int facilityId) : activeFacility_(&Data::Facility[facilityId]) {
  maxPage_ = 1;
}

bool SubFormFacilityListSub::Init() {
  IsCloseBySoftKeyModoru = false;
  activeSeason_ = apdat_.GetSeason();
  footerName_ = DialogData::Get(DialogData::FacilityListFooter);
  allFacilities_ = InformationForms::AllFacilities();
  // These marks have to be set before UpdateList, which uses them to leave the zone's shops out of
  // the kinds and to add them to the zone's own list.
  for (const auto& entry : allFacilities_) entry->isInSouvenirZone_ = entry->facility_->IsSouvenirZoneFacility();
  UpdateList();
  return SubFormFacilityList::Init();
}

// Gives null when no row is selected or the number lies outside facilities_, so callers have to
// check.
const FormUtil::RankingEntry* SubFormFacilityListSub::SelectedEntry() const {
  const int row = SelectedRow();
  return row >= 0 && row < facilities_.Count() ? facilities_[row].Get() : nullptr;
}

InformationForms::Entries SubFormFacilityListSub::BuildingsOf(const FacilityData& facility) const {
  return allFacilities_.Where([&](const Ref<Entry>& entry) { return entry->facility_ == &facility; });
}

// Works on the entries that Init collected: figures are calculated anew, but the set of buildings
// stays. With five buildings in rows of their own kinds and three shops inside the souvenir zone,
// the Stock rows add up to 5 and the footer shows 8.
void SubFormFacilityListSub::UpdateList() {
  if (IsSub()) {
    ListBuildings();
  } else {
    ListKinds();
  }
  rows_.Clear();
  footerValue_ = 0;
  for (const auto& entry : facilities_) {
    rows_.Add(MakeRow(*entry));
    footerValue_ += rows_.Last().value;
  }
  // The souvenir zone's shops have no row, but they count.
  if (DataType() == Stock) footerValue_ = allFacilities_.Count();
  // The scroll list is set up only now, when the rows and the initial selection are final.
  InitScrollList();
  GotoTimeLineFrame(DataType());
}

void SubFormFacilityListSub::ListBuildings() {
  const bool withShops = IsSouvenirZone(activeFacility_->GetChipData());
  title_ = DialogData::Get(DialogData::TitleFacilityList, withShops ? kSouvenirZoneTitle : kKindTitle,
                           activeFacility_->Name());
  // Category shows upkeep as its figure, so it borrows the name of that column.
  itemName_ = Define::FACILITYLIST_ITEM_NAMES[Upkeep];
  facilities_ = allFacilities_.Where([&](const Ref<Entry>& entry) {
    return entry->facility_ == activeFacility_ || (withShops && entry->isInSouvenirZone_);
  });
}

void SubFormFacilityListSub::ListKinds() {
  FormUtil::NeedsUpdateList = false;
  // Must be read before facilities_ is cleared, since the selected row number refers to the old
  // list.
  const FacilityData* selected = SelectedEntry() ? SelectedEntry()->facility_ : nullptr;
  title_ = DialogData::Get(DialogData::TitleFacilityList, kAllTitle);
  itemName_ = Define::FACILITYLIST_ITEM_NAMES[pageNum_];

  // The first building of a kind stands for it.
  facilities_.Clear();
  // Does two jobs: it marks the kinds that already have a row, and it keeps their figures so that
  // the sort need not calculate them again.
  Dictionary<int, int> values;
  for (const auto& entry : allFacilities_) {
    if (entry->isInSouvenirZone_ || values.ContainsKey(entry->facility_->id)) continue;
    facilities_.Add(entry);
    values.Add(entry->facility_->id, GetValue(*entry));
  }
  if (DataType() != Stock) {
    // Highest figure first, and the lower id first among equals: 500 for id 9, 300 for id 7 and
    // 300 for id 4 come out as 9, 4, 7. Stock skips this and keeps the order of the entries.
    facilities_.SortBy(
        [&](const Ref<Entry>& entry) { return std::pair(-values[entry->facility_->id], entry->facility_->id); });
  }
  // The selection follows the kind, not the row number, as each page sorts differently.
  initialSelected_ =
      facilities_.FindIndex([selected](const Ref<Entry>& entry) { return entry->facility_ == selected; });
}

int SubFormFacilityListSub::GetValue(const Entry& entry) const {
  constexpr int kUsualRate = 100;
  const FacilityData& facility = *entry.facility_;
  switch (DataType()) {
    case Stock:
      return BuildingsOf(facility).Count();
    case Upkeep:
      return Sum(BuildingsOf(facility),
                 [this](const Entry& building) { return UpkeepOf(building, /*withGoods=*/ActiveTab() == 1); });
    case Popularity: {
      // The average over the buildings of the kind, rounded toward zero: 70 and 75 give 145 / 2 =
      // 72. The list holds at least the entry itself, so the count is not 0.
      const Entries buildings = BuildingsOf(facility);
      return Sum(buildings, PopularityOf) / buildings.Count();
    }
    case UseCount:
      return ActiveTab() == 0 ? facility.AnnualUseCount : facility.DailyUseCount;
    case Season:
      // Shown as the difference from the usual rate: 120 becomes 20 and 85 becomes -15.
      return facility.seasonPopularityRates[activeSeason_] - kUsualRate;
    default:
      // The zone itself pays for its shops.
      return entry.isInSouvenirZone_ ? 0 : UpkeepOf(entry, /*withGoods=*/true);
  }
}

SubFormFacilityList::Row SubFormFacilityListSub::MakeRow(const Entry& entry) const {
  const FacilityData& facility = *entry.facility_;
  // An entry without an entity gets neither the icon nor the construction mark; with one, exactly
  // one of the two is shown.
  const auto* chip = entry.facilityEntity_ ? entry.facilityEntity_->GetComponent<ChipComponent>() : nullptr;
  const bool underConstruction = chip && chip->IsUnderConstruction();
  return {.name = entry.GetName(/*withSerialNo=*/IsSub()),
          .iconFrame = GetIconFrame(entry),
          .iconVisible = entry.facilityEntity_ && !underConstruction,
          .underConstruction = underConstruction,
          .value = GetValue(entry),
          .dataVisible = !entry.isInSouvenirZone_,
          .level = facility.Level,
          .levelVisible = facility.CanResearch(),
          .levelMaxVisible = facility.IsMaxLevel()};
}

bool SubFormFacilityListSub::Update() {
  const Entry* selected = SelectedEntry();
  // The key that leads to the building is offered only if the row means a single place: a row of
  // one kind's buildings, or a facility that exists once.
  const bool isOnePlace = selected && selected->facilityEntity_ && (IsSub() || selected->facility_->IsUnique());
  defaultSoftId1_ = isOnePlace ? SOFT::BUILDING : SOFT::NONE;
  // Checked once after a row has been chosen, in case the screen opened from it asked for a new
  // list. ListKinds clears NeedsUpdateList, while ListBuildings leaves it set.
  if (std::exchange(needsCheckUpdate_, false) && FormUtil::NeedsUpdateList) UpdateList();
  // Once the camera moves, the form closes and skips the rest of its update.
  if (World::Current().GetCamera().IsMoving()) {
    result_ = 0;
    Close();
    return true;
  }
  SubFormFacilityList::Update();
  return true;
}

void SubFormFacilityListSub::Draw(Graphics& g) {
  Font::PushLocalizeSetting(true);
  // The guard undoes the push on every way out of the function, so the setting cannot leak into
  // what is drawn next.
  ScopeGuard pop([] { Font::PopLocalizeSetting(); });
  SubFormFacilityList::Draw(g);
}

void SubFormFacilityListSub::UpdatePage() {
  apdat_.PlaySe(SoundDefine::ChangePage);
  // The list is built anew and keeps the key focus, so that the player can leaf on.
  UpdateList();
}

bool SubFormFacilityListSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= facilities_.Count()) return false;  // A row drawn for another screen's list.
  const Ref<Entry> entry = facilities_[id];
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  needsCheckUpdate_ = true;
  if (IsSub()) {
    // The entries passed along go with the index: the rows themselves for one kind, but the whole
    // park for a unique facility, whose position must then be looked up there. The souvenir zone
    // is kept out of that second case so that its shops get listed.
    ShowInformation(facilities_, id);
  } else if (entry->facility_->IsUnique() && !IsSouvenirZone(entry->chip_)) {
    ShowInformation(allFacilities_, allFacilities_.IndexOf(entry));
  } else {
    Push(New<SubFormFacilityListSub>(entry->facility_->id));
  }
  return false;
}

void SubFormFacilityListSub::ShowInformation(const Entries& entries, int index) {
  // The tab and the start flag are shared through FormUtil, so they are set before the information
  // screen is opened.
  FormUtil::SetActiveTabNo(InformationScreen::kTopTab);
  FormUtil::IsStartingInfo = true;
  InformationForms::ShowInformationForm(entries, index, this);
}

bool SubFormFacilityListSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (const Entry* entry = SelectedEntry(); key == Key::ID::SOFT1 && entry && entry->facilityEntity_) {
    const int facilityId = entry->facility_->id;
    const PointF place = FacilityData::GetCameraPositionIsometric(facilityId, *entry->facilityEntity_);
    World::Current().GetCamera().StartMoveToShow(place, FacilityData::GetCameraExtentIsometric(facilityId),
                                                 InformationScreen::kCameraFrames, /*keepGameFormState=*/false);
    result_ = 0;
    apdat_.PlaySe(SoundDefine::CloseSubForm);
    return true;
  }
  if (key == Key::ID::SOFT2 && softId2_ == SOFT::MODORU) {
    apdat_.PlaySe(SoundDefine::CloseSubForm);
    return true;
  }
  if (key == Key::ID::LEFT) MinusPage();
  if (key == Key::ID::RIGHT) PlusPage();
  if (DataType() == Season) ChooseSeason(key);
  // The comparison gives 0 for the first tab key and 1 for the second. Each page has its own
  // element in activeTabs_, so a page keeps its tab while the player leafs through the others.
  if (!IsSub() && (key == kTabKeys[0] || key == kTabKeys[1])) Choose(activeTabs_[pageNum_], key == kTabKeys[1]);
  return SubFormFacilityList::OnTouch(key);
}

void SubFormFacilityListSub::ChooseSeason(Key::ID key) {
  constexpr int kSeasons = AppData::SEASON_END;
  if (Ordinal(key) < kSeasons) Choose(activeSeason_, Ordinal(key));
  // The remainder wraps around at both ends. With four seasons, 3 goes on to (3 + 1) % 4 = 0, and
  // 0 goes back to (0 + 4 - 1) % 4 = 3; adding kSeasons first keeps the value from turning
  // negative.
  if (key == kNextSeasonKey) Choose(activeSeason_, (activeSeason_ + 1) % kSeasons);
  if (key == kPreviousSeasonKey) Choose(activeSeason_, (activeSeason_ + kSeasons - 1) % kSeasons);
}

void SubFormFacilityListSub::Choose(int& choice, int value) {
  // Exchange writes the new value and returns the old one, so choosing the same again makes no
  // sound and keeps the list. The value must be in place before UpdateList, which reads it through
  // the member that choice refers to.
  if (std::exchange(choice, value) == value) return;
  apdat_.PlaySe(SoundDefine::ChangeTab);
  UpdateList();
}

}  // namespace merrow
