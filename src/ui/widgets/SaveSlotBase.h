#pragma once

#include "ui/widgets/WidgetWindow.h"

namespace merrow {

// A window with a page for each saved game. A page shows the game's manual slot and, if wanted, its automatic one; a
// manual slot that is in use opens a small menu. The choice goes to OnSelected.
class SaveSlotBase : public WidgetWindow {
 public:
  enum class RESULT { NONE = -1, NEWGAME, NEWGAME_OVERWRITE, CONTINUE_AUTO, CONTINUE_MANUAL, DELETE, MAX };
  enum class SEASON_ID { Spring, Summer, Autumn, Winter };
  enum class STATE { SELECT_SAVE_SLOT, SELECT_MENU };
  enum class SLOT_TYPE { NONE = -1, AUTO, MANUAL, MAX };

  // What one slot shows. Without a name it is empty.
  struct Summary {
    String Name;
    int Year = 0, Month = 0, Week = 0;
    int64_t Money = 0;
    SEASON_ID SeasonId = SEASON_ID::Spring;
    int Hour = 0, Minutes = 0;
  };
  struct SaveDataInfo {
    Summary Auto;
    Summary Manual;
    bool IsRoundPlay = false;
    String TimeInfo;  // Unless null, it stands in for the date.
  };

  static constexpr int WINDOW_HEADER_H = 28;
  static constexpr int EXPLAIN_H = 32;
  static constexpr int SLOT_H = 50;

  // --- Pages

  void AddSaveData(SaveDataInfo info) { listSaveDataInfo_.Add(std::move(info)); }
  void AddSaveData(const String& name, int64_t money, bool isRoundPlay, const String& timeInfo);
  // Also closes the menu.
  void ClearSaveData();
  void SetPage(int page) { page_ = page; }
  bool IsMenuOpen() const { return stateSaveSlot_ == STATE::SELECT_MENU; }

  // True closes the window, if the choice came from the menu.
  virtual bool OnSelected(RESULT resultId, int page);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnSelectBack() override;
  bool OnClick(Key::ID key) override;
  using WidgetWindow::OnClick;
  bool OnTouch(Key::ID key) override;
  using WidgetWindow::OnTouch;

  RESULT ResultId = RESULT::NONE;

  // --- Settings, to be made before Init

  bool IsShowAutoSlot = true;
  bool IsDispDeleteButton = true;
  bool IsCloseMenuTouchOutside = true;
  bool IsShowKeyFocusFrame = true;
  // The parts of the date that follow the year.
  bool IsDispMonth = true, IsDispWeek = true, IsDispSeason = false, IsDispHourMinutes = false;
  String MoneyUnitName = u"";
  bool IsUseOtherUnitTextFormat = false;  // The sum and its unit are translated together.
  bool IsHideMoneyByZeroValue = false;
  int FontColorExplain = kBlack;
  int FontColorContent = kBlack;

  int WindowWidth = 224, WindowHeight = 164;
  int MenuButtonWidth = 75, MenuButtonHeight = 22;
  // Added to the standard measures.
  int PlusWindowWidth = 0, PlusWindowHeight = 0;
  int PlusHeaderHeight = 0, PlusSlotHeight = 0, PlusFooterHeight = 0;
  int PlusButtonBetweenX = 0, PlusPageButtonY = 0;
  int PlusSubMenuY = 0, PlusContentTextX = 0;
  Margins MarginTouchSubMenu{10, 10, 10, 10};
  Margins MarginTouchPageButton;

 protected:
  SaveSlotBase();

 private:
  void OnSlotKey(Key::ID key);
  void ChooseSlot(SLOT_TYPE slot);
  void OnMenuKey(Key::ID key);
  void ChooseMenuButton(int button);
  int MenuButtonCount() const { return IsDispDeleteButton ? 3 : 2; }

  void DrawContents(Graphics& g);
  void DrawPageArrows(Graphics& g) const;
  void DrawCaption(Graphics& g, const String& text, int top) const;
  void DrawSlot(Graphics& g, SLOT_TYPE slot, const editor::Rect& frame);
  void DrawSummary(Graphics& g, SLOT_TYPE slot, const editor::Rect& frame) const;
  // Where the menu's first button stands, and whether the menu leaves the window whole.
  struct MenuPlace {
    editor::Rect firstButton;
    bool isOutsideWindow;
  };
  MenuPlace PlaceMenu(const Graphics& g, int slotBottom) const;
  void DrawMenu(Graphics& g, const MenuPlace& place);
  void PointFingerAt(const editor::Rect& rect);
  void PointFingerAtSlot(const Graphics& g, const editor::Rect& slot);
  bool IsUnderPointer(const Graphics& g, const editor::Rect& rect) const;

  const SaveDataInfo& Shown() const { return listSaveDataInfo_[page_]; }
  const Summary& SummaryOf(SLOT_TYPE slot) const { return slot == SLOT_TYPE::AUTO ? Shown().Auto : Shown().Manual; }
  String DateText(const Summary& summary) const;
  String MoneyText(int64_t money) const;

  List<SaveDataInfo> listSaveDataInfo_;
  STATE stateSaveSlot_ = STATE::SELECT_SAVE_SLOT;
  SLOT_TYPE keyFocusSelectSlotId_ = SLOT_TYPE::NONE;
  int keyFocusSelectMenuId_ = 0;
  EffectSelectKeyFocus effectSelect_;
  Finger finger_;
};

}  // namespace merrow
