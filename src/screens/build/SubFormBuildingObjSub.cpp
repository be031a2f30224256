/*
 * Fills the thumbnail list with one entry per chip of a group and carries a choice through to its
 * end. Init builds the entries, Update keeps the panel and scroll arrows in step with the list,
 * and OnSelectedScrollList decides what a pressed row leads to. Chips laid over an area go
 * straight to the build state. Others pass Refuse, wait in confirmation while OnTouch turns,
 * builds or goes back, and are placed by Build. The flag isConfirmation_ separates the two stages,
 * and result_ tells the outcome.
 */
#include "screens/build/SubFormBuildingObjSub.h"

#include "R/FormEditor.h"
#include "framework/app/KInput.h"
#include "framework/base/Log.h"
#include "park/rules/Building.h"
#include "park/rules/CellShapes.h"
#include "park/rules/ObjectPlacement.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MascotData.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/park/GameForm.h"
#include "ui/forms/FormUtil.h"

namespace merrow {
namespace {

constexpr int kUnfoundBright = 64, kUnavailableBright = 128;

// A mascot that is missing or has no name puts an empty string in place of "<m>", so the tag
// itself never reaches the panel.
String ExplainFound(const FacilityData& facility) {
  if (facility.mascotId < 0) return facility.explain;
  const MascotData* mascot = Data::Mascot.Find(facility.mascotId);
  return facility.explain.Replace(u"<m>", mascot && !mascot->Name.IsNullOrEmpty() ? mascot->Name : String(u""));
}

// A hint at how to find it.
String ExplainUnfound(const FacilityData& facility) {
  // These values are passed on as the index of the dialogue text, so their order has to agree with
  // the table's.
  enum Hint { kByLevel, kBySpecial, kByRank, kUnknown };
  const auto hint = [](Hint index, const String& args) {
    return DialogData::Get(DialogData::BuildingObjExplain, index, args);
  };
  if (facility.termScript.IsNullOrEmpty()) return hint(kUnknown, u"");

  // Only the first line of the script gives the hint: its kind, then a rank or a facility id, then
  // a further argument.
  const ScriptLine line = facility.termScript[0];
  const ScriptCondition kind{line[0]};
  if (kind == ScriptCondition::Rank) return hint(kByRank, Concat(line[1], u"\t", S::Int(SAVEI_RANK)));
  const bool isByLevel = kind == ScriptCondition::FoundFacilityLevel;
  // Stays null for a kind without a hint of its own as well as for an id that is not in the table;
  // both end in the unknown hint.
  const FacilityData* other =
      isByLevel || kind == ScriptCondition::FacilitySpecial ? Data::Facility.Find(line[1]) : nullptr;
  if (!other) return hint(kUnknown, u"");
  const String target = Concat(other->Name(), u"\t", line[2]);
  return isByLevel ? hint(kByLevel, Concat(target, u"\t", other->Level)) : hint(kBySpecial, target);
}

}  // namespace

// The group may be null here, so isRangeType_ tests it first; it also relies on chipGroup_ being
// declared before it. Init closes the form before anything else uses a null group.
SubFormBuildingObjSub::SubFormBuildingObjSub(int chipGroupId, const Location& loc, std::function<void(int)> callback)
    : callback_(std::move(callback)),
      selectedLocation_(loc),
      chipGroup_(Data::ChipGroup.Find(chipGroupId)),
      isRangeType_(chipGroup_ && IsLaidOverArea(chipGroup_->category)),
      focusFrame_(R::FormEditor::IMG_EFFECT_KEY_SELECT) {
  result_ = Ordinal(Result::Default);
}

bool SubFormBuildingObjSub::Init() {
  if (!chipGroup_ || chipGroup_->chipIds.IsNullOrEmpty()) return Close();

  IsCloseBySoftKeyModoru = false;
  AppData::DeleteNew(Data::Facility);
  for (const int chipId : chipGroup_->chipIds) entries_.Add(MakeEntry(Data::Chip[chipId]));
  Log::Info(DescribeUnlockConditions());
  if (!isRangeType_) {
    GameForm::GetInstance().ChangeState(GameForm::STATE_BUILD_FACILITY);
    GameForm::GetInstance().UpdateOffscreen();
  }
  SubFormBuildingObj::Init();
  return true;
}

// The entry is a snapshot taken in Init. Refuse therefore asks CheckObject afresh instead of
// relying on canPlace or isAffordable. The count held never goes below zero: a stock of 3 with 5
// built gives 0.
SubFormBuildingObj::Entry SubFormBuildingObjSub::MakeEntry(ChipData& chip) const {
  const FacilityData& facility = Require(chip.GetFacilityData());
  Entry entry{.chip = &chip,
              .thumbnail = FitThumbnail(chip),
              .isFound = facility.isFound(),
              .canPlace = CanPlaceObject(apdat_.GetWorld().GetMap(), chipGroup_->category, chip, selectedLocation_),
              .price = chip.CalcBuildCost(),
              .isAffordable = apdat_.CheckMoney(chip.CalcBuildCost()),
              .ownNum = std::max(0, chip.Stock() - chip.BuildNum()),
              .stockVisible = facility.isFound() && !isRangeType_,
              .isNew = facility.new_};
  // Being unfound outweighs the other reasons to dim. Place and stock count only for chips put on
  // a single cell, and a price out of reach does not dim the card.
  if (!entry.isFound) {
    entry.bright = kUnfoundBright;
  } else if (!isRangeType_ && (!entry.canPlace || entry.ownNum < 1)) {
    entry.bright = kUnavailableBright;
  }
  return entry;
}

void SubFormBuildingObjSub::OnFinish() {
  // For an area chip, HandOver has already moved the game to the build state, which a change to
  // the main state here would undo.
  if (!isRangeType_) GameForm::GetInstance().ChangeState(GameForm::STATE_MAIN);
}

bool SubFormBuildingObjSub::Update() {
  // As dispInfo_ starts at -1, the first selected row also counts as a change and fills the panel.
  if (SelectedRow() != dispInfo_) UpdateInfo();
  if (const ScrollList* list = FindList()) {
    arrowVisibles_ = {list->GetTopContentsNum() > 0, list->GetLastContentsNum(true) < entries_.Count()};
  }
  SubFormBuildingObj::Update();
  GameForm::GetInstance().SetBlur(false);
  // Tab goes round the map buttons, as the arrows go along them.
  const ChipData* chip = isConfirmation_ ? GetSelectedChipData() : nullptr;
  if (chip && IsTopForm() && KInput::GetKeyDown(KeyCode::Tab)) {
    FocusButton(*chip, focusedButton_ == MapButton::Build ? MapButton::Rotate : MapButton::Build);
  }
  focusFrame_.Update(IsTopForm());
  return true;
}

void SubFormBuildingObjSub::UpdateInfo() {
  dispInfo_ = SelectedRow();
  // The old texts may stay, since the panel hides them while dispInfo_ is negative.
  if (dispInfo_ < 0) return;
  const Entry& entry = entries_[dispInfo_];
  const FacilityData& facility = Require(entry.chip->GetFacilityData());
  objName_ = entry.isFound ? facility.Name() : LT(u"？？？");
  objExplain_ = entry.isFound ? ExplainFound(facility) : ExplainUnfound(facility);
  objBuildNum_ = facility.BuildNum;
  buildNumVisible_ = entry.stockVisible;
}

ChipData* SubFormBuildingObjSub::GetSelectedChipData() const {
  return SelectedRow() < 0 ? nullptr : entries_[SelectedRow()].chip;
}

// Choosing

bool SubFormBuildingObjSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= entries_.Count()) return false;  // A row drawn for another screen's list.
  const Entry& entry = entries_[id];
  if (!entry.isFound) return false;
  if (isRangeType_) {
    HandOver(*entry.chip);
  } else if (Refuse(entry)) {
    apdat_.PlaySe(Se::Refuse);
    return false;
  } else {
    StartConfirmation(*entry.chip);
  }
  apdat_.PlaySe(Se::Click);
  // False after an object was chosen for the cell, because it has still to be confirmed.
  return isRangeType_;
}

