#pragma once

#include <array>

#include "screens/hud/MenuEntry.h"
#include "ui/layout/LayoutForm.h"
#include "ui/layout/OneSize.h"

namespace merrow {

// The main menu's window, with four tabs beside a list, and its two buttons at the edge of the screen.
class SubFormMenu : public LayoutForm {
 public:
  static constexpr int TABMAX = 4;
  // Standing, a promote button stands two pixels up from the bottom edge, so that its plate's foot is on the line of
  // the site button's and the soft keys' plates, two rows above the edge, and the ticket count, which ends two rows
  // above the plate's foot, stands whole inside the screen instead of on its edge. The feed's button stands so too.
  static constexpr int kPortraitPromoteY = -2;

  // How far the window's cancel button stands from its usual place inside the window's top right corner, and
  // whether it is then wholly outside the window's frame.
  struct CancelPlace {
    int x = 0, y = 0;
    bool clearOfFrame = false;
  };
  static CancelPlace CancelButtonPlace();
  // How far the window stands below the middle of the screen.
  static int WindowShiftY();
  static int CancelShiftX();
  static int CancelShiftY();

  // Whether the keys move through the list rather than the tabs.
  bool IsOnScrollList() const { return keyFocus_->GetFocusUId() == SCROLL_LIST; }

 protected:
  enum FOCUS { SCROLL_LIST = 5, TAB_0 = 14, TAB_1 = 38, TAB_2 = 44, TAB_3 = 50 };

  struct Tab {
    String name;
    List<MenuData*> menus;
    bool isNew = false;
  };

  static constexpr Key::ID kSiteKey = Key::ID::_0;
  static constexpr Key::ID kPromoteKey = Key::ID::_1;
  static constexpr int kFirstTabKey = Ordinal(Key::ID::_2);
  // The count badges' digits are cut from a picture of this many cells.
  static constexpr int kDigitCells = 13;

  static constexpr std::array<int, TABMAX> GetTabUid() { return {TAB_0, TAB_1, TAB_2, TAB_3}; }

  Layout Declare() override;

  std::array<Tab, TABMAX> tabs_;
  int tabIndex_ = 0;
  bool otherTabsTakeFocus_ = true;
  List<MenuEntry> entries_;
  int selectedIndex_ = 0;
  bool visible_ = true;
  bool promoOkVisible_ = false;
  int promoNum_ = 0;

 private:
  // The site button's caption, alone in its list.
  Ref<OneSize> siteCaptionSize_ = New<OneSize>();

  Element Entry();
  List<Element> TabButtons();
  Element SiteButton();
  Element PromoteButton();
};

}  // namespace merrow
