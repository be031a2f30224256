#pragma once

#include "screens/research/SubFormGet.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

class AttractionData;
class VehicleData;

// Announces a facility, ride vehicle or float that the park already has. The first facility of a new sort is explained
// as the pop-up is dismissed.
class SubFormGetSub : public SubFormGet {
 public:
  enum class Type { Facility, Vehicle, ParadeFloat };

  // `id` is a Facility or a Vehicle row.
  SubFormGetSub(int id, Type type);

  bool OnTouch(Key::ID key) override;

 private:
  enum class Phase { NORMAL, TALK, EXIT };

  void FirstUpdate() override;
  void Advance() override;
  void OnDrawVehicle(const OnDrawData& at) override;
  void PresentFacility();
  void PresentVehicle();
  void PresentFloat();
  void Explain();

  Type type_;
  Phase phase_ = Phase::NORMAL;
  const FacilityData* facility_ = nullptr;
  const VehicleData* vehicle_ = nullptr;
  const AttractionData* attraction_ = nullptr;  // The ride that uses the vehicle, if any.
  FormUtil::Wait wait_{[this](int height, int) { messageHeight_ = height; }, kMessageHeight, FormUtil::Wait::Type::Get};
};

}  // namespace merrow
