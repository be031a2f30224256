#pragma once

#include <array>
#include <optional>

#include "ui/forms/SubFormEx.h"
#include "ui/widgets/MenuButton.h"

namespace merrow {

// A ready-made side menu: a column of buttons that slides in from the left. Each button can open a second column, and
// each of those a third. A screen fills listMenuButtons_, with ids of its own from 0 up, and overrides OnSelected.
class MenuBase : public SubFormEx {
 public:
  enum class STATE_ID { BUTTON_IN, STAY };
  enum class MENU_TYPE { MAIN, SUB };
  enum class VerticalAlignment { Top, Middle };
  enum class HorizontalAlignment { Left, Center, Right };

  static constexpr int AUTO_SLIDE_MAX_FRAME = 4;
  static constexpr int BOTTOM_MARGIN = 35;  // Kept free of buttons.
  static constexpr int kLevels = 3;
  static constexpr int kNone = -1;
  static constexpr int kNoOutline = -1;

  using Column = List<Ref<MenuButton>>;
  // A button's index in its column and those of its parents, from the main column on; kNone below its level.
  using Path = std::array<int, kLevels>;

  // --- Hooks. True closes the menu.

  virtual bool OnSelected(int buttonId) { return false; }
  // OnTouch hears of every key that is pressed or repeats.
  virtual void OnDrawButton(Graphics& g, int buttonId, int x, int y) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Close(bool immediately = false) override;
  void EndMenu() { Close(/*immediately=*/true); }
  // Has the buttons slide in again.
  void InitState() { myState_.Set(MaxFrameFrameIn == -1 ? STATE_ID::STAY : STATE_ID::BUTTON_IN); }

  // --- Buttons by id. An unknown id changes nothing, and is neither visible nor enabled.

  MenuButton* GetMenuButton(int id, Path* path = nullptr) const;
  // Of a main button only; null for any other.
  Column* GetChildren(int id) const;
  bool IsVisible(int id) const;
  bool IsEnable(int id) const;
  void SetVisible(int id, bool visible) { SetField(id, &MenuButton::IsVisible, visible); }
  void SetEnable(int id, bool enable) { SetField(id, &MenuButton::IsEnable, enable); }
  void SetShowNew(int id, bool show) { SetField(id, &MenuButton::IsShowNew, show); }
  void SetNum(int id, int num) { SetField(id, &MenuButton::Num, num); }
  void SetDispText(int id, const String& text) { SetField(id, &MenuButton::DispText, text); }
  void SetFontColor(int id, int r, int g, int b);
  // Selects the button and opens the columns that lead to it.
  void SetButtonId(int id);

  // -1 is DefaultFontSize.
  void SetFontSize(MENU_TYPE type, int size) { MenuFontSize[type] = size; }
  int GetFontSize(MENU_TYPE type) const { return MenuFontSize[type] == -1 ? DefaultFontSize : MenuFontSize[type]; }
  void SetTextHorizontalAlignment(MENU_TYPE type, HorizontalAlignment to) { MenuTextHorizontalAlignment[type] = to; }

  // The marks of the first two levels' buttons.
  virtual void SaveOrLoad(merrow::SaveOrLoad& stream);
  void OnSerialize(OutputStream& out);
  void OnDeserialize(InputStream& in);

  // Shared by all menus, so that the main selection is still there at the next opening.
  static inline Path selectingMenuButtonId{kNone, kNone, kNone};
  std::array<bool, kLevels> IsSelectedMenu{};  // The selected button of the level has its column open.
  Column listMenuButtons_;
  int FrameCounter = 0;

  // --- The look of the buttons

  int fontColor_ = kWhite;
  int outlineFontColor_ = kNoOutline;
  int DefaultFontSize = 12;
  Dictionary<MENU_TYPE, int> MenuFontSize{{MENU_TYPE::MAIN, -1}, {MENU_TYPE::SUB, -1}};
  Dictionary<MENU_TYPE, HorizontalAlignment> MenuTextHorizontalAlignment{{MENU_TYPE::MAIN, HorizontalAlignment::Left},
                                                                         {MENU_TYPE::SUB, HorizontalAlignment::Left}};
  int TextMarginLeft = 0, TextMarginRight = 0;
  int IconMarginRight = 0;
  int NewMargin = 4, NewMarginSub = 4;  // From the right edge.
  int NumMargin = 4, NumMarginSub = 4;
  int ParentMenuBrightness = kOpaque;  // Of a column while the selection is in the next.
  bool isVisibleFingerForIosOrAndroid_ = false;

  // --- The place of the columns

  int topYTate_ = 0, topYYoko_ = 0;  // In portrait and in landscape.
  VerticalAlignment verticalAlignment_ = VerticalAlignment::Top, verticalAlignmentYoko_ = VerticalAlignment::Top;
  int SubMenu1PlusX = 0, SubMenu2PlusX = 0;
  int MaxFrameFrameIn = 6;                // Of the slide; -1 is none.
  bool IsAutoSlideSubMenuButton = false;  // The second column makes room for the third below its selected button.
  Ref<SubFormEx> subFormBg_;              // Updated and drawn behind the menu.

  // --- Input

  SOFT softLabelId1_ = SOFT::NONE;
  bool isBackOnTouchOutside_ = true;
  bool IsCloseBySwipeOutside = false;  // Also when the touch began on a button.
  bool isAutoOpenSubMenuWhenChangeFocus_ = false;
  int TouchMarginTop = 0, TouchMarginBottom = 0, TouchMarginRight = 0;

  // --- The button that leads to the web site

  bool isVisibleSiteButton_ = true;
  Key::ID keyIdForSiteButton_ = Key::ID::SOFT3;
  Pos PlusPosSiteButton, PlusPosSiteButtonTate;

 protected:
  MenuBase();

 private:
  template <class T>
  void SetField(int id, T MenuButton::*field, const T& value) {
    if (MenuButton* button = GetMenuButton(id)) button->*field = value;
  }
  // The deepest level with a selection, or kNone.
  static int SelectedLevel();
  // These need a selection at the levels before, and at the level.
  const Column& ColumnAt(int level) const { return level == 0 ? listMenuButtons_ : SelectedAt(level - 1).ListChildren; }
  MenuButton& SelectedAt(int level) const { return *ColumnAt(level)[selectingMenuButtonId[level]]; }

  bool StateButtonIn();
  List<Key::ID> RepeatingKeys() const;
  void UpdateTouch(const List<Key::ID>& keys);
  void UpdateKey(const List<Key::ID>& keys);
  void Choose(int buttonId, bool withSound = true);
  void MoveSelection(int step);
  void OpenNextColumn();
  void CloseColumn();

  bool IsPortrait() const;
  Pos MainColumnPos() const;
  int GetAddY(const Column& buttons, int level, int y, int buttonHeight) const;
  void DrawButtons(Graphics& g, const Column& buttons, int level, Pos at);
  void DrawButton(Graphics& g, const Column& buttons, int index, int level, editor::Rect box);
  void TouchCheck(const MenuButton& button);
  bool IsTouchOutside() const;
  bool IsVisibleSiteButton(bool portrait) const;
  void DrawSiteButton(Graphics& g);

  State<STATE_ID> myState_;
  int subformSlideFrame_ = 0;
  std::optional<int> pressedButtonId_;  // Under the finger; it acts on release.
  Ref<MyTextLayout> textLayoutSite_;
  Finger finger_;
  TouchEffectControler touchEffects_;
};

// The place for this game's changes to the menu.
class MenuEx : public MenuBase {
 protected:
  MenuEx() = default;
};

}  // namespace merrow
