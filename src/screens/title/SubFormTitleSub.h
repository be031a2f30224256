#pragma once

#include "screens/title/SubFormTitle.h"

namespace merrow {

// The first screen that takes input. It stays under the save slots until a park opens.
class SubFormTitleSub : public SubFormTitle {
 public:
  // How far above the bottom edge the buttons stand. A new-game button that is alone takes the average.
  static constexpr int CONTINUE_BASEY_PORTRAIT = 80, CONTINUE_BASEY_LANDSCAPE = 38;
  static constexpr int NEWGAME_BASEY_PORTRAIT = 47, NEWGAME_BASEY_LANDSCAPE = 8;
  static constexpr int AVERAGE_BASEY_PORTRAIT = 63, AVERAGE_BASEY_LANDSCAPE = 23;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  using SubFormTitle::OnTouch;
  // The language button takes its touches first.
  bool OnTouchEvent(TouchEvent& e) override;
  // Its pictures come from its own packs; the screens over it draw from the pages.
  bool DrawsFromAtlasPages() const override { return false; }

  // For when another language has been chosen: asks the player to start the game again, and then ends it.
  void RequestRestart();

 private:
  void PlaceButtons();
  void OpenSlots(bool continues);
  void DrawLanguageButton(Graphics& g);
  void DrawDebugMark(Graphics& g) const;

  bool isExistSaveData_ = false;  // In the first slot.
};

}  // namespace merrow
