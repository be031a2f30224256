#pragma once

namespace merrow {

class Entity;

// What the park's day lays over the map, in front of the screens' forms, and the screen that ends the day.
class ParkOverlays {
 public:
  virtual ~ParkOverlays() = default;

  // Inserts a SubFormSeasonEffectSub at index 0 of the front overlays unless there is one, and then
  // SubFormDayByDaySub(season) just before the first SubFormTimeBarSub, or else at index 0.
  virtual void ShowNewDay(int season) = 0;
  // The front overlays SubFormOpeningCeremonySub and SubFormOpenSub, and whether either is there.
  virtual void ShowOpeningCeremony() = 0;
  virtual void ShowParkOpening() = 0;
  virtual bool IsOpeningShown() const = 0;
  // The front overlay SubFormEntranceFeeSub(oldFee, newFee).
  virtual void ShowEntranceFeeRise(int oldFee, int newFee) = 0;
  // Sends the front SubFormSeasonEffectSub, if any, to its timeline event NIGHT.
  virtual void ShowNightfall() = 0;
  // Removes every SubFormSeasonEffectSub overlay.
  virtual void HideSeasonEffects() = 0;
  // The front overlay SubFormStaffEffectSub(house, staffId), and the removal of every overlay on the ground.
  virtual void ShowStaffEffect(Entity& house, int staffId) = 0;
  virtual void HideStaffEffects() = 0;
  // Pushes SubFormTransitionSub on top of every form, waiting for the hand as the park's other screens do; it passes
  // the night through ParkStepper. With no screen, ParkStepper::RunFrame passes the night itself.
  virtual void ShowDayEnd() = 0;
};

}  // namespace merrow
