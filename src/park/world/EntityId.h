#pragma once

#include "framework/data/ISerializable.h"
#include "park/util/Merrow.h"

namespace merrow {

// Names an entity: its slot in the world's table, and the slot's version when it took it. Versions start at 1.
struct EntityId {
  static const EntityId Null;

  int Index = 0;
  int Version = 0;

  bool operator==(const EntityId&) const = default;
  String ToString() const;

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);
};

inline constexpr EntityId EntityId::Null{};

}  // namespace merrow

template <>
struct std::hash<merrow::EntityId> {
  size_t operator()(const merrow::EntityId& id) const { return static_cast<size_t>(id.Index); }
};
