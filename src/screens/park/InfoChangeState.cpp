/*
 * Lets the keys walk along the bars and act on the focused one. The constructor fixes the list of
 * reachable items, and the focus is an index into it that is kept in the form. Each Update moves
 * that focus first, so a select key in the same frame acts on the new item.
 */
#include "screens/park/InfoChangeState.h"

#include "R/FormEditor.h"
#include "framework/app/Canvas.h"
#include "park/state/AppData.h"
#include "park/systems/AreaSystem.h"
#include "park/world/World.h"
#include "screens/feed/SubFormPromotionPopupSub.h"
#include "screens/feed/SubFormReviewBarSub.h"
#include "screens/feed/SubFormSNSWishSub.h"
#include "screens/hud/SubFormHeadLineSub.h"
#include "screens/hud/SubFormStatusBarSub.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

InfoChangeState::InfoChangeState(GameForm& form)
    : GameState(form),
      effectSelect_(R::FormEditor::IMG_EFFECT_KEY_SELECT),
      reviewBar_(UIFormManager::SearchFrontForm<SubFormReviewBarSub>()) {
  // Added in the order in which Left and Right pass them. The status bar is always there, so index
  // 0 is valid even with both buttons hidden; with only the promotion shown, it is 0 and the
  // status bar 1.
  if (reviewBar_->IsVisible()) commands_.Add(Command::Feed);
  if (reviewBar_->IsVisiblePromo()) commands_.Add(Command::Promotion);
  commands_.Add(Command::StatusBar);
  form_.infoFocus_ = 0;
}

void InfoChangeState::Update() {
  MoveFocus();
  if (IsStatusBarFocused()) TurnStatusBoard();

  if (canvas_.CheckKeyPulse(Canvas::KEY_SELECT)) {
    Select();
  } else if (apdat_.IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form_.ChangeState(GameForm::STATE_MAIN);
  } else if (canvas_.CheckKeyRepeat(Canvas::KEY_X)) {
    UIFormManager::SearchFrontForm<SubFormHeadLineSub>()->Toggle();
  }
  effectSelect_.Update(form_.IsTopForm());
}

void InfoChangeState::MoveFocus() {
  int& focus = form_.infoFocus_;
  // The focus stops at both ends rather than wrapping: with three items, Right at 2 stays at 2.
  if (canvas_.CheckKeyRepeat(Canvas::KEY_LEFT)) focus = std::max(focus - 1, 0);
  if (canvas_.CheckKeyRepeat(Canvas::KEY_RIGHT)) focus = std::min(focus + 1, commands_.Count() - 1);
}

void InfoChangeState::TurnStatusBoard() {
  const auto statusBar = UIFormManager::SearchFrontForm<SubFormStatusBarSub>();
  if (canvas_.CheckKeyRepeat(Canvas::KEY_UP)) statusBar->TurnBoard(-1);
  if (canvas_.CheckKeyRepeat(Canvas::KEY_DOWN)) statusBar->TurnBoard(1);
}

void InfoChangeState::Select() {
  if (Focused() == Command::Promotion) {
    // A promotion that cannot start leaves the state and its focus as they are. The status bar
    // matches neither branch and simply leads back to the main state.
    if (!world_.GetSystem<AreaSystem>().CanStartPromotionalFever()) return;
    formMan_.Push(New<SubFormPromotionPopupSub>());
  } else if (Focused() == Command::Feed) {
    formMan_.Push(New<SubFormSNSWishSub>(SubFormSNSWish::Tab::Timeline));
  }
  form_.ChangeState(GameForm::STATE_MAIN);
}

void InfoChangeState::Draw(Graphics& g) {
  constexpr int kInset = 6;
  if (IsStatusBarFocused()) return;  // It draws its own highlight.
  const auto button = Focused() == Command::Feed ? reviewBar_->GetButtonRect1() : reviewBar_->GetButtonRect2();
  // A button of 40 by 30 at (10, 20) gets a highlight of 28 by 18 at (16, 26).
  effectSelect_.SetPos(button.X + kInset, button.Y + kInset, button.Width - 2 * kInset, button.Height - 2 * kInset);
  effectSelect_.Draw(g);
}

}  // namespace merrow
