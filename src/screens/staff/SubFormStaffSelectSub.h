#pragma once

#include "screens/staff/SubFormStaffSelect.h"

namespace merrow {

// Lets the player pick an applicant for an empty house, and marks on the map how far each would reach from there.
class SubFormStaffSelectSub : public SubFormStaffSelect {
 public:
  // Without a house, a debug build takes the park's first.
  SubFormStaffSelectSub(List<int> applicantIds, Ref<Entity> staffHouseEntity);
  ~SubFormStaffSelectSub() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnSelectedScrollList(int id) override;
  bool OnTouchEvent(TouchEvent& e) override;
  void OnFinish() override;
  // The applicants stand in a row, so the wheel walks along it.
  int GetMouseWheelOrientation() const override { return kWheelHorizontal; }

 private:
  static constexpr int kHelpSpan = 120, kHelpFadeSpan = 30;

  void UpdateInfo();
  void FadeHelp();

  List<int> applicantIds_;
  Ref<Entity> staffHouseEntity_;
  int dispInfo_ = -1;  // The row that `selected_` shows.
  int helpCnt_ = kHelpSpan;
  bool hasHired_ = false;
};

}  // namespace merrow
