#pragma once

#include <optional>

#include "park/world/Direction.h"
#include "screens/build/SubFormBuildingObj.h"
#include "screens/park/EditingSupport.h"
#include "ui/widgets/EffectSelect.h"

namespace merrow {

class ChipGroupData;
class Entity;

// Chooses one chip of a group, over the park. A path or a plant is then handed to the build state. Anything else is
// shown on the given cell, which must be in the middle of the view, to be turned and confirmed.
class SubFormBuildingObjSub : public SubFormBuildingObj {
 public:
  enum class Result { Default = -1, Build = 1 };

  // `callback` is told of a chip that was handed to the build state.
  explicit SubFormBuildingObjSub(int chipGroupId, const Location& loc = {},
                                 std::function<void(int chipDataId)> callback = nullptr);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnSelectedScrollList(int id) override;
  using SubFormBuildingObj::OnTouch;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  // The map button that the select key presses while the chosen object waits for confirming, framed on the screen;
  // empty before that.
  std::optional<Rect> FocusedButtonArea() const;

 private:
  static constexpr Key::ID kRotateKey = Key::ID::_8, kBuildKey = Key::ID::_9;
  // The map buttons, from the left.
  enum class MapButton { Rotate, Build };

  Entry MakeEntry(ChipData& chip) const;
  void UpdateInfo();
  ChipData* GetSelectedChipData() const;

  void HandOver(ChipData& chip);
  // True when the player was told why not.
  bool Refuse(const Entry& entry);
  void StartConfirmation(const ChipData& chip);
  bool Build(ChipData& chip);
  void Rotate(const ChipData& chip);
  // A chip that cannot turn has the build button alone.
  void FocusButton(const ChipData& chip, MapButton button);
  bool GoBack();

  // The object shows again from the frame in which it comes onto its cell or turns.
  void FollowTheObject(bool isShown);
  void DrawNoLoadMarks(Graphics& g) const;
  void DrawCells(Graphics& g, const ChipData& chip) const;
  void DrawPreview(Graphics& g, const ChipData& chip) const;
  void DrawEffectRange(Graphics& g, const ChipData& chip) const;
  void DrawFacingArrow(Graphics& g) const;
  void DrawCheckButton(Graphics& g, const ChipData& chip) const;
  // Where a map button stands on the screen, at the cell under the map's cursor.
  Point MapButtonPosition(const ChipData& chip, MapButton button) const;
  // The column that the row of map buttons is centred on and the line that it hangs from, on the screen.
  Point RowPosition(const ChipData& chip) const;

  std::function<void(int)> callback_;
  Location selectedLocation_;
  ChipGroupData* chipGroup_;
  bool isRangeType_;
  List<Ref<Entity>> attractionsInEffectRange_;
  Direction direction_ = Direction::Right;
  int confirmationStart_ = 0;  // The value of `update_`.
  PlacingBlink blink_;
  std::optional<Direction> shownFacing_;  // Of the object pictured on its cell; empty while the list is up.
  MapButton focusedButton_ = MapButton::Build;
  EffectSelectKeyFocus focusFrame_;
};

}  // namespace merrow
