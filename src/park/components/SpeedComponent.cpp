/*
 * Works out a speed from a base value, a list of percentage modifiers and a fixed value that
 * overrides both. Value in the header caches the result, so whatever changes an input here must
 * set isDirty_, or readers keep getting the old speed.
 */
#include "park/components/SpeedComponent.h"

#include <cmath>

#include "park/components/SavedFields.h"
#include "park/components/StatusModifier.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

float SpeedComponent::CalcValue() const {
  if (!std::isnan(fixedValue_)) return fixedValue_;
  float value = baseValue_;
  // The percentages multiply: a base of 2 with modifiers of 150 and 50 becomes 3 and then 1.5.
  for (const StatusModifier& modifier : modifiers_) value = value * static_cast<float>(modifier.Value) / 100;
  return value;
}

void SpeedComponent::ChangeBaseValue(float value) {
  baseValue_ = value;
  isDirty_ = true;
}

void SpeedComponent::SetFixedValue(float value) {
  fixedValue_ = value;
  isDirty_ = true;
}

void SpeedComponent::AddModifier(ModifierType type, int value) {
  modifiers_.Add({type, value});
  isDirty_ = true;
}

const StatusModifier* SpeedComponent::SearchModifier(ModifierType type) const {
  const int index = modifiers_.FindIndex([&](const StatusModifier& modifier) { return modifier.Type == type; });
  return index < 0 ? nullptr : &modifiers_[index];
}

int SpeedComponent::IndexOf(const StatusModifier* modifier) const {
  // Compares addresses, not contents, so two modifiers of equal type and value stay distinct.
  return modifiers_.FindIndex([&](const StatusModifier& own) { return &own == modifier; });
}

void SpeedComponent::ChangeModifierValue(const StatusModifier* modifier, int value) {
  const int index = IndexOf(modifier);
  // The exchange stores the new value and yields the old one; setting an equal value keeps the
  // cache.
  if (index >= 0 && std::exchange(modifiers_[index].Value, value) != value) isDirty_ = true;
}

void SpeedComponent::RemoveModifier(const StatusModifier* modifier) {
  const int index = IndexOf(modifier);
  if (index < 0) return;
  modifiers_.RemoveAt(index);
  isDirty_ = true;
}

void SpeedComponent::RemoveAllModifiersByType(ModifierType type) {
  if (modifiers_.RemoveAll([&](const StatusModifier& modifier) { return modifier.Type == type; }) > 0) isDirty_ = true;
}

void SpeedComponent::Serialize(OutputStream& stream) const {
  WriteFields(stream, baseValue_, isSyncSpeed_);
  StreamUtil2::WriteList(stream, modifiers_);
  WriteFields(stream, fixedValue_);
}

void SpeedComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, baseValue_, isSyncSpeed_);
  modifiers_ = StreamUtil2::ReadList<StatusModifier>(stream);
  ReadFields(stream, fixedValue_);
  // The cached value is not saved, so it has to be worked out again after loading.
  isDirty_ = true;
}

}  // namespace merrow
