#pragma once

#include "screens/attractions/SubFormAttractionSetting.h"

namespace merrow {

class AttractionData;

// Steps through the designs that have been found for an attraction's vehicles. Each takes effect at once.
class SubFormAttractionSettingSub : public SubFormAttractionSetting {
 public:
  explicit SubFormAttractionSettingSub(int attractionId);

  bool Init() override;
  bool Update() override;
  bool OnTouch(Key::ID key) override;
  using SubFormAttractionSetting::OnTouch;

 private:
  void OnDrawVehicle(const OnDrawData& at) override;
  void UpdateInfo();
  void StepDesign(int step);

  AttractionData& attraction_;
  List<int> indexes_;   // The designs found.
  int dispIndex_ = -1;  // The one shown.
};

}  // namespace merrow
