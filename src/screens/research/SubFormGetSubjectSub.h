#pragma once

#include "framework/data/Point.h"
#include "screens/research/SubFormGetSubject.h"

namespace merrow {

class FacilityData;

// Announces a power that can be researched from now on, beside one of the found facilities that it serves.
class SubFormGetSubjectSub : public SubFormGetSubject {
 public:
  explicit SubFormGetSubjectSub(int powerId);

  // The found facilities whose research offers the power, in the order of the research table.
  const List<FacilityData*>& Facilities() const { return facilities_; }
  // Whether a facility's thumbnail stands in the scene, and which.
  bool IsFacilityVisible() const { return facilityVisible_; }
  int FacilityImgId() const { return facilityImgId_; }

 private:
  void FirstUpdate() override;
  void PlayCloseSe() override {}
  // The centre of the facility's disc, from the top centre of the scene: always its upper left.
  static Point GetRandomPoint();
  void ShowFacility();

  int powerId_;
  List<FacilityData*> facilities_;
};

}  // namespace merrow