void SubFormBuildingObjSub::HandOver(ChipData& chip) {
  GameForm::GetInstance().ChangeToBuildState(chip.id);
  result_ = Ordinal(Result::Build);
  // The call goes through a local copy, which keeps the function alive even if callback_ changes
  // during it.
  if (const auto callback = callback_) callback(chip.id);
  Require(chip.GetFacilityData()).deleteNew_ = true;
}

bool SubFormBuildingObjSub::Refuse(const Entry& entry) {
  const BuildAnswer answer =
      CheckObject(apdat_, apdat_.GetWorld().GetMap(), chipGroup_->category, *entry.chip, selectedLocation_);
  // Built here means that nothing stands in the way; the placing itself waits for Build.
  if (answer == BuildAnswer::Built) return false;
  if (answer == BuildAnswer::NoMoney) {
    apdat_.ExecEvent(EventData::ID_NO_MONEY_NO_BLUR);
  } else {
    SubFormDialogSub::Show(
        DialogData::Get(answer == BuildAnswer::NoStock ? DialogData::BuildNG_Stock : DialogData::BuildNG_Place),
        nullptr, false);
  }
  return true;
}

void SubFormBuildingObjSub::StartConfirmation(const ChipData& chip) {
  isConfirmation_ = true;
  // With update_ at 200, the select key first counts at 201 + WAIT_SELECT_FRAME.
  confirmationStart_ = update_;
  focusedButton_ = MapButton::Build;
  keyFocus_->isVisible_ = false;
  attractionsInEffectRange_ =
      apdat_.GetWorld().GetSystem<AttractionSystem>().EnumerateAttractionsInEffectRange(chip, selectedLocation_);
}

