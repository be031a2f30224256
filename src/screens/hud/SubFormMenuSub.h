#pragma once

#include "screens/hud/SubFormMenu.h"

namespace merrow {

// The main menu. Its tabs and entries come from the menu table, and it closes with the screen that an entry opened.
class SubFormMenuSub : public SubFormMenu {
 public:
  // A negative tab is the one on which the menu last closed.
  explicit SubFormMenuSub(int tabIndex = -1);

  // --- For the park's side buttons

  // A MenuStates::State for each tab.
  static List<int> GetMenuStates();
  // Badges, by the top right corner of their button; each gives the rectangle that it covers.
  static Rect DrawNew(Graphics& g, int basex, int basey);
  static Rect DrawRankUp(Graphics& g, int basex, int basey);
  static Rect DrawWishNum(Graphics& g, int wishNum, int basex, int basey);
  static Rect DrawMailNum(Graphics& g, int mailNum, int basex, int basey);

  // --- The screen

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormMenu::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;
  void OnChangedKeyFocus(const KeyFocusRect& rect) override;
  void OnFinish() override { prevTabIndex_ = tabIndex_; }

 private:
  static void DrawCount(Graphics& g, int count, int x, int y, float scale);

  void UpdateInfo();
  void UpdateMenuStates();
  void UpdateMenuInfo();
  void UpdateTabInfo();
  void ChangeTab(int tabIndex);
  void Promote();
  bool RefusesVip() const;
  void Open(const MenuEntry& entry, Ref<MyFormBase> screen);
  // Pushes a screen, and closes the menu after it if its result passes the test.
  void PushClosingIf(const Ref<MyFormBase>& screen, bool (*closes)(int result));

  static inline int prevTabIndex_ = -1;

  MenuStates states_;
  bool closeReq_ = false;
};

}  // namespace merrow
