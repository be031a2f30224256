/*
 * Steps through a small state machine, one phase for each Update. Ask either tells the remaining
 * wait and goes to Exit, or pushes the confirmation and goes to Answered; from there a yes leads
 * to Advertise, and everything else pops the form.
 */
#include "screens/staff/RecruitForm.h"

#include "park/rules/Staffing.h"
#include "park/state/AppData.h"
#include "park/tables/EventData.h"
#include "park/world/Entity.h"
#include "screens/staff/SubFormRecruitConfirmationSub.h"
#include "screens/staff/SubFormStaffHouseListSub.h"

namespace merrow {

RecruitForm::State RecruitForm::GetRecruitState() {
  if (SubFormStaffHouseListSub::IsExist()) return State::Contract;
  return IsRecruitQueued() ? State::Recruit : State::None;
}

RecruitForm::RecruitForm(Ref<Entity> staffHouseEntity)
    : SubForm(TYPE_EVENT), staffHouse_(std::move(staffHouseEntity)) {}

RecruitForm::~RecruitForm() = default;

bool RecruitForm::Update() {
  if (phase_ == Phase::Ask) {
    Ask();
  } else if (phase_ == Phase::Answered && isConfirmed_) {
    Advertise();
  } else {
    return Pop();
  }
  SubForm::Update();
  return true;
}

void RecruitForm::Ask() {
  // A wait of 0 still counts as waiting; only a negative value lets the question be asked.
  if (const int wait = GetRecruitWait(); wait >= 0) {
    apdat_.ExecEvent(EventData::ID_RECRUIT_WAIT, nullptr, Concat(RecruitWaitMinutes(wait)));
    phase_ = Phase::Exit;
    return;
  }
  Push(New<SubFormRecruitConfirmationSub>(), [weak = WeakRef(this)](int result) {
    if (const auto self = weak.Lock())
      self->isConfirmed_ = result == Ordinal(SubFormRecruitConfirmationSub::Result::Yes);
  });
  // The answer has to arrive before the next Update, since isConfirmed_ is still false until then
  // and the form would pop.
  phase_ = Phase::Answered;
}

void RecruitForm::Advertise() {
  phase_ = Phase::Exit;
  if (CountVacantStaffHouses() == 0) {
    apdat_.ExecEvent(EventData::ID_RECRUIT_FULL0);
    return;
  }
  apdat_.ExecEvent(EventData::ID_RECRUIT_START);
  Recruit(*staffHouse_);
}

}  // namespace merrow
