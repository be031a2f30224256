/*
 * Runs the recruiting screen, from announcing the applicants to leaving. Update takes one step at
 * a time: the announcement, a camera flight, a confirmed exit or a refresh of the list. Choosing a
 * vacant house starts a flight and notes the house in hiringHouse_; on arrival Fly opens the
 * selection form and sets isDirty_. A later UpdateList then compares the old cards with the
 * current staff to find houses just filled, which sparkle.
 */
#include "screens/staff/SubFormStaffHouseListSub.h"

#include "R/Chara.h"
#include "framework/graphics/ResourceManager.h"
#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/tables/StaffData.h"
#include "park/world/Camera.h"
#include "park/world/Entity.h"
#include "park/world/World.h"
#include "screens/staff/StaffDialogs.h"
#include "screens/staff/SubFormStaffSelectSub.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

namespace {

// The values are passed to DialogData::Get to pick the text, so their order must follow that of
// the texts.
enum Hint { kChooseNewHouse, kVacancies, kNoVacancies, kVacantHouse, kTakenHouse };

String TextOfHint(Hint hint, const String& argument = u"") {
  return DialogData::Get(DialogData::StaffHouseList, hint, argument);
}

}  // namespace

bool SubFormStaffHouseListSub::IsExist() { return open_.Lock() != nullptr; }

bool SubFormStaffHouseListSub::Init() {
  open_ = WeakRef(this);
  orgScale_ = World::Current().GetCamera().Scale();
  applicantIds_ = DrawApplicants(randSeed_);
  return SubFormStaffHouseList::Init();
}

void SubFormStaffHouseListSub::UpdateList() {
  sparklingRows_.Clear();
  effectFrames_.Clear();
  for (int index = 0; index < rows_.Count(); ++index) {
    HouseRow& row = rows_[index];
    const StaffData* staff = StaffOf(*row.house);
    // row.card still holds the state of the last refresh here, so it must be overwritten after
    // this test, not before.
    if (staff && !row.card.staff) sparklingRows_.Add(index);
    row.card = StaffCard(staff);
    row.houseName = Concat(LT(u"No."), DE() || FR() ? " " : "", HouseNumber(*row.house));
    row.staffName = staff ? row.card.name : DialogData::Get(DialogData::StaffHouseVacant);
    effectFrames_.Add(kNoSparkle);
  }
  if (sparklingRows_.IsEmpty()) return;
  apdat_.PlaySe(Se::Sparkle);
  effectCnt_ = 1;
  UpdateEffect();
}

// With a delay of 6 and a tempo of 5, counts 6 to 10 give frame 0, 11 gives 1, 16 gives 2, and 21
// gives 3, the blank frame, which stays in the rows as the counter returns to 0 and stops.
void SubFormStaffHouseListSub::UpdateEffect() {
  if (++effectCnt_ < EFFECT_DELAY) return;
  const int frame = (effectCnt_ - EFFECT_DELAY) / EFFECT_TEMPO;
  for (const int row : sparklingRows_) effectFrames_[row] = frame;
  if (frame >= kNoSparkle) effectCnt_ = 0;
}

void SubFormStaffHouseListSub::UpdateInfo() {
  if (IsReplacing()) {
    hintText_ = TextOfHint(kChooseNewHouse);
  } else if (const HouseRow* selection = Selection()) {
    hintText_ = TextOfHint(selection->card.staff ? kTakenHouse : kVacantHouse);
  } else {
    const int vacancies = CountVacantStaffHouses();
    hintText_ = vacancies > 0 ? TextOfHint(kVacancies, Concat(vacancies)) : TextOfHint(kNoVacancies);
  }
}

bool SubFormStaffHouseListSub::Update() {
  if (effectCnt_ > 0) UpdateEffect();
  // At most one branch runs per update. During a flight isDirty_ is not even read, so a refresh
  // waits for the camera.
  if (!std::exchange(isAnnounced_, true)) {
    AnnounceApplicants();
  } else if (cameraController_.IsMoving()) {
    Fly();
  } else if (isQuitConfirmed_) {
    Leave();
  } else if (std::exchange(isDirty_, false)) {
    UpdateList();
  }
  if (IsFinished()) return true;
  UpdateSoftKey();
  UpdateInfo();
  return SubFormStaffHouseList::Update();
}

void SubFormStaffHouseListSub::AnnounceApplicants() {
  if (applicantIds_.IsEmpty()) {
    Leave();
    apdat_.ExecEvent(EventData::ID_RECRUIT_NOAPPLY);
  } else {
    apdat_.ExecEvent(EventData::ID_RECRUIT_APPLY, nullptr, Concat(applicantIds_.Count()));
  }
}

void SubFormStaffHouseListSub::OnVacantHouseChosen(const Ref<Entity>& house) {
  apdat_.PlaySe(Se::Click);
  cameraController_.Move(*house);
  hiringHouse_ = house;
}

void SubFormStaffHouseListSub::Fly() {
  cameraController_.Update();
  if (cameraController_.IsMoving()) return;
  // The exchange empties hiringHouse_, so a flight offers applicants once. A flight begun with
  // SOFT1 notes no house and ends here without a form, as does one whose house is gone.
  if (const Ref<Entity> house = std::exchange(hiringHouse_, {}).Lock()) {
    Push(New<SubFormStaffSelectSub>(applicantIds_, house));
    isDirty_ = true;
  }
}

void SubFormStaffHouseListSub::Leave() {
  result_ = 0;
  Close();
}

bool SubFormStaffHouseListSub::OnTouch(Key::ID key) {
  if (cameraController_.IsMoving()) return false;
  if (key == Key::ID::SOFT1 && Selection()) {
    apdat_.PlaySe(Se::Click);
    cameraController_.Move(*Selection()->house);
  } else if (key == Key::ID::SOFT2 && softId2_ == SOFT::MODORU) {
    apdat_.PlaySe(IsReplacing() ? Se::Cancel : Se::Refuse);
    if (IsReplacing()) {
      EndReplacing();
    } else {
      AskAboutStaff(DialogData::StaffExitConfirm, u"", NoteYes(this, &SubFormStaffHouseListSub::isQuitConfirmed_));
    }
  }
  return false;
}

void SubFormStaffHouseListSub::Draw(Graphics& g) {
  if (IsTopForm()) SubFormStaffHouseList::Draw(g);
}

void SubFormStaffHouseListSub::OnDrawApplicants(Graphics& g, int x, int y) {
  constexpr int kQueueLength = 136, kWidestStep = 16;
  // Five applicants would get 136 / 4 = 34, cut to 16; eighteen get 136 / 17 = 8. A single one
  // makes the divisor 0 and the step 0.
  const int step = std::min(DivideOrZero(kQueueLength, applicantIds_.Count() - 1), kWidestStep);
  g.SetRenderMode(Graphics::OP_ADD, kOpaque);
  const ScopeGuard resetMode([&] { g.SetRenderMode(); });
  for (const int id : applicantIds_) {
    editor::ResourceManagerExtension::DrawSebImg(
        *AppData::resChara_(), g, x, y, R::Chara::SEB_SUBFORM_WAITING_RIGHT, update_,
        {.imgId = Data::Chara[Data::Staff[id].charaId].imgId, .layer = 0, .flipMode = Graphics::FLIP_HORIZONTAL});
    x += step;
  }
}

void SubFormStaffHouseListSub::OnFinish() {
  World::Current().GetCamera().SetScale(orgScale_);
  // Cleared by hand, so IsExist is false at once even if something still holds the form.
  open_ = {};
}

}  // namespace merrow
