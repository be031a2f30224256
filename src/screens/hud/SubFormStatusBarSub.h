#pragma once

#include "screens/hud/SubFormStatusBar.h"
#include "ui/forms/UIFormManager.h"
#include "ui/widgets/EffectSelect.h"

namespace merrow {

// Keeps the status bar up to date and turns its board, whose clock is `draw_`.
class SubFormStatusBarSub : public SubFormStatusBar, public IHostDrawnUIForm {
 public:
  // Draws to a page of the board, and of those, to the slide at its end.
  static constexpr int BOARD_SPAN = 180;
  static constexpr int BOARD_TRANSITION_SPAN = 20;

  SubFormStatusBarSub();

  static int GetMoneyColor(int64_t money);
  // With `flush` the money text is made anew though the amount is the same.
  void UpdateInfo(bool flush);
  void SetVisible(bool visible) { visible_ = visible; }
  // To the start of the next page, or with -1 the previous one.
  void TurnBoard(int step);

  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormStatusBar::OnTouch;
  bool OnTouch(Key::ID key) override;
  void OnChangedScreenSize() override;

  bool visible_ = true;

 private:
  enum Page { kPopularityPage, kGuestsTodayPage, kGuestsStayingPage, kPageCount };

  void PlaceBoard();
  void DrawFocus(Graphics& g);

  int64_t currentMoney_ = 0;
  EffectSelect effectSelect_;
};

}  // namespace merrow
