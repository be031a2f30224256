/*
 * Fills the columns that the base class's layout draws, and turns a chosen card into an unlocking,
 * a building mode or a further screen. UpdateList picks the rows of the active tab, UpdateInfo
 * refreshes what can change while those rows stay, and UpdateCursor describes the selected card in
 * the footer. The researches, the chips and the columns share one row index, so they have to be
 * resized and filled together. Choices and the results of pushed forms wait in `answer_` and
 * `resultBuild_` until Update acts on them.
 */
#include "screens/build/SubFormBuildAndResearchListSub.h"

#include "R/Num.h"
#include "framework/app/Canvas.h"
#include "framework/data/BitUtil.h"
#include "park/state/AppData.h"
#include "park/systems/FacilitySystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ResearchData.h"
#include "park/util/Define.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "screens/attractions/Parts_LevelGaugeSub.h"
#include "screens/build/SubFormBuildPopupSub.h"
#include "screens/build/SubFormBuildingObjSub.h"
#include "screens/park/GameForm.h"
#include "screens/park/InformationForms.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

namespace {

// The value is both the frame of the status plate and the index of its words, so the order has to
// match the sheet and the table of names.
enum PlacedState { kUnderConstruction, kInMaintenance, kRunning };

FacilityData& FacilityOf(const ResearchData& research) { return Data::Facility[research.facilityId]; }
FacilityData& FacilityOf(const ChipData& chip) { return Data::Facility[chip.facilityId]; }

List<ResearchData*> FoundResearches() {
  List<ResearchData*> found;
  for (ResearchData& research : Data::Research) {
    if (FacilityOf(research).isFound()) found.Add(&research);
  }
  return found;
}

// The noted chips carry the ids that stand on the map, so a card's chip id has to pass through
// here before it is looked up among them.
int ModifyChipId(int chipId) { return FormUtil::RankingEntry::ChipOnMap(chipId); }

bool IsCommand(const ChipData& chip, ChipType type) {
  return chip.category == ChipCategory::Command && chip.type == type;
}

List<FacilitySystem::Facility> PlacedFacilities() {
  return World::Current().GetSystem<FacilitySystem>().EnumerateFacilities();
}

}  // namespace

int SubFormBuildAndResearchListSub::GetMenuState() {
  return FoundResearches().Any([](const ResearchData* research) { return FacilityOf(*research).CheckNew(); }) ? 2 : 1;
}

// The built chips are noted before UpdateList, which reads them for the status plates.
bool SubFormBuildAndResearchListSub::Init() {
  AppData::DeleteNew(Data::Facility);
  for (ResearchData& research : Data::Research) research.ConfirmBaseCount();
  NoteBuiltChips();
  RunOpeningScript();
  UpdateList();
  const bool ready = SubFormBuildAndResearchList::Init();
  keyFocus_->ResetFocus(kTabUids[activeTabIx_]);
  return ready;
}

// A chip that stands in several places is noted once as built, and one copy under construction is
// enough to mark its card so. Chips without a research row are never marked busy.
void SubFormBuildAndResearchListSub::NoteBuiltChips() {
  for (const auto& [chipId, location] : PlacedFacilities()) {
    if (!builtChipIds_.Contains(chipId)) builtChipIds_.Add(chipId);
    if (Data::Chip[chipId].ResearchId() >= 0 && FacilityData::HasConstruction(location, chipId))
      busyChipIds_.Add(chipId);
  }
}

void SubFormBuildAndResearchListSub::RunOpeningScript() {
  MenuData* menu = FormUtil::GetMenuData(*this);
  if (!menu || !menu->IsFirstTime()) return;
  apdat_.ExecuteScript(menu->preOpenScript);
  menu->SetExecuted(true);
  menu->deleteNew_ = true;
}

