/*
 * Plays the introduction of one character: the constructor takes image and speech from its row,
 * FirstUpdate starts sound, timeline and message, and touches count only once nextVisible_ is set.
 */
#include "screens/staff/SubFormNewCastSub.h"

#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "ui/layout/Elements.h"

namespace merrow {

SubFormNewCastSub::SubFormNewCastSub(int charaId)
    : charaData_(Data::Chara[charaId]),
      wait_([this](int height, int) { messageHeight_ = height; }, kMessageHeight, FormUtil::Wait::Type::Get) {
  figureImgId_ = charaData_.imgId;
  speech_ = charaData_.explain;
}

void SubFormNewCastSub::FirstUpdate() {
  apdat_.PlayJingleEx(Jingle::Fanfare1);
  GotoTimeLineFrame(Start);
  wait_.Start();
  const bool isCast = charaData_.category == CharaCategory::Staff;
  message_ = DialogData::Get(DialogData::NewCastText, isCast ? 1 : 0, charaData_.Name());
}

void SubFormNewCastSub::Advance() {
  wait_.Update();
  // Tested before the count rises by 2, so 120 is reached on the 61st call. This also frees the
  // screen if Fixed has not come by then.
  if (frameCnt_ >= FIXED_SPAN) nextVisible_ = true;
  frameCnt_ += 2;
}

// Or-ed in, so that another event cannot take the mark away again.
void SubFormNewCastSub::OnTimeLineEvent(int eventId) { nextVisible_ |= eventId == Fixed; }

bool SubFormNewCastSub::OnTouch(Key::ID key) {
  if (!nextVisible_ || (key != Key::ID::_0 && key != Key::ID::BACK)) return false;
  apdat_.PlaySe(Se::Cancel);
  return true;
}

}  // namespace merrow
