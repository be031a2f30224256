#pragma once

#include "screens/title/GameSettings.h"
#include "screens/title/SubFormSetting.h"

namespace merrow {

// The settings on two pages. The main menu opens SettingSub in its place.
class SubFormSettingSub : public SubFormSetting {
 public:
  using ItemType = GameSettings::Item;

  // The first item for a place that has none.
  static ItemType GetItemType(int page, int row);

  bool Init() override;
  void UpdatePage() override;
  bool OnTouch(CUSTOM_KEY_ID key) override;
  using SubFormSetting::OnTouch;
  bool OnSelectedScrollList(int row) override { return false; }
  bool OnNextFocus(const List<KeyFocusRect>& rects, const std::optional<KeyFocusRect>& current, Key::ID key,
                   std::optional<KeyFocusRect>& next) override;

 private:
  void UpdateList();
  void UpdateInfo();
  // The row of this page that a key from `first` on belongs to.
  std::optional<int> RowOf(CUSTOM_KEY_ID key, CUSTOM_KEY_ID first) const;
  void Step(int row, bool right);
};

}  // namespace merrow
