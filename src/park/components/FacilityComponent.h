#pragma once

#include "park/world/Component.h"

namespace merrow {

// What tells one built piece of a facility from its fellows.
class FacilityComponent : public Component {
 public:
  explicit FacilityComponent(int serialNumber = 0) : serialNumber_(serialNumber) {}

  int SerialNumber() const { return serialNumber_; }
  int Popularity() const { return popularity_; }
  void SetPopularity(int popularity) { popularity_ = popularity; }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int serialNumber_;
  int popularity_ = 0;
};

}  // namespace merrow
