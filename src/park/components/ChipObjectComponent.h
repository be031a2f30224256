#pragma once

#include "park/components/EntityListComponent.h"

namespace merrow {

// The figures, cars and prizes that belong to a chip. The map destroys them with it.
class ChipObjectComponent : public EntityListComponent {
 public:
  int Length() const { return Entities().Count(); }
  Ref<Entity>& operator[](int index) { return Entities()[index]; }
  const Ref<Entity>& operator[](int index) const { return Entities()[index]; }
  void Add(Ref<Entity> entity) { Entities().Add(std::move(entity)); }
  void Clear() { Entities().Clear(); }
};

}  // namespace merrow
