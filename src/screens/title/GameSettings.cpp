/*
 * Translates between the choices on the settings screens and the numbers in storage, and applies
 * changes to the sound, the camera and the screen's rotation. Get and Change both go through
 * Stored, which picks the place for an item, and through Swapped for the items whose numbers run
 * the other way. Volumes and rotation have rules of their own.
 */
#include "screens/title/GameSettings.h"

#include "framework/app/IApplication.h"
#include "framework/graphics/SoundPlayer.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/DialogData.h"
#include "park/util/Define.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "ui/forms/MyFormBase.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

namespace {

using Item = GameSettings::Item;

constexpr int kLeft = 0, kRight = 1;
constexpr int kFreeRotation = -1;

// Returns a reference into storage, so assigning to it changes the setting. DRAWING is ordinal 0
// and lives outside the table; the others are found one place earlier, ordinal 1 at index 0. The
// table must keep the order of the items.
int& Stored(Item item) {
  static constexpr ConstArray<SystemInt, 7> kAfterDrawing{
      SYSSAVEI_GAME_SPEED, SYSSAVEI_BGM_LEVEL, SYSSAVEI_SE_LEVEL, SYSSAVEI_SCREEN_ORIENTATION,
      SYSSAVEI_AUTO_SAVE,  SYSSAVEI_ZOOM_OUT,  SYSSAVEI_SCREEN};
  return item == Item::DRAWING ? S::Int(SAVEI_QUALITY) : S::Int(kAfterDrawing[Ordinal(item) - 1]);
}

// Two items store their left choice as 1. The mapping is its own inverse.
int Swapped(Item item, int choice) { return item == Item::SPEED || item == Item::SCREENSIZE ? 1 - choice : choice; }

void ChangeVolume(Item item, int level) {
  // The exchange stores the new level and compares it with the old one. Music is adjusted only on
  // a real change, while the effects level is applied first and then sounded, so the player hears
  // the new loudness.
  const bool changed = std::exchange(Stored(item), level) != level;
  if (item == Item::SE) {
    ApplySoundLevel(SoundPlayer::TYPE_SE, level);
    AppData::GetInstance().PlaySe(Se::Sparkle);
  } else if (changed) {
    ApplySoundLevel(SoundPlayer::TYPE_BGM, level);
  }
}

void ChangeRotation(MyFormBase& screen, int choice) {
  // The right choice locks the screen as it is now by storing the current orientation, so Get
  // takes any value but -1 as right.
  const int orientation = Stored(Item::ROTATION) = choice == kLeft ? kFreeRotation : IApplication::GetOrientation();
  screen.SetTouchValue(GameView::VALUE_ORIENTATION, orientation);
}

void ChangeChoice(Item item, int choice) {
  // This must precede the store, or a locked choice would be saved.
  if (choice == kLeft && GameSettings::IsLocked(item)) return;
  Stored(item) = Swapped(item, choice);

  Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  if (item == Item::DRAWING) {
    camera.SetScaleMin(choice == kLeft ? Define::MIN_PINCH_SCALE_PRIORITY_DRAWING
                                       : Define::MIN_PINCH_SCALE_PRIORITY_PERFORMANCE);
  } else if (item == Item::ZOOM) {
    camera.EnableZoomOut(choice == kLeft);
  }
}

}  // namespace

bool GameSettings::IsLocked(Item item) {
  return item == Item::SPEED && !AppData::GetInstance().IsHighSpeedModeUnlocked();
}

std::optional<int> GameSettings::Get(Item item) {
  const int stored = Stored(item);
  if (IsVolume(item)) return stored;
  if (item == Item::ROTATION) return stored == kFreeRotation ? kLeft : kRight;
  // Checked before swapping, since a stray 2 would otherwise come out of Swapped as -1.
  if (stored != 0 && stored != 1) return std::nullopt;
  return Swapped(item, stored);
}

void GameSettings::Change(MyFormBase& screen, Item item, int value) {
  // The effects volume plays its own sound in ChangeVolume, after the new level applies.
  if (item != Item::SE) screen.apdat_.PlaySe(Se::Click);
  if (IsVolume(item)) {
    ChangeVolume(item, std::clamp(value, 0, MAX_VOLUME));
  } else if (item == Item::ROTATION) {
    ChangeRotation(screen, value);
  } else {
    ChangeChoice(item, value);
  }
}

String GameSettings::Explanation(Item item) {
  // Items from ZOOM on have their texts in a second table that starts again at 0, so ZOOM reads
  // entry 0 there.
  if (item >= Item::ZOOM) return DialogData::Get(DialogData::SettingExplain2, Ordinal(item) - Ordinal(Item::ZOOM));
  const String text = DialogData::Get(DialogData::SettingExplain, Ordinal(item));
  // From its first tag on, the speed text tells of the lock.
  const int lockNote = item == Item::SPEED && !IsLocked(item) ? text.IndexOf(u'<') : -1;
  // With the first tag at position 12, characters 0 to 11 remain. Without a tag, or while speed is
  // locked, the index is -1 and the whole text is returned.
  return lockNote < 0 ? text : text.Substring(0, lockNote);
}

}  // namespace merrow
