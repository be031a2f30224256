#pragma once

#include "framework/app/LibraryFormBase.h"

namespace velmo {

// The developer's menu for trying the device's leaderboards and achievements.
class SocialForm : public LibraryFormBase {
 public:
  SocialForm();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  enum Menu {
    MENU_SHOW_SCORES,
    MENU_LOAD_SCORE,
    MENU_SEND_SCORE,
    MENU_SHOW_ACHIEVEMENTS,
    MENU_LOG_ACHIEVEMENTS,
    MENU_UNLOCK_ACHIEVEMENT,
    MENU_RESET_ACHIEVEMENT,
    MENU_MAX
  };

  void SetLoading(bool loading);
  void MoveChoice();
  void Choose();
  void UpdateLoading();
  // The rank's message lets the menu show through.
  void ShowMessage(const String& text, bool dimming = true);
  static bool IsEnabledMenu(int index);
  // The key of the board or achievement that the entry acts on, or an empty text.
  String GetMenuStringID(int index) const;
  void DrawEntry(Graphics& g, int index, int x, int y);

  bool loading_ = false;  // The player's ranks.
  int selectLDB_ = 0;
  int selectACV_ = 0;
};

}  // namespace velmo
