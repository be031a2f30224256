/*
 * Draws one row of the settings window and turns presses on it into a new value. Drawing registers
 * touch regions under numbers made from the item id and the part of the row, and UpdateTouch asks
 * for the same numbers, so the two must agree on the parts. Touches and the window's direction
 * keys both end in SetValue, which keeps the range. The window learns of a touch's change by
 * comparing SelectingValue before and after.
 */
#include "ui/widgets/SettingItem.h"

#include "R/FormEditor.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "park/state/Res.h"
#include "ui/widgets/EditorShape.h"
#include "ui/widgets/SettingBase.h"
#include "ui/widgets/View.h"

namespace merrow {

namespace {

// Rows stay apart as long as a row has no more than ten parts. Part 9 of the first row has the
// number that SettingBase gives to touches outside the window, so that row has room for eight
// buttons at most.
constexpr int kPartsPerItem = 10;
// A row has either arrows or buttons, so kMinus and kFirstButton can share 1.
constexpr int kName = 0, kMinus = 1, kPlus = 2, kFirstButton = 1;
constexpr int kRepeatDelay = 10;
// The name's words end this far inside the name's box, so that a name as wide as the box (自動セーブ in full width)
// stands a little apart from the row's first button instead of running up to its rim.
constexpr int kNameClearance = 4;

}  // namespace

SettingItem::SettingItem(ITEM_ID itemId, String name, int maxValueNum, String explain)
    : ItemId(itemId),
      ItemType(ITEM_TYPE::SPIN_BUTTON),
      MaxValueNum(maxValueNum),
      Explain(std::move(explain)),
      name_(std::move(name)) {}

SettingItem::SettingItem(ITEM_ID itemId, String name, List<String> texts, String explain)
    : ItemId(itemId),
      ItemType(ITEM_TYPE::RADIO_BUTTON),
      ListRadioButtonTexts(std::move(texts)),
      Explain(std::move(explain)),
      name_(std::move(name)) {}

bool SettingItem::SetValue(int value) {
  const int highest = ItemType == ITEM_TYPE::SPIN_BUTTON ? MaxValueNum : ListRadioButtonTexts.Count() - 1;
  value = std::min(std::max(value, 0), highest);
  // The exchange hands back the old value, so a step that the range swallows counts as no change:
  // at 5 of 5, adding 1 gives 6, is cut back to 5 and answers false.
  return std::exchange(SelectingValue, value) != value;
}

// SE is item 3, so its plus arrow is 3 * 10 + 2 = 32, combined with the custom key bits.
int SettingItem::TouchValue(int part) const { return Key::VALUE_KEY_CUSTOM | (Ordinal(ItemId) * kPartsPerItem + part); }

bool SettingItem::IsPressed(int part) const { return View::IsTouched(Key::STATE::KEYDOWN, TouchValue(part)); }

void SettingItem::AddTouch(Graphics& g, const editor::Rect& region, int part) const {
  View::AddTouch(g, Key::STATE::KEYDOWN, region, TouchValue(part));
}

bool SettingItem::UpdateTouch(int touchCounter) {
  if (IsPressed(kName)) return true;
  if (ItemType == ITEM_TYPE::SPIN_BUTTON) {
    const int step = IsPressed(kMinus) ? -1 : IsPressed(kPlus) ? 1 : 0;
    // The first frame of a press steps at once, counts 1 to 10 wait, and from 11 on every frame
    // steps. The window keeps the counter for all its rows and sets it back to 0 when none is
    // pressed.
    if (touchCounter == 0 || touchCounter > kRepeatDelay) AddValue(step);
    return step != 0;
  }
  for (int value = 0; value < ListRadioButtonTexts.Count(); ++value) {
    if (!IsPressed(kFirstButton + value)) continue;
    // A locked row refuses the choice but still answers true, so it gets selected, its lock
    // explanation shows, and the press isn't taken for one outside the window.
    if (!IsLocked) SetValue(value);
    return true;
  }
  return false;
}

void SettingItem::Draw(Graphics& g, const SettingBase& owner, int x, int y, bool isSelecting) const {
  const int top = y - NAME_HEIGHT / 2;
  if (isSelecting) g.FillRect(x - 4, top, NAME_WIDTH + 4, NAME_HEIGHT, owner.ColorItemNameSelectBg);
  SettingBase::DrawLine(g, LT(name_), {x, top, NAME_WIDTH - kNameClearance, NAME_HEIGHT}, owner.MyFontSize,
                        owner.FontColorItem, Graphics::ANCHOR_MIDDLE);
  // The region ends at x + 52, just where the first radio button begins.
  AddTouch(g, {x - 2, top + 2, NAME_WIDTH + 4, NAME_HEIGHT}, kName);

  // The arrows and buttons may leave a faded render mode behind, which would carry over to
  // whatever is drawn next.
  const ScopeGuard opaque([&] { g.SetRenderMode(); });
  if (ItemType == ITEM_TYPE::SPIN_BUTTON) {
    DrawSpinButton(g, owner, x + NAME_WIDTH, y, isSelecting);
  } else if (!ListRadioButtonTexts.IsEmpty()) {
    // The button width is divided by the number of choices, so an empty list must not get here.
    DrawRadioButton(g, owner, x + NAME_WIDTH, y);
  }
}

void SettingItem::DrawSpinButton(Graphics& g, const SettingBase& owner, int x, int y, bool isSelecting) const {
  constexpr int kReach = 30;  // Of an arrow's region, towards the number.
  const Ref<Image> arrows = Res::GetImage(R::FormEditor::IMG_ARW_BASE);
  // Both arrows share one image, minus in the left half and plus in the right.
  const int width = arrows->GetWidth() / 2, height = arrows->GetHeight();
  // The space between the arrows, with the number in its middle. A window 200 wide leaves 60,
  // which the two reaches of 30 fill exactly; a narrower one would make the regions overlap.
  const int gap = owner.WindowWidth - 140;

  const String number = Concat(SelectingValue);
  const int middle = x + width + gap / 2;
  if (isSelecting) {
    const int textWidth = g.StringWidth(number), textHeight = g.GetFont()->GetHeight();
    g.FillRect(middle - textWidth / 2 - 2, y - textHeight / 2 - 2, textWidth + 4, textHeight + 4,
               owner.ColorItemNameSelectBg);
  }
  g.DrawString(number, middle, y, Graphics::kCentered, owner.FontColorItem);

  for (const bool plus : {false, true}) {
    // At an end of the range the arrow is drawn faded and registers no region.
    const bool enabled = plus ? SelectingValue < MaxValueNum : SelectingValue > 0;
    const int left = plus ? x + gap + width : x;
    enabled ? g.SetRenderMode() : g.SetRenderMode(Graphics::OP_REPL, DISENABLE_ALPHA_RATE);
    g.DrawImage(arrows, left, y - height / 2, plus ? width : 0, 0, width, height);
    if (enabled)
      AddTouch(g, {plus ? left - kReach : left, y - owner.RowHeight() / 2, width + kReach, owner.RowHeight()},
               plus ? kPlus : kMinus);
  }
}

void SettingItem::DrawRadioButton(Graphics& g, const SettingBase& owner, int x, int y) const {
  // In a window 242 wide with two choices this is 78: the buttons are 77 wide and start 79 apart,
  // which leaves 2 pixels between them.
  const int width = (owner.WindowWidth - 86) / ListRadioButtonTexts.Count();

  editor::Rect button{x + 2, y - NAME_HEIGHT / 2, width - 1, NAME_HEIGHT};
  for (int value = 0; value < ListRadioButtonTexts.Count(); ++value, button.x += width + 1) {
    // A locked row fades the choices that it refuses, and keeps the one in force plain, so that it reads as chosen.
    IsLocked && value != SelectingValue ? g.SetRenderMode(Graphics::OP_ADD, DISENABLE_ALPHA_RATE) : g.SetRenderMode();
    const ImgId face = value == SelectingValue ? R::FormEditor::IMG_TEMPLATE_SETTING_BUTTON_SELECT
                                               : R::FormEditor::IMG_TEMPLATE_SETTING_BUTTON;
    editor::Shape::DrawNineSlice(g, Res::GetImage(face), button.x, button.y, button.width, button.height);
    SettingBase::DrawLine(g, LT(ListRadioButtonTexts[value]), button, owner.MyFontSize, owner.FontColorItem,
                          Graphics::kCentered);
    AddTouch(g, button, kFirstButton + value);
  }
}

}  // namespace merrow
