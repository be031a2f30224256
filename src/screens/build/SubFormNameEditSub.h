#pragma once

#include "screens/build/SubFormNameEdit.h"

namespace merrow {

class FacilityData;
class ResearchData;

// Lets the player name an attraction, with a talk before and after.
class SubFormNameEditSub : public SubFormNameEdit {
 public:
  // With -1 it picks one of those that are built.
  explicit SubFormNameEditSub(int facilityId);

  bool Update() override;
  bool OnTouch(Key::ID key) override;

 private:
  enum class Phase { Talk1, Edit, Talk2 };

  void SetName(const String& name);

  const FacilityData& facilityData_;
  ResearchData* researchData_;
  Phase phase_ = Phase::Talk1;
};

}  // namespace merrow