// Has to run whenever the active tab changes, as every column is laid out for that tab's rows.
void SubFormBuildAndResearchListSub::UpdateList() {
  researches_ =
      FoundResearches().Where([this](const ResearchData* row) { return Ordinal(row->tabCategory) == activeTabIx_; });
  const int count = researches_.Count();
  chips_.Resize(count);
  stateTexts_.Resize(count);
  for (auto* column : {&thumbnailImageIds_, &levels_, &stateFrames_}) column->Resize(count);
  for (auto* column : {&stateVisibles_, &levelVisibles_, &gaugeVisibles_, &isNews_, &lockedVisibles_, &unlockVisibles_})
    column->Resize(count);
  for (CostColumn& cost : releaseCosts_) {
    for (auto* column : {&cost.values, &cost.frames, &cost.imgIds}) column->Resize(count);
  }

  for (int row = 0; row < count; ++row) {
    const FacilityData& facility = FacilityOf(*researches_[row]);
    const ChipData& chip = *(chips_[row] = &Data::Chip[facility.chipDataId]);
    const int placedId = ModifyChipId(chip.id);
    // Construction outranks popularity: a facility with popularity 5 and one copy still being
    // built reads as under construction. The state is worked out for unbuilt facilities too, but
    // their plate stays hidden.
    const PlacedState state = busyChipIds_.Contains(placedId) ? kUnderConstruction
                              : facility.Popularity != 0      ? kRunning
                                                              : kInMaintenance;
    thumbnailImageIds_[row] = chip.thumbnailImgId();
    stateVisibles_[row] = builtChipIds_.Contains(placedId);
    stateFrames_[row] = state;
    stateTexts_[row] = Define::BUILD_RESEARCH_STATUS_NAMES[state];
  }
  // The list is set up for the new rows first, because UpdateInfo ends by asking for the selected
  // one.
  InitScrollList();
  UpdateInfo();
}

// Tabs open and get their new marks from the found researches of all tabs, whereas the columns
// cover the active tab only.
void SubFormBuildAndResearchListSub::UpdateInfo() {
  tabActives_ = tabIsNews_ = {};
  for (const ResearchData* research : FoundResearches()) {
    const int tab = Ordinal(research->tabCategory);
    // A category without a tab would index past the arrays.
    if (tab < 0 || tab >= CATEGORY_NUM) continue;
    tabActives_[tab] = true;
    if (FacilityOf(*research).CheckNew()) tabIsNews_[tab] = true;
  }

  for (int row = 0; row < researches_.Count(); ++row) {
    const ResearchData& research = *researches_[row];
    const ChipData& chip = *chips_[row];
    // What has a single level shows no level plate. At the highest level, say 3 of 3, the gauge
    // gives way to the layout's MAX sign.
    levelVisibles_[row] = chip.type != ChipType::Destroy && research.maxLevel > 1;
    levels_[row] = chip.Level();
    gaugeVisibles_[row] = chip.Level() < research.maxLevel;
    isNews_[row] = FacilityOf(research).CheckNew();
    lockedVisibles_[row] = research.isLocked();
    UpdateReleaseCosts(row);
  }
  UpdateCursor();
}

// The card can be unlocked only if the points suffice for all conditions, though it shows just the
// two largest. With costs of 5, 20 and 10 it shows 20 and 10, yet a lack of points for the 5 still
// withholds the key.
void SubFormBuildAndResearchListSub::UpdateReleaseCosts(int row) {
  auto conditions = researches_[row]->EnumerateReleaseConditions();
  const auto isShort = [this](const auto& condition) {
    return !apdat_.CheckPoint(condition.PointType, condition.Cost);
  };
  unlockVisibles_[row] = !conditions.Any(isShort);

  conditions.SortBy([](const auto& condition) { return -condition.Cost; });
  for (int place = 0; place < std::ssize(releaseCosts_); ++place) {
    CostColumn& column = releaseCosts_[place];
    // A cost of 0 hides the place in the layout, so its frame and picture may keep old values.
    column.values[row] = 0;
    if (place >= conditions.Count()) continue;
    column.values[row] = conditions[place].Cost;
    column.frames[row] = conditions[place].Index;
    column.imgIds[row] = isShort(conditions[place]) ? R::Num::IMG_NUM_8X9_R : R::Num::IMG_NUM_8X9_B;
  }
}

// Null when the selection lies outside the rows, as in an empty tab.
const ChipData* SubFormBuildAndResearchListSub::SelectedChip() const {
  const int row = SelectedRow();
  return row >= 0 && row < chips_.Count() ? chips_[row] : nullptr;
}

void SubFormBuildAndResearchListSub::UpdateCursor() {
  constexpr int kNoPointFrame = 4;
  dispInfo_ = SelectedRow();
  const ChipData* chip = SelectedChip();
  footerVisible_ = chip != nullptr;
  // The other footer fields keep their old values, which the hidden footer does not show.
  if (!chip) return;

  const FacilityData& facility = FacilityOf(*chip);
  footerName_ = chip->Name();
  footerCost_ = chip->CalcBuildCost();
  footerNumImgId_ = apdat_.CheckMoney(footerCost_) ? R::Num::IMG_NUM_8X10_B : R::Num::IMG_NUM_8X10_BR;
  footerNumVisible_ = footerCost_ >= 1 && apdat_.CanFacilityBuild(facility.id);
  footerExtendable_ = chip->IsRangeSelect() || chip->IsRectSelect();
  pointVisible_ = facility.emotionGroupId >= 0;
  pointFrame_ = pointVisible_ ? facility.emotionGroupId - 1 : kNoPointFrame;
  // The researcher and his balloon stand at the right end of the footer, where the price would be,
  // so they appear only without one.
  canResearchVisible_ =
      !footerNumVisible_ && !Data::Menu[MenuData::ID_RESEARCH].isLocked() && facility.CanResearchNow();
}

bool SubFormBuildAndResearchListSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= chips_.Count()) return false;
  apdat_.PlaySe(Se::Click);
  // The decision rests on the columns as UpdateInfo last left them, so they must be refreshed
  // after anything that changes points or locks.
  if (!lockedVisibles_[id]) {
    Choose(*chips_[id]);
  } else if (unlockVisibles_[id]) {
    Unlock(id);
  } else {
    apdat_.PlaySe(Se::Refuse);
    apdat_.ExecEvent(EventData::ID_NO_POINT);
  }
  return false;
}

// Takes the points without checking them, so the caller must have seen that they suffice.
void SubFormBuildAndResearchListSub::Unlock(int row) {
  ResearchData& research = *researches_[row];
  for (const auto& condition : research.EnumerateReleaseConditions()) {
    if (condition.Cost > 0) apdat_.SubPoint(condition.PointType, condition.Cost);
  }
  Push(New<SubFormBuildPopupSub>(research.facilityId));
  research.Unlock();
  // Spending can put other cards out of reach: with 30 points and two cards at 20 of the same
  // kind, unlocking one leaves 10 and takes the key off the other.
  UpdateInfo();
}

void SubFormBuildAndResearchListSub::Choose(const ChipData& chip) {
  FacilityData& facility = FacilityOf(chip);
  if (!facility.IsBuildSelect()) {
    facility.new_ = false;
    answer_ = Answer::Build;
    answerFacilityId_ = facility.id;
    return;
  }

  // The ids follow the order of the grid, and the chosen facility's place among them is where the
  // selection screen opens.
  List<int> ids;
  for (const ChipData* other : chips_) {
    if (FacilityOf(*other).IsBuildSelect() && FacilityOf(*other).IsUnlocked()) ids.Add(other->facilityId);
  }
  answer_ = Answer::Default;
  // The result packs an answer and a facility id into one number. The weak reference covers a
  // panel that is gone by the time the pushed form reports back.
  Push(New<SubFormBuildSelectSub>(ids.ToArray(), ids.IndexOf(facility.id)), [weak = WeakRef(this)](int result) {
    const auto self = weak.Lock();
    if (!self) return;
    const auto [answer, facilityId] = BitUtil::Split(result);
    self->answer_ = Answer{answer};
    self->answerFacilityId_ = facilityId;
  });
}

void SubFormBuildAndResearchListSub::CloseWith(int result) {
  result_ = result;
  Close();
}

bool SubFormBuildAndResearchListSub::Update() {
  // ActOnAnswer hides the window when it opens the object form, and the next update here brings it
  // back.
  windowVisible_ = true;
  if (World::Current().GetCamera().IsMoving()) CloseWith(kCameraMoved);
  if (resultBuild_ == Ordinal(SubFormBuildingObjSub::Result::Build)) CloseWith(kBuildChosen);

  // Taking the answer out as it is read keeps a later update from acting on it again.
  const Answer answer = std::exchange(answer_, Answer::Default);
  if (answer == Answer::Research) {
    UpdateInfo();
  } else if (answer == Answer::Build || answer == Answer::Extend) {
    ActOnAnswer(answer, Data::Chip[Data::Facility[answerFacilityId_].chipDataId]);
  }

  const ChipData* selected = SelectedChip();
  defaultSoftId1_ = selected && FacilityOf(*selected).hasInformationForm() ? SOFT::DATA : SOFT::NONE;
  // Notices a selection that has moved since the footer was last filled.
  if (SelectedRow() != dispInfo_) UpdateCursor();
  if (canvas_.CheckKeyPulse(Canvas::KEY_ZL)) OnLoopedKeyFocus9(Key::ID::LEFT);
  if (canvas_.CheckKeyPulse(Canvas::KEY_ZR)) OnLoopedKeyFocus9(Key::ID::RIGHT);
  SubFormBuildAndResearchList::Update();
  return true;
}

