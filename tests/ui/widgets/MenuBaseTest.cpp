/*
 * Walks a small three-level menu by keys and taps, and stores and reloads its marks. SampleMenu
 * builds the tree Rides > Gentle > Teacups beside a hidden button and Leave, and records each
 * choice in chosen, which the tests compare with what they pressed.
 */
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "support/WidgetFixture.h"
#include "ui/widgets/MenuBase.h"

namespace merrow {
namespace {

enum { kRides, kHidden, kQuit, kGentle, kTeacups };

class SampleMenu : public MenuEx {
 public:
  SampleMenu() {
    // The selection is static and outlives a menu, so it is cleared here; otherwise one test would
    // start where another stopped.
    selectingMenuButtonId.fill(kNone);
    listMenuButtons_ = {Button(kRides, u"Rides"), Button(kHidden, u"Hidden"), Button(kQuit, u"Leave")};
    GetChildren(kRides)->Add(Button(kGentle, u"Gentle"));
    // Gentle can be looked up by id only once it hangs under Rides, so the levels are added from
    // the top down.
    GetMenuButton(kGentle)->ListChildren.Add(Button(kTeacups, u"Teacups"));
    SetVisible(kHidden, false);
    SetNum(kRides, 3);
    SetShowNew(kGentle, true);
  }
  bool OnSelected(int buttonId) override {
    chosen.Add(buttonId);
    // True closes the menu, so after any choice but Leave a test can go on pressing.
    return buttonId == kQuit;
  }

  List<int> chosen;

 private:
  Ref<MenuButton> Button(int id, const String& text) { return New<MenuButton>(*this, id, text); }
};

using MenuBaseTest = WidgetFixture;

TEST_F(MenuBaseTest, KeysWalkTheColumnsAndSkipHiddenButtons) {
  const Ref<SampleMenu> menu = Open<SampleMenu>();
  Press({"down", "right", "right", "enter"});
  EXPECT_TRUE(player.Sees(u"Teacups"));
  Press({"left", "left"});
  EXPECT_FALSE(player.Sees(u"Gentle"));
  // From Rides, down passes over Hidden and lands on Leave.
  Press({"down", "enter"});
  EXPECT_EQ(menu->chosen, (List<int>{kTeacups, kQuit}));
  EXPECT_TRUE(menu->IsFinished());
}

TEST_F(MenuBaseTest, AMoveInAColumnWithNothingVisibleStops) {
  const Ref<SampleMenu> menu = Open<SampleMenu>();
  // Hidden is already invisible, so this leaves the first column empty, and the search for a next
  // button has to give up.
  for (const int id : {kRides, kQuit}) menu->SetVisible(id, false);
  Press({"down", "up"});
  EXPECT_EQ(MenuBase::selectingMenuButtonId[0], MenuBase::kNone);
  Press({"escape"});
  EXPECT_TRUE(menu->IsFinished());
}

TEST_F(MenuBaseTest, TapsChooseEnabledButtonsAndATapOutsideCloses) {
  const Ref<SampleMenu> menu = Open<SampleMenu>();
  menu->SetEnable(kQuit, false);
  // Leave is disabled and records nothing; tapping Rides opens the column in which Gentle is then
  // tapped.
  for (const String& text : {String(u"Leave"), String(u"Rides"), String(u"Gentle")}) player.Tap(text);
  EXPECT_EQ(menu->chosen, (List<int>{kRides, kGentle}));
  EXPECT_FALSE(menu->IsFinished());
  player.Tap(700, 300);
  EXPECT_TRUE(menu->IsFinished());
}

TEST_F(MenuBaseTest, TheMarksOfTwoLevelsAreStored) {
  const Ref<SampleMenu> saved = New<SampleMenu>(), loaded = New<SampleMenu>();
  for (const int id : {kQuit, kGentle, kTeacups}) saved->SetEnable(id, false);
  ByteArrayOutputStream out;
  saved->OnSerialize(out);
  ByteArrayInputStream in(out.ToByteArray());
  loaded->OnDeserialize(in);
  EXPECT_FALSE(loaded->IsEnable(kQuit));
  EXPECT_FALSE(loaded->IsEnable(kGentle));
  // Teacups is on the third level, which is not stored, so the loaded menu keeps its own enabled
  // state.
  EXPECT_TRUE(loaded->IsEnable(kTeacups));
}

}  // namespace
}  // namespace merrow
