#pragma once

#include "framework/data/ISerializable.h"
#include "park/util/Merrow.h"

namespace merrow {

enum class ModifierType { Staff, Vehicle, Self, Terrain };

// A percentage that scales a speed.
struct StatusModifier {
  ModifierType Type = ModifierType::Staff;
  int Value = 0;

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);
};

}  // namespace merrow
