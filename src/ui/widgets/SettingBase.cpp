#include "ui/widgets/SettingBase.h"

#include <algorithm>

#include "R/FormEditor.h"
#include "framework/app/Canvas.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "ui/forms/FormUtil.h"
#include "ui/widgets/EditorShape.h"
#include "ui/widgets/View.h"

namespace merrow {

namespace {

constexpr int kOutsideValue = Key::VALUE_KEY_CUSTOM | 9;
constexpr int kPanelInset = 6;

}  // namespace

void SettingBase::SetValue(ITEM_ID itemId, int value, const String& explain, const String& explainLock) {
  SettingItem& item = Item(itemId);
  item.AddValue(value);
  if (!explain.IsNull()) item.Explain = explain;
  if (!explainLock.IsNull()) item.ExplainLock = explainLock;
}

bool SettingBase::Init() {
  rowHeight_ = ItemHeight;
  if (const int hidden = ListSettingItems.Count() - MaxDispItemNum; hidden > 0) {
    scrollBar_.emplace(5, ItemsHeight() - 8, hidden + 1, ScrollList::kOrangeBar);
  }
  return WidgetWindow::Init();
}

bool SettingBase::Update() {
  WidgetWindow::Update();
  UpdateTouch();
  WalkByWheel();
  if (subFormBg_) subFormBg_->Update();
  if (scrollBar_ && scrollBar_->Update()) startDispItemId_ = scrollBar_->SelectingNum();
  return true;
}

void SettingBase::UpdateTouch() {
  bool touched = false;
  for (SettingItem& item : ListSettingItems) {
    const int before = item.SelectingValue;
    if (item.UpdateTouch(touchCounter_)) {
      ItemIdSelect = item.ItemId;
      touched = true;
    }
    if (item.SelectingValue != before) ReportChange(item);
  }
  touchCounter_ = touched ? touchCounter_ + 1 : 0;
  if (IsBackOnTouchOutside && !touched && View::IsTouched(Key::STATE::KEYDOWN, kOutsideValue)) Close();
}

void SettingBase::ReportChange(const SettingItem& item) {
  PlaySe(Key::ID::SELECT);
  OnChangedValue(item.ItemId, item.SelectingValue);
}

bool SettingBase::OnTouchEvent(TouchEvent& e) {
  if (scrollBar_) scrollBar_->OnTouchEvent(e);
  return WidgetWindow::OnTouchEvent(e);
}

bool SettingBase::OnTouch(Key::ID key) {
  if (!Key::IsDirection(key)) return false;
  const int step = Key::IsBackward(key) ? -1 : 1;
  if (Key::IsSideways(key)) {
    if (SettingItem& item = Item(ItemIdSelect); item.AddValue(step)) ReportChange(item);
  } else {
    const int count = ListSettingItems.Count();
    ItemIdSelect = ITEM_ID{(Ordinal(ItemIdSelect) + step + count) % count};
    UpdateScroll();
  }
  return false;
}

// The wheel walks the rows as over a list, a row a notch, and stops at the first and the last, where the arrow keys go
// round to the other end. It presses no arrow as well.
void SettingBase::WalkByWheel() {
  if (!IsTopForm()) return;
  const int notches = View::TakeWheelNotches();
  if (notches == 0) return;
  const int selected = std::clamp(Ordinal(ItemIdSelect) - notches, 0, ListSettingItems.Count() - 1);
  ItemIdSelect = ITEM_ID{selected};
  UpdateScroll();
}

void SettingBase::UpdateScroll() {
  if (!scrollBar_) return;
  const int selected = Ordinal(ItemIdSelect);
  startDispItemId_ = std::clamp(startDispItemId_, selected - MaxDispItemNum + 1, selected);
  scrollBar_->SetSelectingNum(startDispItemId_);
}

void SettingBase::Draw(Graphics& g) {
  g.SetOrigin(0, 0);
  // Shown on top, the rows take the wheel from this frame on (see WalkByWheel).
  if (Canvas* canvas = Canvas::TryGetInstance(); canvas && IsTopForm()) canvas->TakeWheelForList();
  if (subFormBg_) subFormBg_->Draw(g);
  const auto heightWithRows = [this](int rowHeight) {
    return WINDOW_HEADER_H + MaxDispItemNum * rowHeight + WINDOW_EXPLAIN_H + 4;
  };
  // Closed up, the rows still leave the choices a pixel apart, and the frame stays clear of the bottom edge.
  rowHeight_ = FormUtil::FitsBelowTopBar(heightWithRows(ItemHeight)) ? ItemHeight : ItemHeight - 1;
  const int height = heightWithRows(rowHeight_);
  // The main menu opens the list over the park, whose top bar it would reach centred on a screen lying on its side.
  const int offsetY = FormUtil::WindowOffsetYBelowTopBar(height);
  if (IsBackOnTouchOutside) AddOutsideTouch(g, height, offsetY);
  {
    const ScopeGuard resetOrigin([&] { g.SetOrigin(0, 0); });
    if (!DrawFrame(g, WindowWidth, height, LT(u"設定"), offsetY)) return;
    DrawItems(g);
    DrawExplanation(g);
    if (scrollBar_) scrollBar_->Draw(g, WindowWidth - 16, WINDOW_HEADER_H + 4, {8, 8, 8, 8});
  }
  WidgetWindow::Draw(g);
}

void SettingBase::AddOutsideTouch(Graphics& g, int windowHeight, int windowOffsetY) const {
  const int viewWidth = View::Width(), viewHeight = View::Height();
  const int left = (viewWidth - WindowWidth) / 2, right = left + WindowWidth;
  const int top = (viewHeight - windowHeight) / 2 + windowOffsetY, bottom = top + windowHeight;
  for (const editor::Rect& side : {editor::Rect{0, 0, viewWidth, top},
                                   {0, bottom, viewWidth, viewHeight - bottom},
                                   {0, top, left, windowHeight},
                                   {right, top, viewWidth - right, windowHeight}}) {
    if (side.width > 0 && side.height > 0) View::AddTouch(g, Key::STATE::KEYDOWN, side, kOutsideValue);
  }
}

void SettingBase::DrawPanel(Graphics& g, int top, int height) const {
  editor::Shape::DrawNineSlice(g, Res::GetImage(R::FormEditor::IMG_TEMPLATE_SETTING_BG), kPanelInset, top,
                               WindowWidth - 2 * kPanelInset, height);
}

void SettingBase::DrawItems(Graphics& g) const {
  DrawPanel(g, WINDOW_HEADER_H, ItemsHeight() + 2);
  g.PushFont(MyFontSize);
  const ScopeGuard popFont([&] { g.PopFont(); });
  for (int row = 0; row < MaxDispItemNum; ++row) {
    const SettingItem& item = ListSettingItems[startDispItemId_ + row];
    item.Draw(g, *this, 2 * kPanelInset, WINDOW_HEADER_H + row * rowHeight_ + rowHeight_ / 2,
              item.ItemId == ItemIdSelect);
  }
}

void SettingBase::DrawExplanation(Graphics& g) {
  const int top = WINDOW_HEADER_H + ItemsHeight() + 2;
  const SettingItem& item = Item(ItemIdSelect);
  DrawPanel(g, top, WINDOW_EXPLAIN_H);
  const editor::Rect box{8, top, WindowWidth - 16, WINDOW_EXPLAIN_H};
  // The locked colour is a pale blue, which the panel's blue would swallow: a dark shadow on three sides sets it off.
  if (item.IsLocked) {
    DrawShadowedLine(g, LT(item.ExplainLock), box, MyFontSize, FontColorExplainLock, FontColorExplainLockEdge,
                     Graphics::kCentered, EXPLAIN_LINE_SPACE);
  } else {
    DrawLine(g, LT(item.Explain), box, MyFontSize, FontColorExplain, Graphics::kCentered, EXPLAIN_LINE_SPACE);
  }
}

}  // namespace merrow
