#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// A park under drifting clouds, the game's logo, and the buttons that lead to the save slots.
class SubFormTitle : public LayoutForm {
 public:
  // Where the logo stands in the view, from where it was last drawn; none before it is.
  std::optional<editor::Rect> LogoBounds() const;
  // How far below its place at the view's top the logo stands while the title is alone in a view this high. The park
  // stands on the view's foot; a view taller than the title's own height has its sky between them, and there the logo,
  // its glow and its subtitle come down to stand just above the park's roofs, under the clouds. At the top, or in the
  // middle of the sky, they left a tall window's sky empty below them. Under a window, the logo keeps its place at the
  // top, clear of the window.
  static int LoneLogoDrop(int viewHeight);

 protected:
  static constexpr int kLogoUid = 16;
  static constexpr Key::ID kStartKey = Key::ID::_0;
  static constexpr Key::ID kContinueKey = Key::ID::_1;
  static constexpr Key::ID kNewGameKey = Key::ID::_3;

  Layout Declare() override;
  void Draw(Graphics& g) override;
  void DropLogo(int drop);

  bool showStartButton_ = true;
  bool showNewGameButton_ = false;
  bool showContinueButton_ = false;
  // From the bottom edge of the view.
  int newGameY_ = 0;
  int continueY_ = 0;
  String dataNameText_;
  String appVerText_;
  String textTitle_ = u"";
  bool subTitleVisible_ = false;
  bool isCapturing_ = false;
  bool logoHidden_ = false;  // Under a window that would cut it.

 private:
  mutable std::optional<editor::Rect> logoBounds_;
  int logoDrop_ = 0;
  int drawnLogoDrop_ = 0;  // The drop where the logo was last drawn.

  Element StartButton(Key::ID key, const String& caption, int touchMargin);
  Element ContinueButton();
  Element SubTitle();
};

}  // namespace merrow
