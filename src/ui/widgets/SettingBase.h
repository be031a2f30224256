#pragma once

#include <optional>

#include "ui/widgets/ScrollBar.h"
#include "ui/widgets/SettingItem.h"
#include "ui/widgets/WidgetWindow.h"

namespace merrow {

// A window with a list of settings and an explanation of the selected one. It only holds the values, and reports each
// change to OnChangedValue.
class SettingBase : public WidgetWindow {
 public:
  using ITEM_ID = SettingItem::ITEM_ID;

  static constexpr int WINDOW_HEADER_H = 28;
  static constexpr int WINDOW_EXPLAIN_H = 32;
  // Between the two lines of an explanation with a break, which the box has room for.
  static constexpr int EXPLAIN_LINE_SPACE = 2;

  SettingItem& Item(ITEM_ID itemId) { return ListSettingItems[Ordinal(itemId)]; }
  // Adds to the item's value, which starts at 0. A null explanation leaves the old one.
  void SetValue(ITEM_ID itemId, int value, const String& explain = nullptr, const String& explainLock = nullptr);
  void SetLock(ITEM_ID itemId, bool isLock) { Item(itemId).IsLocked = isLock; }

  virtual void OnChangedValue(ITEM_ID itemId, int value) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouchEvent(TouchEvent& e) override;
  bool OnTouch(Key::ID key) override;
  using WidgetWindow::OnTouch;

  // --- Settings, to be made before Init

  List<SettingItem> ListSettingItems;  // In the order of their ids.
  ITEM_ID ItemIdSelect{};
  int WindowWidth = 200;
  int ItemHeight = 30;
  int MaxDispItemNum = 4;  // No more than there are items.
  int MyFontSize = 12;
  int FontColorItem = kBlack;
  int FontColorExplain = kBlack;
  int FontColorExplainLock = kBlack;
  int FontColorExplainLockEdge = kBlack;  // The locked explanation's shadow.
  int ColorItemNameSelectBg = kWhite;
  bool IsBackOnTouchOutside = false;
  Ref<SubFormEx> subFormBg_;  // Drawn behind the window.

  // The height of a row as it is drawn: `ItemHeight`, or a pixel less on a screen lying on its side too short for the
  // whole list under the top bar.
  int RowHeight() const { return rowHeight_; }

 private:
  void UpdateTouch();
  void WalkByWheel();
  void UpdateScroll();
  void ReportChange(const SettingItem& item);
  int ItemsHeight() const { return MaxDispItemNum * rowHeight_; }
  void AddOutsideTouch(Graphics& g, int windowHeight, int windowOffsetY) const;
  void DrawPanel(Graphics& g, int top, int height) const;
  void DrawItems(Graphics& g) const;
  void DrawExplanation(Graphics& g);

  std::optional<ScrollBar> scrollBar_;  // Only when some items are out of view.
  int startDispItemId_ = 0;
  int rowHeight_ = 0;
  int touchCounter_ = 0;
};

}  // namespace merrow
