#pragma once

#include <optional>

#include "ui/widgets/SettingItem.h"

namespace merrow {

class MyFormBase;

// The eight settings, as both settings screens see them. A value is a volume level, or else 0 for the left choice and 1
// for the right one. Changes reach storage with the next save.
class GameSettings {
 public:
  using Item = SettingItem::ITEM_ID;

  static constexpr int MAX_VOLUME = 5;

  static bool IsVolume(Item item) { return item == Item::BGM || item == Item::SE; }
  // Fast play is locked until a park has reached its ending.
  static bool IsLocked(Item item);
  // None when what is stored is neither choice.
  static std::optional<int> Get(Item item);
  // Sounds, stores and applies the value. What is locked stays as it is.
  static void Change(MyFormBase& screen, Item item, int value);
  static String Explanation(Item item);
};

}  // namespace merrow
