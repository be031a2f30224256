#pragma once

#include "park/components/StatusModifier.h"
#include "park/world/Component.h"

namespace merrow {

// How fast a walker or a vehicle moves, in view units a step.
class SpeedComponent : public Component {
 public:
  explicit SpeedComponent(float baseValue = 0, bool isSyncSpeed = false)
      : baseValue_(baseValue), isSyncSpeed_(isSyncSpeed) {}

  float Value() {
    if (std::exchange(isDirty_, false)) value_ = CalcValue();
    return value_;
  }
  // The fixed value when there is one, else the base value scaled by each modifier in turn.
  float CalcValue() const;
  bool IsSyncSpeed() const { return isSyncSpeed_; }

  void ChangeBaseValue(float value);
  // NaN clears it.
  void SetFixedValue(float value);

  void AddModifier(ModifierType type, int value);
  // The first of that type, or null. The pointer holds until a modifier is added or removed.
  const StatusModifier* SearchModifier(ModifierType type) const;
  bool HasModifier(ModifierType type) const { return SearchModifier(type) != nullptr; }
  // These two ignore a modifier that is not one of this speed's.
  void ChangeModifierValue(const StatusModifier* modifier, int value);
  void RemoveModifier(const StatusModifier* modifier);
  void RemoveAllModifiersByType(ModifierType type);

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int IndexOf(const StatusModifier* modifier) const;

  float baseValue_;
  float value_ = 0;
  bool isDirty_ = true;
  bool isSyncSpeed_;
  List<StatusModifier> modifiers_;
  float fixedValue_ = kNaN;
};

}  // namespace merrow