// Extending does nothing for a command card, and the panel stays open. An object group opens its
// own form over the panel, and the remaining choices close the panel.
void SubFormBuildAndResearchListSub::ActOnAnswer(Answer answer, const ChipData& chip) {
  const bool demolishes = IsCommand(chip, ChipType::Destroy);
  const bool isGroup = IsCommand(chip, ChipType::ChipGroup);
  if (answer == Answer::Extend) {
    if (demolishes || isGroup) return;
    constexpr int kCameraFrames = 20;
    // The wait lasts as long as the camera's move, 20 in both, so that building starts once the
    // camera has arrived.
    apdat_.ExecDelayEvent({{Ordinal(ScriptCommand::CameraToFacility), chip.facilityId, kCameraFrames},
                           {Ordinal(ScriptCommand::Wait), kCameraFrames},
                           {Ordinal(ScriptCommand::StartBuilding), chip.id}},
                          0);
  } else if (isGroup) {
    // Clears an earlier result, which Update would otherwise take for a new choice and close the
    // panel.
    resultBuild_ = -1;
    windowVisible_ = false;
    Push(New<SubFormBuildingObjSub>(chip.ChipGroupId()), [weak = WeakRef(this)](int result) {
      if (const auto self = weak.Lock()) self->resultBuild_ = result;
    });
    // The panel stays open beneath the object form, and Update closes it only if that form reports
    // Build.
    return;
  } else if (demolishes) {
    GameForm::GetInstance().ChangeState(GameForm::STATE_DESTRUCT);
  } else {
    GameForm::GetInstance().ChangeToBuildState(chip.id);
  }
  CloseWith(kBuildChosen);
}

void SubFormBuildAndResearchListSub::Draw(Graphics& g) {
  // Keeps the panel from showing behind the forms that it pushes.
  if (apdat_.IsTopForm(this)) SubFormBuildAndResearchList::Draw(g);
}

void SubFormBuildAndResearchListSub::OnDrawGauge(Graphics& g, int basex, int basey, int row) {
  if (row >= 0 && row < researches_.Count())
    Parts_LevelGaugeSub::DrawLevelGauge(g, researches_[row], basex, basey, /*isFlip=*/true);
}

void SubFormBuildAndResearchListSub::SelectTab(int tab) {
  apdat_.PlaySe(Se::Click);
  activeTabIx_ = tab;
  UpdateList();
}

void SubFormBuildAndResearchListSub::OnLoopedKeyFocus9(Key::ID key) {
  if (!Key::IsSideways(key)) return;
  const bool rightwards = key == Key::ID::RIGHT;
  for (int step = 1; step < CATEGORY_NUM; ++step) {
    // Adding the number of tabs keeps the remainder from going negative: leftwards from tab 0
    // gives (0 - 1 + 4) % 4 = 3. Closed tabs are skipped, and the search ends before it comes
    // round to the current one.
    const int tab = (activeTabIx_ + (rightwards ? step : -step) + CATEGORY_NUM) % CATEGORY_NUM;
    if (!tabActives_[tab]) continue;
    SelectTab(tab);
    if (chips_.IsEmpty()) return;
    ListAt().GotoScrollStart();
    // The cursor enters on the side it comes from, the left column when moving right and the right
    // column when moving left.
    ListAt().SetSelectId(rightwards ? 0 : kColumns - 1);
    // SelectTab filled the footer before the selection was moved, so it is filled again.
    UpdateInfo();
    return;
  }
}

bool SubFormBuildAndResearchListSub::OnTouch(Key::ID key) {
  for (int tab = 0; tab < CATEGORY_NUM; ++tab) {
    if (key == kTabKeys[tab] && tab != activeTabIx_ && tabActives_[tab]) SelectTab(tab);
  }
  if (key == Key::ID::SOFT1 && defaultSoftId1_ == SOFT::DATA) ShowInformation();
  SubFormBuildAndResearchList::OnTouch(key);
  return false;
}

void SubFormBuildAndResearchListSub::ShowInformation() {
  const auto placed = PlacedFacilities();
  InformationForms::Entries entries;
  int index = -1;
  for (const ChipData* chip : chips_) {
    if (!FacilityOf(*chip).hasInformationForm()) continue;
    // The index counts entries, not rows, since cards without an information form are left out: if
    // the first of three cards has none, selecting the third gives 1.
    if (chip == SelectedChip()) index = entries.Count();
    const int at =
        placed.FindIndex([&](const auto& facility) { return facility.chipDataId == ModifyChipId(chip->id); });
    // A facility that is not on the map is still listed, with (0, 0) as its location.
    entries.Add(New<FormUtil::RankingEntry>(at < 0 ? Location(0, 0) : placed[at].loc, chip->id));
  }
  apdat_.PlaySe(Se::Click);
  FormUtil::SetActiveTabNo(0);
  FormUtil::IsStartingInfo = true;
  InformationForms::ShowInformationForm(entries, index, this);
  dispInfo_ = -1;
  // The item can be researched from its information screen, so its level and gauge are read again, as after research
  // on the panel, at the first update once the player is back.
  answer_ = Answer::Research;
}

}  // namespace merrow
