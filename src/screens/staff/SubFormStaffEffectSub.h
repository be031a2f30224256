#pragma once

#include "screens/staff/SubFormStaffEffect.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

// The overlay that marks for a moment how far a cast member reaches from its house, and names its effect.
class SubFormStaffEffectSub : public SubFormStaffEffect, public IGroundUIForm {
 public:
  static constexpr int FADE_SPAN = 10;

  // Frames the cells in range, and for one who raises prices puts arrows on the buildings that charge. It draws in the
  // caller's render mode, and nothing for a house that is gone.
  static void DrawEffect(Graphics& g, const Entity* houseEntity, const StaffData& staff, int drawCount);

  SubFormStaffEffectSub(Ref<Entity> staffHouseEntity, int staffId);
  ~SubFormStaffEffectSub() override;

  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  static constexpr int kSpan = 60;

  Ref<Entity> staffHouseEntity_;
  int frameLeft_ = kSpan;
};

}  // namespace merrow
