#pragma once

#include "framework/data/ISerializable.h"
#include "park/util/Merrow.h"

namespace merrow {

// The line-up that the player has chosen for one season's parade.
class ParadeSetting : public Object, public ISerializable {
 public:
  // In the player's order; never null.
  const Array<int>& ParadeElementDataIds() const { return paradeElementDataIds_; }
  void SetParadeElementDataIds(Array<int> ids) { paradeElementDataIds_ = ids ? std::move(ids) : Array<int>::Empty(); }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  Array<int> paradeElementDataIds_ = Array<int>::Empty();
};

}  // namespace merrow
