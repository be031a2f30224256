/*
 * Fills in the result window and decides when it may close, by counting updates in frameCnt_.
 * FirstUpdate notes the music, starts the sound of the outcome and sets the bound fields; Advance
 * counts and shows the mark; OnTouch skips the wait or closes; OnFinish brings the music back.
 */
#include "screens/guests/SubFormVipResultSub.h"

#include "framework/app/Canvas.h"
#include "park/components/CustomerComponent.h"
#include "park/state/AppData.h"
#include "park/systems/VipSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/VipData.h"
#include "park/util/SoundDefine.h"
#include "park/world/World.h"
#include "ui/forms/FormUtil.h"

namespace merrow {
namespace {

// The visiting VIP's goal, and how much of it was reached: happiness counts down.
String HappinessText() {
  constexpr int kUnknown = 99;
  int goal = kUnknown, reached = kUnknown;
  if (const Entity* vip = World::Current().GetSystem<VipSystem>().TryGetVisitingVip()) {
    const Status& happiness = vip->Require<CustomerComponent>().Statuses()[StatusType::Happiness];
    goal = happiness.MaxValue();
    // With a maximum of 50 and 20 left, 30 was reached; with no VIP visiting, both numbers stay
    // 99.
    reached = goal - happiness.Value();
  }
  return DialogData::Get(DialogData::VipResult, 0, Concat(goal, u'\t', reached));
}

}  // namespace

SubFormVipResultSub::SubFormVipResultSub(bool isSucceeded, int vipDataId)
    : SubFormVipResult(isSucceeded), vipData_(Data::Vip[vipDataId]) {}

void SubFormVipResultSub::FirstUpdate() {
  IsCloseBySoftKeyModoru = false;
  charaImgId_ = Require(vipData_.GetCharaData()).imgId;
  // Read before the success music starts, or OnFinish would bring that back instead.
  prevBgmId_ = apdat_.GetPlayingBgm();
  if (isSucceeded_) {
    apdat_.StopJingle();
    apdat_.PlayBgm(SoundDefine::BgmVIPResultSuccess);
  } else {
    apdat_.PlayJingle(SoundDefine::VIPResultFailure);
  }
  happinessString_ = HappinessText();
}

void SubFormVipResultSub::Advance() {
  // Compares before counting, so without a touch the mark comes on the 121st update.
  nextVisible_ = frameCnt_++ >= FIXED_SPAN;
  defaultSoftId2_ = nextVisible_ ? SOFT::MODORU : SOFT::NONE;
  if (canvas_.CheckKeyPulse(Canvas::KEY_SELECT) && OnTouch(Key::ID::SOFT2)) Close();
}

bool SubFormVipResultSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key != Key::ID::_0 && key != Key::ID::SOFT2 && key != Key::ID::BACK) return false;
  if (nextVisible_) {
    apdat_.PlaySe(SoundDefine::CloseSubForm);
    return true;
  }
  if (frameCnt_ >= DISABLE_SPAN) {
    apdat_.PlaySe(SoundDefine::NextPage);
    // nextVisible_ changes in the next Advance, so the touch that skips the wait cannot close the
    // screen as well.
    frameCnt_ = FIXED_SPAN;
  }
  return false;
}

void SubFormVipResultSub::OnFinish() { apdat_.PlayBgm(prevBgmId_); }

}  // namespace merrow
