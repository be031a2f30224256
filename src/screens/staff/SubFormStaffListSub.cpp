/*
 * Fills the list of staff houses, words its explanation or help text, and turns touches into
 * camera moves, recruiting or closing. Update does the pending work in a fixed order: a confirmed
 * recruitment first, then the rows if they are dirty, then the texts and soft keys. The texts read
 * the cards inside the rows, so they must come after the refresh.
 */
#include "screens/staff/SubFormStaffListSub.h"

#include "R/Com.h"
#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/world/Camera.h"
#include "park/world/Entity.h"
#include "park/world/World.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/staff/StaffDialogs.h"
#include "screens/staff/SubFormRecruitConfirmationSub.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

namespace {

// Each value is the index of a text within DialogData::StaffList, so the order here has to match
// that table.
enum Line { kRecruiting, kVacant, kChooseNewHouse, kOfferRecruiting, kChooseHouse, kNoHouses };

String TextOfLine(Line line) { return DialogData::Get(DialogData::StaffList, line); }

bool IsRecruiting() { return GetRecruitWait() >= 0; }

}  // namespace

bool SubFormStaffListSub::Init() {
  parts_Dialogue_->Start(R::Com::IMG_CHARA02, TextOfLine(kNoHouses));
  return SubFormStaffList::Init();
}

void SubFormStaffListSub::UpdateList() {
  for (HouseRow& row : rows_) {
    row.card = StaffCard(StaffOf(*row.house));
    row.houseName = HouseName(*row.house);
    row.staffName = row.card.staff ? row.card.name : TextOfLine(IsRecruiting() ? kRecruiting : kVacant);
  }
}

void SubFormStaffListSub::UpdateInfo() {
  const HouseRow* selection = Selection();
  // A replacement under way wins over any selection: its prompt shows even on a staffed house.
  // Otherwise a staffed house shows its card's text, a vacant one the recruiting offer, and no
  // selection the prompt to choose.
  explainVisible_ = !IsReplacing() && selection && selection->card.staff;
  helpVisible_ = !explainVisible_ && !rows_.IsEmpty();
  if (explainVisible_) {
    explain_ = selection->card.explain;
  } else {
    explain_ = TextOfLine(IsReplacing() ? kChooseNewHouse : selection ? kOfferRecruiting : kChooseHouse);
  }
}

bool SubFormStaffListSub::Update() {
  // The exchange empties the field before the work begins, so one confirmation recruits once. A
  // house that has gone by now fails to lock and is dropped.
  if (const Ref<Entity> house = std::exchange(recruitHouse_, {}).Lock()) {
    apdat_.ExecEvent(EventData::ID_RECRUIT_START);
    Recruit(*house);
  }
  if (std::exchange(isDirty_, false)) UpdateList();
  UpdateInfo();
  UpdateSoftKey();
  cameraController_.Update();
  return SubFormStaffList::Update();
}

void SubFormStaffListSub::OnVacantHouseChosen(const Ref<Entity>& house) {
  if (IsRecruiting()) return RefuseStaffRequest(DialogData::RecruitBusy);
  apdat_.PlaySe(Se::Click);
  // The callback only records the house and leaves the recruiting to Update. It holds the list
  // weakly, so an answer that arrives after the list has gone does nothing.
  Push(New<SubFormRecruitConfirmationSub>(), [weak = WeakRef(this), house](int result) {
    const auto self = weak.Lock();
    if (self && result == Ordinal(SubFormRecruitConfirmationSub::Result::Yes)) self->recruitHouse_ = house;
  });
}

bool SubFormStaffListSub::OnTouch(Key::ID key) {
  if (cameraController_.IsMoving()) return false;
  if (key == Key::ID::SOFT1 && Selection()) ShowHouse(*Selection()->house);
  if (key != Key::ID::SOFT2 || softId2_ != SOFT::MODORU) return false;
  apdat_.PlaySe(Se::Cancel);
  // Outside a replacement the back key answers true. During one it ends the replacement and
  // answers false.
  if (!IsReplacing()) return true;
  EndReplacing();
  return false;
}

void SubFormStaffListSub::ShowHouse(const Entity& house) {
  constexpr int kCameraFrames = 25;
  apdat_.PlaySe(Se::Cancel);
  // While replacing, the list stays open and its own controller moves the view. Otherwise the
  // world's camera sets off and the list closes with result 0.
  if (IsReplacing()) return cameraController_.Move(house);
  World::Current().GetCamera().StartMove(house.Position(), kCameraFrames, /*keepGameFormState=*/false);
  result_ = 0;
  Close();
}

}  // namespace merrow
