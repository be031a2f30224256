/*
 * Runs the choice of a bonus from the first update to the grant. The first update fills the row
 * lists, a choice opens the confirmation, and its callback leaves the chosen flag in confirmed_.
 * The next update grants that flag and closes the form. The soft key follows the selected row and
 * decides whether the form can be left.
 */
#include "screens/attractions/SubFormAttractionBonusSub.h"

#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/ResearchData.h"
#include "park/util/SoundDefine.h"
#include "screens/attractions/SubFormAttractionBonusConfirmationSub.h"
#include "screens/hud/SubFormToastSub.h"
#include "ui/forms/FormUtil.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {

SubFormAttractionBonusSub::SubFormAttractionBonusSub(int facilityId) : facility_(Data::Facility[facilityId]) {
  // OnTouch decides by itself when the form may close.
  IsCloseBySoftKeyModoru = false;
}

void SubFormAttractionBonusSub::FirstUpdate() {
  Push(ScreenRegistry::Make(u"PresentBox"));
  if (!apdat_.CheckSaveFlag(GameFlag::FirstLevelMax)) {
    // The flag is set before the toast is made, so the message comes up once per save.
    apdat_.SetSaveFlag(GameFlag::FirstLevelMax, true);
    if (const ResearchData* research = facility_.GetResearchData()) {
      Push(New<SubFormToastSub>(DialogData::Get(DialogData::ToastLevelMax, 0, Concat(research->maxLevel)),
                                SubFormToastSub::Style::Standard, SubFormToastSub::kUntilTapped, /*charaImageId=*/0));
    }
  }
  // The lists must be filled before the scroll list is set up over them.
  UpdateInfo();
  InitScrollList();
}

// Appends to names_ and owned_ without clearing them, so it must run once for each form.
void SubFormAttractionBonusSub::UpdateInfo() {
  facilityName_ = facility_.Name();
  bonusIds_ = FacilityBonus::GetEffectiveIds(facility_);
  for (const int id : bonusIds_) {
    names_.Add(DialogData::Get(DialogData::AttractionBonusNames, id));
    owned_.Add(facility_.HasBonusFlag(FacilityBonus::flags[id]));
  }
}

bool SubFormAttractionBonusSub::Update() {
  if (!std::exchange(isFirstUpdated_, true)) FirstUpdate();
  // With owned_ {true, false}, row 0 gives no key and row 1 gives KETTEI. When nothing is left to
  // choose, which includes an empty list, the key is MODORU and the player can leave.
  defaultSoftId2_ = CanDecide(SelectedRow()) ? SOFT::KETTEI : owned_.Contains(false) ? SOFT::NONE : SOFT::MODORU;
  if (confirmed_ != FacilityBonusFlags::None) {
    // The exchange clears confirmed_ as it is read, so one answer is granted once.
    FacilityBonus::Grant(facility_, std::exchange(confirmed_, FacilityBonusFlags::None));
    Close();
    return true;
  }
  SubFormAttractionBonus::Update();
  return true;
}

void SubFormAttractionBonusSub::Draw(Graphics& g) {
  // Before the first update the rows and the name are still empty.
  if (isFirstUpdated_) SubFormAttractionBonus::Draw(g);
}

void SubFormAttractionBonusSub::Decide(int row) {
  using Confirmation = SubFormAttractionBonusConfirmationSub;
  // Being on top is required so that a second press cannot stack another confirmation.
  if (!CanDecide(row) || !IsTopForm()) return;
  const FacilityBonusFlags flag = FacilityBonus::flags[bonusIds_[row]];
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  // The weak reference covers a callback that runs after this form is gone.
  Push(New<Confirmation>(facility_, flag), [weak = WeakRef(this), flag](int result) {
    if (const auto self = weak.Lock(); self && result == Ordinal(Confirmation::Result::Yes)) self->confirmed_ = flag;
  });
}

bool SubFormAttractionBonusSub::OnSelectedScrollList(int id) {
  Decide(id);
  // False keeps the form open; it closes after the grant.
  return false;
}

bool SubFormAttractionBonusSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == Key::ID::BACK || key == Key::ID::SOFT2) {
    if (softId2_ == SOFT::MODORU) return true;
    if (softId2_ == SOFT::KETTEI) Decide(SelectedRow());
    // Jumps to the first bonus not yet owned: {true, true, false} selects row 2.
    if (softId2_ == SOFT::NONE && owned_.Contains(false)) ListAt().SetSelectId(owned_.IndexOf(false));
  }
  return SubFormAttractionBonus::OnTouch(key);
}

}  // namespace merrow
