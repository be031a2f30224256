#include <algorithm>
#include <cmath>
#include <numbers>

#include "R/FormEditor.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "park/util/Define.h"
#include "ui/widgets/EditorShape.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/SaveSlotBase.h"
#include "ui/widgets/View.h"

namespace merrow {

namespace {

using Art = R::FormEditor;

constexpr int kLineHeight = 12;
constexpr int kLastLineInset = 8;  // From the slot's bottom edge.
constexpr int kSlotInset = 12;
constexpr int kFirstSlotTop = 42;
constexpr int kArrowDistance = 60;  // From the middle.

void AddKey(Graphics& g, const editor::Rect& region, Key::ID key) {
  View::AddTouch(g, Key::STATE::KEYCLICK, region, Key::TouchValue(key));
}

void DrawAutoMark(Graphics& g, int x, int y) {
  g.PushFont(8);
  const ScopeGuard popFont([&] { g.PopFont(); });
  g.SetColor(Rgb(255, 230, 120));
  g.DrawStringBold(u"AUTO", x, y, Rgb(96, 67, 45));
}

int ArrowBob(int counter) {
  constexpr int kPeriod = 12;
  if (!SubFormEx::IsWindowPageButtonAutoMove) return counter / (kPeriod / 2) % 2;
  return ToInt(2 * std::cos(2 * std::numbers::pi_v<float> * counter / kPeriod));
}

}  // namespace

void SaveSlotBase::Draw(Graphics& g) {
  if (!IsTopForm() || listSaveDataInfo_.IsEmpty()) return;
  {
    const ScopeGuard resetOrigin([&] { g.SetOrigin(0, 0); });
    const String title = Concat(LT(u"セーブスロット"), LT(u" <0>/<1>", page_ + 1, listSaveDataInfo_.Count()));
    if (!DrawFrame(g, WindowWidth, WindowHeight, title)) return;
    DrawContents(g);
  }
  WidgetWindow::Draw(g);
}

void SaveSlotBase::DrawContents(Graphics& g) {
  DrawPageArrows(g);
  DrawCaption(g, LT(u"セーブデータを読込"), WINDOW_HEADER_H);

  editor::Rect frame{kSlotInset, PlusHeaderHeight + kFirstSlotTop, WindowWidth - 2 * kSlotInset,
                     PlusSlotHeight + SLOT_H};
  int slotBottom = 0;
  for (const SLOT_TYPE slot : {SLOT_TYPE::AUTO, SLOT_TYPE::MANUAL}) {
    if (slot == SLOT_TYPE::AUTO && !IsShowAutoSlot) continue;
    DrawSlot(g, slot, frame);
    slotBottom = frame.y + frame.height;
    frame.y += frame.height + 1;
  }
  const bool menuOpen = stateSaveSlot_ == STATE::SELECT_MENU;
  const MenuPlace menu = PlaceMenu(g, slotBottom);
  // Only a menu that has no room outside the window hangs over the line that asks for a slot, and the line then goes.
  if (!menuOpen || menu.isOutsideWindow) DrawCaption(g, LT(u"データを選択してください"), frame.y + PlusFooterHeight);

  if (IsShowKeyFocusFrame) effectSelect_.Draw(g);
  if (menuOpen) DrawMenu(g, menu);
  finger_.Draw(g);
}

void SaveSlotBase::DrawPageArrows(Graphics& g) const {
  const Ref<Image> arrows = Res::GetImage(Art::IMG_ARW_BASE);
  const int width = arrows->GetWidth() / 2, height = arrows->GetHeight();
  const int distance = kArrowDistance + PlusButtonBetweenX + ArrowBob(loopCounterEx_);
  const int y = PlusPageButtonY + (WINDOW_HEADER_H - height) / 2;
  for (const bool left : {true, false}) {
    const int x = WindowWidth / 2 + (left ? -width - distance : distance);
    g.DrawImage(arrows, x, y, left ? 0 : width, 0, width, height);
    if (stateSaveSlot_ == STATE::SELECT_SAVE_SLOT)
      AddKey(g, Grown({x, y, width, height}, MarginTouchPageButton), left ? Key::ID::LEFT : Key::ID::RIGHT);
  }
}

void SaveSlotBase::DrawCaption(Graphics& g, const String& text, int top) const {
  constexpr int kWidth = 200;
  DrawLine(g, text, {(WindowWidth - kWidth) / 2, top, kWidth, kLineHeight}, 11, FontColorExplain, Graphics::kCentered);
}

void SaveSlotBase::DrawSlot(Graphics& g, SLOT_TYPE slot, const editor::Rect& frame) {
  const bool automatic = slot == SLOT_TYPE::AUTO;
  const bool disabled = automatic && SummaryOf(slot).Name.IsNullOrEmpty();
  const Ref<Image> plates = Res::GetImage(disabled ? Art::IMG_TEMPLATE_SAVE_SLOT_DISABLE : Art::IMG_TEMPLATE_SAVE_SLOT);
  const int half = plates->GetWidth() / 2;
  editor::Shape::DrawNineSlice(g, plates, frame.x, frame.y, frame.width, frame.height,
                               {slot == keyFocusSelectSlotId_ ? half : 0, 0, half, plates->GetHeight()});

  if (stateSaveSlot_ == STATE::SELECT_SAVE_SLOT) {
    AddKey(g, frame, automatic ? Key::ID::_0 : Key::ID::_1);
    if (IsEnableMouseOverForEditor && IsUnderPointer(g, frame)) keyFocusSelectSlotId_ = slot;
    finger_.IsVisible = keyFocusSelectSlotId_ != SLOT_TYPE::NONE;
    if (slot == keyFocusSelectSlotId_) {
      effectSelect_.isVisible = true;
      effectSelect_.bounds = frame;
      PointFingerAtSlot(g, frame);
    }
  }

  g.DrawImage(Res::GetImage(automatic ? Art::IMG_SAVE_SLOT_AUTO : Art::IMG_SAVE_SLOT), frame.x + 6, frame.y + 2);
  if (automatic) DrawAutoMark(g, frame.x + 8, frame.y + 14);
  DrawSummary(g, slot, frame);
}

void SaveSlotBase::DrawSummary(Graphics& g, SLOT_TYPE slot, const editor::Rect& frame) const {
  constexpr int kNameWidth = 150, kTimeWidth = 100, kMoneyWidth = 200, kLapWidth = 50;
  constexpr int kInset = 6;
  const Summary& summary = SummaryOf(slot);
  editor::Rect nameBox{frame.x + (frame.width - kNameWidth) / 2 + PlusContentTextX + kSlotInset, frame.y + 10,
                       kNameWidth, PlusSlotHeight + 16};
  if (summary.Name.IsNullOrEmpty()) {
    nameBox.y = frame.y + (frame.height - nameBox.height) / 2;
    return DrawLine(g, slot == SLOT_TYPE::AUTO ? LT(u"中断データなし") : LT(u"空きスロット"), nameBox, 12,
                    FontColorContent, Graphics::kCentered);
  }

  const int right = frame.x + frame.width - kInset;
  const int lastLine = frame.y + frame.height - kLastLineInset - kLineHeight;
  DrawLine(g, summary.Name, nameBox, 11, FontColorContent, Graphics::kCentered);
  if (Shown().IsRoundPlay)
    DrawLine(g, LT(u"周回ﾌﾟﾚｲ"), {right - kLapWidth, frame.y + 2, kLapWidth, 8}, 8, Rgb(64, 64, 64),
             Graphics::ANCHOR_RIGHT);
  DrawLine(g, DateText(summary), {frame.x + kInset, lastLine, kTimeWidth, kLineHeight}, 10, FontColorContent,
           Graphics::ANCHOR_BOTTOM);
  DrawLine(g, MoneyText(summary.Money), {right - kMoneyWidth, lastLine, kMoneyWidth, kLineHeight}, 10, FontColorContent,
           Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
}

String SaveSlotBase::DateText(const Summary& summary) const {
  if (!Shown().TimeInfo.IsNull()) return Shown().TimeInfo;
  String text = LT(u"<0>年", summary.Year);
  if (IsDispMonth) text = Concat(text, LT(u"<0>月", summary.Month));
  if (IsDispWeek) text = Concat(text, LT(u"<0>週", summary.Week));
  if (IsDispSeason) text = Concat(text, LT(Define::SEASON_NAMES[Ordinal(summary.SeasonId)]));
  if (IsDispHourMinutes)
    text = Concat(text, LT(u"<0>:<1>", Format(summary.Hour, 2, u'0'), Format(summary.Minutes, 2, u'0')));
  return text;
}

String SaveSlotBase::MoneyText(int64_t money) const {
  if (money == 0 && IsHideMoneyByZeroValue) return nullptr;
  return IsUseOtherUnitTextFormat ? YEN(LT(MoneyUnitName), money) : Concat(YEN(u"", money), LT(MoneyUnitName));
}

// The menu stands outside the window, so that the window's frame and the line that asks for a slot stay whole: under
// the window's lower right corner where the whole menu fits there, as on a tall screen, else beside the window, level
// with the slot and with room for the finger, as on a wide one. Only where neither has room does it hang from under
// the slot, whose last line holds the money, down over the window's foot; it stays on the screen there, its buttons
// made lower where the room below is short, down to three quarters of their height, and only then rising over the slot.
SaveSlotBase::MenuPlace SaveSlotBase::PlaceMenu(const Graphics& g, int slotBottom) const {
  constexpr int kScreenEdgeMargin = 2, kBesideEdgeMargin = 1;
  constexpr int kGap = 4;  // Between the window's foot and the menu under it.
  constexpr int kRightInset = 16;
  const int count = MenuButtonCount();
  const int lowest = View::Height() - g.GetOriginY() - kScreenEdgeMargin;
  const int rightmost = View::Width() - g.GetOriginX() - kScreenEdgeMargin;
  const int underX = WindowWidth - MenuButtonWidth - kRightInset;

  const int underTop = WindowHeight + kGap;
  if (underTop + count * MenuButtonHeight <= lowest)
    return {{underX, underTop, MenuButtonWidth, MenuButtonHeight}, true};

  // The finger's bob keeps it off the window's edge. Beside the window the menu may come to a pixel of the screen's
  // side, which a screen of 16:10 lying on its side, 424 wide, leaves it.
  const int besideX = WindowWidth + Finger::Room();
  const int slotTop = PlusHeaderHeight + kFirstSlotTop;
  if (besideX + MenuButtonWidth <= rightmost + kScreenEdgeMargin - kBesideEdgeMargin) {
    const int top = std::max(std::min(slotTop, lowest - count * MenuButtonHeight), kScreenEdgeMargin - g.GetOriginY());
    return {{besideX, top, MenuButtonWidth, MenuButtonHeight}, true};
  }

  // With no room outside, the menu hangs over the window's foot, reaching down to the screen's, and ends left of the
  // corner key's plate there.
  const int clearTop = std::max(PlusSubMenuY + WindowHeight - MenuButtonHeight - 18, slotBottom);
  const int height = std::clamp((lowest - clearTop) / count, MenuButtonHeight * 3 / 4, MenuButtonHeight);
  const int top = std::min(clearTop, lowest - count * height);
  const int cornerKeyLeft = rightmost + kScreenEdgeMargin - GameView::GetInstance().GetSideSoftKeyReach();
  const int x = std::min(underX, cornerKeyLeft - kScreenEdgeMargin - MenuButtonWidth);
  return {{x, top, MenuButtonWidth, height}, false};
}

void SaveSlotBase::DrawMenu(Graphics& g, const MenuPlace& place) {
  static const String kLabels[] = {u"続きから", u"最初から", u"削除する"};
  constexpr int kDeleteButton = 2;
  constexpr int kLabelInset = 6;
  if (IsCloseMenuTouchOutside) View::AddScreenTouch(g, Key::STATE::KEYCLICK, Key::TouchValue(Key::ID::_3));

  editor::Rect button = place.firstButton;
  for (int index = 0; index < MenuButtonCount(); ++index, button.y += button.height) {
    const ImgId face =
        index == keyFocusSelectMenuId_ ? Art::IMG_TEMPLATE_SAVE_SLOT_BUTTON_SELECT : Art::IMG_TEMPLATE_SAVE_SLOT_BUTTON;
    editor::Shape::DrawNineSlice(g, Res::GetImage(face), button.x, button.y, button.width, button.height);
    DrawLine(g, LT(kLabels[index]), Shrunk(button, {kLabelInset, 0, kLabelInset, 0}), 11, FontColorContent,
             Graphics::ANCHOR_MIDDLE);

    Margins margins = MarginTouchSubMenu;
    if (index != 0) margins.top = 0;
    if (index != kDeleteButton) margins.bottom = 0;
    AddKey(g, Grown(button, margins), Key::ID{index});
    if (isChangedMousePos_ && IsUnderPointer(g, button)) keyFocusSelectMenuId_ = index;
    if (index == keyFocusSelectMenuId_) PointFingerAt(button);
  }
}

void SaveSlotBase::PointFingerAt(const editor::Rect& rect) {
  finger_.IsVisible = true;
  finger_.FingerPos = Finger::FINGER_POS::LEFT;
  finger_.X = rect.x;
  finger_.Y = rect.y + rect.height / 2;
}

// A slot comes almost to the window's sides, so the hand points at it from outside the window, level with its middle:
// between them it covered the window's rim and the slot's focus frame. It takes the left where the screen has room for
// it, else the right; a window that leaves neither room, as on a narrow screen standing upright, shows the slot's
// focus by its frame alone.
void SaveSlotBase::PointFingerAtSlot(const Graphics& g, const editor::Rect& slot) {
  constexpr int kScreenEdgeMargin = 2;
  const int leftmost = kScreenEdgeMargin - g.GetOriginX();
  const int rightmost = View::Width() - g.GetOriginX() - kScreenEdgeMargin;
  finger_.Y = slot.y + slot.height / 2;
  if (-Finger::Room() >= leftmost) {
    finger_.FingerPos = Finger::FINGER_POS::LEFT;
    finger_.X = 0;
  } else if (WindowWidth + Finger::Room() <= rightmost) {
    finger_.FingerPos = Finger::FINGER_POS::RIGHT;
    finger_.X = WindowWidth;
  } else {
    finger_.IsVisible = false;
  }
}

bool SaveSlotBase::IsUnderPointer(const Graphics& g, const editor::Rect& rect) const {
  return MyMath::IsHit(mouse_.X, mouse_.Y, 1, 1, rect.x + g.GetOriginX(), rect.y + g.GetOriginY(), rect.width,
                       rect.height);
}

}  // namespace merrow
