/*
 * Runs the show: FirstUpdate starts the sound, the message and the scene, and Advance then counts
 * its progress. Once Advance sets isFixed_, the touch methods let the player leave; until then
 * their input only hurries the count or goes on to the base class.
 */
#include "screens/guests/SubFormFanSub.h"

#include "framework/data/Graph.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/util/SoundDefine.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

// completed_ is worked out from fanNum_, and members are initialised in the order of their
// declaration, so fanNum_ must stay declared before it.
SubFormFanSub::SubFormFanSub(int charaDataId, bool completed)
    : charaData_(Data::Chara[charaDataId]),
      fanNum_(Data::Chara.CountIf([](const CharaData& row) { return row.IsFan; })),
      completed_(completed || fanNum_ >= Data::Chara.CountIf([](const CharaData& row) { return row.CanBeFan(); })) {}

void SubFormFanSub::FirstUpdate() {
  constexpr int kEverybody = 0, kOneMore = 1;
  apdat_.PlayJingleEx(completed_ ? SoundDefine::FanComplete : SoundDefine::Fan);
  message_ = DialogData::Get(DialogData::FanText, completed_ ? kEverybody : kOneMore,
                             Concat(charaData_.NameInSentence(), u'\t', fanNum_));
  if (parts_Fans_) parts_Fans_->Start(charaData_.id, completed_);
}

void SubFormFanSub::Advance() {
  constexpr int kHurriedSteps = 4, kMessageHeight = 50, kMessageSpan = 30;
  // The count is tested before it grows. From 0 it passes the limit of 120 on call 121, or on call
  // 31 with a touch held throughout, unless the scene is fixed sooner.
  isFixed_ = nextVisible_ = frameCnt_ >= FIXED_SPAN || (parts_Fans_ && parts_Fans_->IsFixed);
  frameCnt_ += isTouch_ ? kHurriedSteps : 1;
  messageHeight_ = Graph::Easing(0, kMessageHeight, kMessageSpan, frameCnt_, 0);
}

bool SubFormFanSub::OnTouchEvent(TouchEvent& e) {
  FormUtil::UpdateTouchState(e, Key::ID::_0, [this](bool isDown) {
    isTouch_ = isDown;
    // Once set, canExit_ stays set, even after the finger is lifted.
    canExit_ |= isDown && isFixed_;
  });
  return SubFormFan::OnTouchEvent(e);
}

bool SubFormFanSub::OnTouch(Key::ID key) {
  // Enter leaves as Back does, for a player at a keyboard.
  const bool leaves = isFixed_ && (key == Key::ID::BACK || key == Key::ID::SELECT || (key == Key::ID::_0 && canExit_));
  // Back and Select need only isFixed_, while key 0, which touches also use, needs canExit_ too.
  if (!leaves) return SubFormFan::OnTouch(key);
  apdat_.PlaySe(SoundDefine::CloseSubForm);
  return true;
}

}  // namespace merrow
