/*
 * Runs the promotion offer: the start key tries to begin a promotion, and success switches the
 * window to its news, which closes by itself after a while.
 */
#include "screens/feed/SubFormPromotionPopupSub.h"

#include "park/rules/Rewards.h"
#include "park/state/AppData.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

void SubFormPromotionPopupSub::FirstUpdate() {
  apdat_.PlayJingleEx(Se::Pop);
  IsCloseBySoftKeyModoru = false;
  // Cancel stands until Execute() succeeds, so leaving the offer reports a cancel.
  result_ = Ordinal(Result::Cancel);
  ticketNum_ = apdat_.GetPromotionTicketsStock();
}

bool SubFormPromotionPopupSub::Update() {
  // The start button is not shown in this state, so it must not keep the focus.
  if (IsOnTimeLineFrame(Start) && keyFocus_->GetFocusUId() == kStartButton) {
    ResetKeyFocus();
    keyFocus_->SetShowRect(false);
  }
  if (!std::exchange(isFirstUpdated_, true)) FirstUpdate();
  // The count is compared before it grows, so with a span of 2 the third such update closes.
  if (IsExecuted() && autoCloseCount_++ >= AUTO_CLOSE_SPAN) Close();
  defaultSoftId2_ = IsExecuted() ? SOFT::NEXT : SOFT::MODORU;
  return SubFormPromotionPopup::Update();
}

void SubFormPromotionPopupSub::Draw(Graphics& g) {
  // Until the first update the ticket count is still 0.
  if (isFirstUpdated_) SubFormPromotionPopup::Draw(g);
}

bool SubFormPromotionPopupSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == kStartKey) Execute();

  const bool leaves =
      (key == Key::ID::SOFT2 || key == Key::ID::BACK) && (softId2_ == SOFT::NEXT || softId2_ == SOFT::MODORU);
  if (leaves) apdat_.PlaySe(Se::Cancel);
  return leaves;
}

void SubFormPromotionPopupSub::Execute() {
  if (!StartPromotion()) return;
  apdat_.PlaySe(Se::Chord);
  result_ = Ordinal(Result::Execute);
  GotoTimeLineFrame(Start);
}

}  // namespace merrow
