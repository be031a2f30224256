#include "screens/title/SettingSub.h"

#include "screens/title/GameSettings.h"

namespace merrow {

namespace {

constexpr int kRightChoice = 1;

}  // namespace

SettingSub::SettingSub() {
  for (int index = 0; index < Ordinal(ITEM_ID::MAX); ++index) {
    const ITEM_ID item{index};
    const bool locked = GameSettings::IsLocked(item);
    const String explanation = GameSettings::Explanation(item);
    SetValue(item, locked ? kRightChoice : GameSettings::Get(item).value_or(kRightChoice), explanation, explanation);
    SetLock(item, locked);
  }
}

void SettingSub::OnChangedValue(ITEM_ID itemId, int value) {
  GameSettings::Change(*this, itemId, value);
  // The keys can move a locked row, which must not show a choice that was refused.
  if (GameSettings::IsLocked(itemId)) Item(itemId).SetValue(kRightChoice);
}

}  // namespace merrow