// Confirming

bool SubFormBuildingObjSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  // GoBack comes last because it acts as well as answers: the tests before it must hold before it
  // leaves the confirmation.
  if ((key == Key::ID::SOFT2 || key == Key::ID::BACK) && softId2_ == SOFT::MODORU && GoBack()) return true;

  // In confirmation the select key presses the focused map button, but not the press that chose the entry; the arrows
  // move the focus along the buttons.
  const bool isSelect = isConfirmation_ && key == Key::ID::SELECT && update_ > confirmationStart_ + WAIT_SELECT_FRAME;
  if (ChipData* chip = GetSelectedChipData()) {
    if (isSelect) {
      if (focusedButton_ == MapButton::Build) return Build(*chip);
      Rotate(*chip);
    }
    if (key == kBuildKey) return Build(*chip);
    if (key == kRotateKey) Rotate(*chip);
    if (isConfirmation_ && (key == Key::ID::LEFT || key == Key::ID::RIGHT))
      FocusButton(*chip, key == Key::ID::LEFT ? MapButton::Rotate : MapButton::Build);
  }
  return SubFormBuildingObj::OnTouch(key);
}

void SubFormBuildingObjSub::Rotate(const ChipData& chip) { direction_ = NextFacing(chip.rotationWay, direction_); }

void SubFormBuildingObjSub::FocusButton(const ChipData& chip, MapButton button) {
  if (button == MapButton::Build || chip.CanRotate()) focusedButton_ = button;
}

// True when there is no step left to take back.
bool SubFormBuildingObjSub::GoBack() {
  apdat_.PlaySe(Se::Cancel);
  direction_ = Direction::Right;
  // The exchange clears the flag and yields its old value: from confirmation this returns false
  // and the list comes back, from the list it returns true.
  return !std::exchange(isConfirmation_, false);
}

bool SubFormBuildingObjSub::Build(ChipData& chip) {
  Log::Info(Concat(u"id = ", chip.id, u", name = ", chip.Name()));
  // Any answer but Built leaves result_ and the confirmation as they were, so the player can still
  // turn the object or go back.
  if (PlaceObject(apdat_, apdat_.GetWorld().GetMap(), chip, selectedLocation_, direction_, /*tellPlayer=*/true) !=
      BuildAnswer::Built)
    return false;
  result_ = Ordinal(Result::Build);
  return true;
}

}  // namespace merrow
