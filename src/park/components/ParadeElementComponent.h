#pragma once

#include "park/world/Component.h"

namespace merrow {

class ParadeElementData;

// A walker or a float of the parade. It reports each cell that it enters.
class ParadeElementComponent : public Component {
 public:
  ParadeElementComponent() = default;
  explicit ParadeElementComponent(const ParadeElementData& paradeElementData);

  ParadeElementData& GetParadeElementData() const;

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int paradeElementDataId_ = 0;
};

}  // namespace merrow
