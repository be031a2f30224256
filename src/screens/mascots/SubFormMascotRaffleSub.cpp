/*
 * Runs a straw draw between the player and rivals, driven by time line events. The base class's
 * Update moves the time line, OnTimeLineEvent answers its stops, and PlayTimeLine sends it on
 * after a wait, a rival's turn or the player's pick. DrawResult must come before AnnounceResult,
 * because it sets the `win_` that the announcement and the closing result read.
 */
#include "screens/mascots/SubFormMascotRaffleSub.h"

#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/util/SoundDefine.h"

namespace merrow {
namespace {

enum RaffleText { kStartText, kPickText, kWonText, kLostText };

}  // namespace

SubFormMascotRaffleSub::SubFormMascotRaffleSub(int mascotId)
    : mascot_(Data::Mascot[mascotId]),
      raffle_(mascot_.RivalNum),
      wait_([this](int height, int) { messageHeight_ = height; }, kMessageHeight, FormUtil::Wait::Type::Mascot) {
  // The base class gets a pointer to this object's own `raffle_`, so later picks need no copying.
  drawing_ = &raffle_;
  mascotImgId_ = Require(mascot_.GetCharaData()).imgId;
  message_ = DialogData::Get(DialogData::MascotRaffleMessage, kStartText);
}

bool SubFormMascotRaffleSub::Update() {
  // TakeTurn sets 10, so the tenth countdown restarts the time line, once; at 0 the counter is
  // idle.
  if (restartTimeLineCnt_ > 0 && --restartTimeLineCnt_ == 0) PlayTimeLine();
  wait_.Update();
  if (wait_.Count() == 0 && IsOnTimeLineFrame(Start)) PlayTimeLine();
  if (wait_.Count() == 0 && IsOnTimeLineFrame(ResultEnd)) {
    // The result is set before Close: 1 for a win, 0 for a loss.
    result_ = Ordinal(win_ ? Result::Win : Result::Lose);
    Close();
    return true;
  }
  SubFormMascotRaffle::Update();
  return true;
}

void SubFormMascotRaffleSub::OnTimeLineEvent(int eventId) {
  switch (eventId) {
    case Start:
      return wait_.Start(START_SPAN);
    case Chara1:
    case Chara2:
    case Chara3:
      // Turns the event into a place from 0 to 2, which needs Chara1 to Chara3 to be consecutive.
      return TakeTurn(eventId - Chara1);
    case TimeLineEventId::Result:
      return DrawResult();
    case RaffleOpen:
      return apdat_.PlayJingle(SoundDefine::MascotRaffleOpen);
    case ResultEnd:
      return AnnounceResult();
  }
}

void SubFormMascotRaffleSub::TakeTurn(int place) {
  constexpr int kRivalSpan = 10;
  if (place == MascotRaffle::kPlayer) {
    message_ = DialogData::Get(DialogData::MascotRaffleMessage, kPickText);
    // No countdown starts here: the time line stays put until Pick restarts it.
    isChoosing_ = true;
    keyFocus_->ResetFocus(raffle_.CharaNum() == CHARA_NUM ? UID_BUTTON2 : UID_BUTTON0);
    return;
  }
  // A place beyond the number taking part draws nothing, but still sets the countdown, or the time
  // line would stop there.
  if (place < raffle_.CharaNum()) raffle_.PickAtRandom(place);
  restartTimeLineCnt_ = kRivalSpan;
}

void SubFormMascotRaffleSub::Pick(int straw) {
  if (!isChoosing_ || !raffle_.IsFree(straw)) return;
  raffle_.Pick(MascotRaffle::kPlayer, straw);
  // Cleared with the pick, so a second key press cannot take another straw.
  isChoosing_ = keyFocus_->isVisible_ = false;
  message_ = u"";
  apdat_.PlaySe(Se::PanelHigh);
  ResetKeyFocus();
  PlayTimeLine();
}

void SubFormMascotRaffleSub::DrawResult() {
  const int winner = raffle_.DrawWinner();
  win_ = winner == MascotRaffle::kPlayer;
  raffleFrame_ = win_ ? kWon : kLost;
  for (int place = 0; place < raffle_.CharaNum(); ++place) panelFrames_[place] = place == winner ? kWon : kLost;
}

void SubFormMascotRaffleSub::AnnounceResult() {
  apdat_.PlayJingle(win_ ? SoundDefine::MascotRaffleWin : SoundDefine::MascotRaffleLose);
  message_ = DialogData::Get(DialogData::MascotRaffleMessage, win_ ? kWonText : kLostText, mascot_.Name);
  wait_.Start(RESULT_SPAN);
}

bool SubFormMascotRaffleSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  for (int straw = 0; straw < CHARA_NUM; ++straw) {
    if (key == kStrawKeys[straw]) Pick(straw);
  }
  // BACK takes straw 0, and does nothing if that one is gone.
  if (key == Key::ID::BACK) Pick(0);
  if (key == kWindowKey || key == Key::ID::SELECT) wait_.SkipReq = true;
  return SubFormMascotRaffle::OnTouch(key);
}

}  // namespace merrow
