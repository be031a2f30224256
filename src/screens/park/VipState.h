#pragma once

#include "framework/data/Rect.h"
#include "screens/park/GameState.h"
#include "screens/park/SelectionDrag.h"

namespace merrow {

class AttractionComponent;
class AttractionData;
class Entity;
class SubFormBottomBarSub;
class VipData;

// Chooses the attraction to which a VIP is invited. Those where the VIP has already been pleased are faded.
class VipState : public GameState {
 public:
  explicit VipState(GameForm& form);

  // The id of the Vip row.
  void OnCreated(std::optional<int> arg) override;
  void Update() override;
  void Draw(Graphics& g) override;
  void DynamicRender(Graphics& g) override;
  void OnTouchCamera(int type, int v, TouchEvent& e) override;
  void Finish() override;
  int GetChipAlpha(const ChipData& chipData, const Location& location) override;

  Location GetCursorLocation() const { return drag_.CursorLocation(); }

 protected:
  void OnInitializing() override;

 private:
  static constexpr int kNone = -1;

  // The chip id of the attraction or zone that a chip is part of, or kNone.
  int OwnerOf(const ChipData& chipData, const Location& location) const;
  AttractionComponent* AttractionAt(const Location& cell) const;
  const ChipData& CurrentChipData() const;
  Rect GetSelectedCellRect() const;
  bool CanSelectAttraction(const AttractionData& attractionData) const;
  void UpdateBottomBar();
  void Invite(AttractionData& attractionData);
  void DrawPopularity(Graphics& g, const Entity& attraction) const;

  Ref<SubFormBottomBarSub> bottomBar_;
  SelectionDrag drag_;
  VipData* currentVipData_ = nullptr;
  int currentChipDataId_ = 0;  // Of the attraction under the cursor; 0 for none.
};

}  // namespace merrow
