#pragma once

#include "screens/build/SubFormBuildSelect.h"

namespace merrow {

class FacilityData;

// Offers to build or to research a facility, a page for each. It builds nothing itself: its result joins a Result and
// the facility's id (ParkUtil::JoinResults), and the opener acts on that.
class SubFormBuildSelectSub : public SubFormBuildSelect {
 public:
  enum class Result { Default = -1, Build, Extend, Research };

  // `index` is the first page shown.
  SubFormBuildSelectSub(Array<int> facilityIds, int index);
  explicit SubFormBuildSelectSub(int facilityId) : SubFormBuildSelectSub(Array<int>{facilityId}, 0) {}

  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormBuildSelect::OnTouch;
  bool OnTouch(Key::ID key) override;
  void UpdatePage() override;
  void OnChangedScreenSize() override;

 private:
  void FirstUpdate();
  FacilityData& CurrentFacility() const;
  void UpdateInfo();
  void UpdateBuildButton(const FacilityData& facility);
  void UpdateResearchButton(const FacilityData& facility);
  void OpenResearch();

  Array<int> facilityIds_;
  bool extend_ = false;
  bool clearTouchReq_ = false;  // A second press must not act under the research screen.
  int answer_ = -1;             // Of the research screen, until the next update.
  bool isFirstUpdated_ = false;
};

}  // namespace merrow
