/*
 * Fills the settings window with the items of the current page and applies the player's changes.
 * UpdateList builds the rows when the form starts or the page turns, and UpdateInfo then reads
 * their values and the explanation from GameSettings. A touch is turned into a row by RowOf,
 * changes the setting through Step, and is followed by UpdateInfo, so the window shows what
 * GameSettings holds and not what was asked for.
 */
#include "screens/title/SubFormSettingSub.h"

#include "park/state/AppData.h"
#include "park/util/Define.h"

namespace merrow {

namespace {

constexpr int kItemCount = Ordinal(GameSettings::Item::MAX);

}  // namespace

// Page 1, row 2 is item 8. The check is on the sum alone, so the row should lie within the page.
SubFormSettingSub::ItemType SubFormSettingSub::GetItemType(int page, int row) {
  const int index = page * PAGE_ITEMS + row;
  return ItemType{index >= 0 && index < kItemCount ? index : 0};
}

bool SubFormSettingSub::Init() {
  pageNum_ = 0;
  // Rounds up: 6 items make one page, 7 make two.
  maxPage_ = (kItemCount + PAGE_ITEMS - 1) / PAGE_ITEMS;
  UpdateList();
  return SubFormSetting::Init();
}

// Expects pageNum_ to be set already, and builds that page's rows before the focus is reset.
void SubFormSettingSub::UpdatePage() {
  apdat_.PlaySe(Se::Click);
  UpdateList();
  ResetKeyFocus();
  SubFormSetting::UpdatePage();
}

void SubFormSettingSub::UpdateList() {
  title_ = maxPage_ > 1 ? Concat(LT(u"設定"), u" ", pageNum_ + 1, u" / ", maxPage_) : LT(u"設定");
  activeTab_ = 0;
  rows_.Clear();
  // The last page may be short: with 8 items, page 1 gets min(8 - 6, 6) = 2 rows.
  for (int row = 0; row < std::min(kItemCount - pageNum_ * PAGE_ITEMS, PAGE_ITEMS); ++row) {
    const ItemType item = GetItemType(pageNum_, row);
    const int index = Ordinal(item);
    // The captions lie in pairs, left then right: item 3 has entries 6 and 7.
    const String& left = Define::SETTING_BUTTON_NAMES[2 * index];
    rows_.Add({.name = Define::SETTING_ITEM_NAMES[index],
               .isVolume = GameSettings::IsVolume(item),
               .leftName = GameSettings::IsLocked(item) ? Concat(u"<co=a0a0a0>", LT(left), u"</co>") : left,
               .rightName = Define::SETTING_BUTTON_NAMES[2 * index + 1]});
  }
  InitScrollList();
  UpdateInfo();
}

// Needs rows_ filled for the current page. A setting without a value becomes -1, which marks
// neither choice.
void SubFormSettingSub::UpdateInfo() {
  for (int row = 0; row < rows_.Count(); ++row)
    rows_[row].value = GameSettings::Get(GetItemType(pageNum_, row)).value_or(-1);
  explain_ = activeTab_ < 0 ? String(u" ") : GameSettings::Explanation(GetItemType(pageNum_, activeTab_));
}

// Each row owns one key, counted up from `first`. On a page of 2 rows, first + 1 is row 1 and
// first + 2 is none.
std::optional<int> SubFormSettingSub::RowOf(CUSTOM_KEY_ID key, CUSTOM_KEY_ID first) const {
  const int row = Ordinal(key) - Ordinal(first);
  return row >= 0 && row < rows_.Count() ? std::optional(row) : std::nullopt;
}

bool SubFormSettingSub::OnTouch(CUSTOM_KEY_ID key) {
  if (const auto named = RowOf(key, CUSTOM_KEY_ID::SETTING_ITEM)) {
    // The exchange hands back the old row, so touching the row already explained makes no sound.
    if (std::exchange(activeTab_, *named) != *named) apdat_.PlaySe(Se::Click);
  } else if (const auto left = RowOf(key, CUSTOM_KEY_ID::SETTING_LEFT)) {
    Step(*left, /*right=*/false);
  } else if (const auto right = RowOf(key, CUSTOM_KEY_ID::SETTING_RIGHT)) {
    Step(*right, /*right=*/true);
  }
  UpdateInfo();
  return SubFormSetting::OnTouch(key);
}

void SubFormSettingSub::Step(int row, bool right) {
  activeTab_ = row;
  // A volume moves by one, from 3 to 4 or 2; a choice takes the side itself, 0 or 1. The row is
  // not written here, as UpdateInfo reads it back.
  const int value = rows_[row].isVolume ? rows_[row].value + (right ? 1 : -1) : right;
  GameSettings::Change(*this, GetItemType(pageNum_, row), value);
}

// Off either end of the names the focus goes to the window.
bool SubFormSettingSub::OnNextFocus(const List<KeyFocusRect>& rects, const std::optional<KeyFocusRect>& current,
                                    Key::ID key, std::optional<KeyFocusRect>& next) {
  if (!current || current->uId_ != UID_TAB_BUTTONS) return false;
  const int row = current->scrollListElementId_;
  if (!(key == Key::ID::DOWN && row == rows_.Count() - 1) && !(key == Key::ID::UP && row == 0)) return false;
  const int window = rects.FindIndex([](const KeyFocusRect& rect) { return rect.uId_ == UID_WINDOW; });
  // If the window is not among the rects, next is emptied and the move still counts as decided.
  next = window < 0 ? std::nullopt : std::optional(rects[window]);
  return true;
}

}  // namespace merrow
