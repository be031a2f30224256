#pragma once

#include "park/util/Merrow.h"
#include "ui/layout/Element.h"

namespace merrow {

class MenuData;
class MyFormBase;

// What the screens behind the menu's entries report.
class MenuStates {
 public:
  // A screen answers one of these, or more than kNews.
  enum State { kNothing, kOpen, kNews };

  // Asks the screen of each entry anew.
  void Update(const List<MenuData*>& menus);
  bool HasNews(const MenuData& menu) const;

  // One value for a whole list. Without `withOwnMarks`, only the screens can make it kNews.
  State RollUp(const List<MenuData*>& menus, bool withOwnMarks) const;

  // Of the screen with this name in the form table; kNothing if there is none or it does not report.
  static int OfScreen(const String& name);

 private:
  Dictionary<int, int> states_;  // By menu row.
};

// A row of the main menu or the sub menu, as it is shown.
class MenuEntry {
 public:
  static constexpr int kWidth = 166, kHeight = 42;

  static List<MenuEntry> Present(const List<MenuData*>& menus, const MenuStates& states);
  // The plate of a list row, with the selection and the name, to which a menu adds its badges.
  static Element Plate(const List<MenuEntry>* entries, const int* selectedIndex);

  // Null when the entry is locked or leads to no screen.
  Ref<MyFormBase> CreateScreen() const;
  // Clicks and, the first time, runs the entry's script. The screen is pushed between this and FinishOpening.
  void BeginOpening() const;
  void FinishOpening() const;

  MenuData* menu = nullptr;
  String name;
  int brightness = kOpaque;
  bool isNew = false;
  int count = 0;
  bool canRankUp = false;
  bool hasPresent = false;
};

}  // namespace merrow
