#pragma once

#include "screens/title/SubFormDebugEditSub.h"
#include "screens/title/SubFormDebugInfo.h"

namespace merrow {

class FacilityData;
class MascotData;
class ResearchData;
class SubjectData;

// For developers: steps the values of one facility, research or mascot up and down.
class SubFormDebugInfoSub : public SubFormDebugInfo {
 public:
  using Mode = SubFormDebugEditSub::Mode;

  static constexpr int STAR_INTERVAL = 8;

  // `id` is a row of the mode's table.
  SubFormDebugInfoSub(Mode mode, int id);

  bool Init() override;
  bool OnTouch(Key::ID key) override;
  bool OnTouch(CUSTOM_KEY_ID key) override;
  bool OnSelectedScrollList(int row) override { return false; }

 protected:
  void Construct() override;
  void OnDrawStars(const OnDrawData& at) override;

 private:
  void AddRow(const String& name, bool stars = false);
  void UpdateInfo();
  void Step(int row, int step);
  void StepFacility(int row, int step);
  void StepResearch(int row, int step);

  Mode mode_;
  // Each is null where the mode has none.
  FacilityData* facility_ = nullptr;
  ResearchData* research_ = nullptr;
  MascotData* mascot_ = nullptr;
  List<SubjectData*> subjects_;
};

}  // namespace merrow
