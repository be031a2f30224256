/*
 * Drives the applicant strip: it builds the cards from staff ids, follows the selected row, fades
 * the help and draws the selected applicant's effect on the map. Choosing a card opens the details
 * form, whose result sets hasHired_, and the next Update then closes this form. Init switches on
 * the park's redrawing and OnFinish switches it off again.
 */
#include "screens/staff/SubFormStaffSelectSub.h"

#include "framework/app/TouchEvent.h"
#include "framework/data/Config.h"
#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/StaffData.h"
#include "park/world/Camera.h"
#include "park/world/Entity.h"
#include "park/world/World.h"
#include "screens/build/Prices.h"
#include "screens/park/GameForm.h"
#include "screens/staff/SubFormStaffEffectSub.h"
#include "screens/staff/SubFormStaffInfoSub.h"

namespace merrow {

SubFormStaffSelectSub::SubFormStaffSelectSub(List<int> applicantIds, Ref<Entity> staffHouseEntity)
    : applicantIds_(std::move(applicantIds)), staffHouseEntity_(std::move(staffHouseEntity)) {
  // Cards are added in the order of the ids, so one row number serves both lists. The loop reads
  // the member because the parameter has already been moved from.
  for (const int id : applicantIds_) applicants_.Add(StaffCard(&Data::Staff[id]));
  if (!staffHouseEntity_ && Config::DEBUG && !ListStaffHouses().IsEmpty()) staffHouseEntity_ = ListStaffHouses()[0];
}

SubFormStaffSelectSub::~SubFormStaffSelectSub() = default;

bool SubFormStaffSelectSub::Init() {
  // The park keeps redrawing, so that zooming shows.
  GameForm::GetInstance().shouldDraw_ = true;
  helpMessage_ = DialogData::Get(DialogData::StaffSelect);
  return SubFormStaffSelect::Init();
}

void SubFormStaffSelectSub::UpdateInfo() {
  dispInfo_ = SelectedRow();
  // A row outside the list gives a blank card, whose null staff hides the fee and the effect.
  selected_ = dispInfo_ >= 0 && dispInfo_ < applicants_.Count() ? applicants_[dispInfo_] : StaffCard();
  moneyImgId_ = PriceImage(selected_.contractMoney);
}

void SubFormStaffSelectSub::FadeHelp() {
  // Without a selection the help stays opaque for 90 updates, while the count falls from 120 to
  // 30, then fades over the last 30; at 15 it has half of kOpaque. A selection cuts the count to
  // 30 at most, so the fade starts at once, and a fade already under way is not restarted.
  if (selected_.staff) helpCnt_ = std::min(helpCnt_, kHelpFadeSpan);
  if (helpCnt_ > 0) --helpCnt_;
  helpAlpha_ = std::min(helpCnt_ * kOpaque / kHelpFadeSpan, kOpaque);
}

bool SubFormStaffSelectSub::Update() {
  if (SelectedRow() != dispInfo_) UpdateInfo();
  FadeHelp();
  if (!hasHired_) return SubFormStaffSelect::Update();
  Close();
  return true;
}

void SubFormStaffSelectSub::Draw(Graphics& g) {
  // Under another form, such as the applicant's details, nothing is drawn and the effect's counter
  // stands still.
  if (!IsTopForm()) return;
  if (selected_.staff) {
    SubFormStaffEffectSub::DrawEffect(g, staffHouseEntity_.Get(), *selected_.staff, draw_);
    draw_ = NextCount(draw_);
  }
  SubFormStaffSelect::Draw(g);
}

bool SubFormStaffSelectSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= applicantIds_.Count()) return false;
  apdat_.PlaySe(Se::Click);
  // Any result but Contract leaves hasHired_ false, so the player returns to the strip and can
  // choose again.
  Push(New<SubFormStaffInfoSub>(applicantIds_, staffHouseEntity_, id), [weak = WeakRef(this)](int result) {
    if (const auto self = weak.Lock()) self->hasHired_ = result == Ordinal(SubFormStaffInfoSub::Result::Contract);
  });
  return false;
}

bool SubFormStaffSelectSub::OnTouchEvent(TouchEvent& e) {
  if (e.type == TouchEvent::TYPE_PINCH) {
    Camera& camera = World::Current().GetCamera();
    // The pinch is added to the current scale and the sum is kept within the camera's limits. The
    // event still goes on to the base class.
    camera.SetScale(AppData::Clamp(camera.Scale() + e.pinch, camera.GetScaleMin(), camera.GetScaleMax()));
  }
  return SubFormStaffSelect::OnTouchEvent(e);
}

void SubFormStaffSelectSub::OnFinish() { GameForm::GetInstance().shouldDraw_ = false; }

}  // namespace merrow
