/*
 * Holds the rows of a staff house list and leads a tap to one of three places: the staff info, the
 * vacant house hook, or the change screen while a move is under way. A move begins when the info
 * screen answers Replace, which stores the row in replaceIndex_, and ends when the change screen
 * answers Replaced. Subclasses fill in the names through UpdateList and decide what a vacant house
 * does.
 */
#include "screens/staff/StaffHouseForm.h"

#include "framework/data/Graph.h"
#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/tables/StaffData.h"
#include "park/world/Entity.h"
#include "screens/staff/SubFormStaffChangeSub.h"
#include "screens/staff/SubFormStaffInfoSub.h"
#include "ui/layout/Elements.h"

namespace merrow {

int StaffHouseForm::GetMenuState() { return ListStaffHouses().IsEmpty() ? 0 : 1; }

StaffHouseForm::StaffHouseForm(int serialNumber)
    : cameraController_([this](bool visible) { windowVisible_ = visible; }), serialNumber_(serialNumber) {}

StaffHouseForm::~StaffHouseForm() = default;

bool StaffHouseForm::Init() {
  IsCloseBySoftKeyModoru = false;
  // Only the house and its card are set here; the two name fields stay empty for UpdateList, which
  // therefore has to run after this loop.
  for (const Ref<Entity>& house : ListStaffHouses()) rows_.Add({house, StaffCard(StaffOf(*house))});
  if (serialNumber_ >= 0) {
    initialSelectedId_ =
        rows_.FindIndex([this](const HouseRow& row) { return SerialNumberOf(*row.house) == serialNumber_; });
  }
  UpdateList();
  return LayoutForm::Init();
}

// The pointer leads into rows_, so it must not be kept across a change of the list.
const StaffHouseForm::HouseRow* StaffHouseForm::Selection() const {
  const int row = SelectedRow();
  return row >= 0 && row < rows_.Count() ? &rows_[row] : nullptr;
}

void StaffHouseForm::UpdateSoftKey() { defaultSoftId1_ = Selection() ? SOFT::BUILDING : SOFT::NONE; }

// During a move the row the member comes from is refused too, as a house cannot be exchanged with
// itself.
bool StaffHouseForm::OnSelectedScrollList(int id) {
  // The window is hidden during a flight, but keys still arrive.
  if (id < 0 || id >= rows_.Count() || id == replaceIndex_ || cameraController_.IsMoving()) return false;
  if (IsReplacing()) {
    OpenStaffChange(id);
  } else if (rows_[id].card.staff) {
    OpenStaffInfo(id);
  } else {
    OnVacantHouseChosen(rows_[id].house);
  }
  // Set before any result is known, because the screen just opened may change who lives where.
  isDirty_ = true;
  return false;
}

void StaffHouseForm::OpenStaffInfo(int row) {
  apdat_.PlaySe(Se::Click);
  Push(New<SubFormStaffInfoSub>(rows_[row].card.staff->id, rows_[row].house), [weak = WeakRef(this), row](int result) {
    const auto self = weak.Lock();
    if (self && result == Ordinal(SubFormStaffInfoSub::Result::Replace)) self->replaceIndex_ = row;
  });
}

void StaffHouseForm::OpenStaffChange(int row) {
  apdat_.PlaySe(Se::Click);
  // The house being moved from goes first and the chosen one second. Any other result keeps
  // replaceIndex_, so the player can pick another house.
  Push(New<SubFormStaffChangeSub>(rows_[replaceIndex_].house, rows_[row].house), [weak = WeakRef(this)](int result) {
    const auto self = weak.Lock();
    if (self && result == Ordinal(SubFormStaffChangeSub::Result::Replaced)) self->EndReplacing();
  });
}

void StaffHouseForm::EndReplacing() {
  replaceIndex_ = -1;
  isDirty_ = true;
}

Element StaffHouseForm::ReplaceMarker(int faintest, int strongest) {
  const auto pulse = [this, faintest, strongest] {
    // The time folds back at the half period: phases 5, 10 and 15 give 5, 10 and 5, so the veil
    // returns to its start without a jump every 20 updates.
    constexpr int kPeriod = 20;
    const int phase = update_ % kPeriod;
    return Graph::Easing(faintest, strongest, kPeriod / 2, std::min(phase, kPeriod - phase), 0);
  };
  return layout::Box({Rgb(94, 214, 39)}).Alpha(pulse).ShownIf([this](int row) { return row == replaceIndex_; });
}

}  // namespace merrow
