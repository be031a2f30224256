#pragma once

#include "screens/staff/SubFormStaffInfo.h"

namespace merrow {

// Shows the cast member of a house, to dismiss or move, or pages through the applicants for it, to hire one.
class SubFormStaffInfoSub : public SubFormStaffInfo {
 public:
  enum class Result { Default = -1, Contract = 1, Replace };

  // Without a house it is a preview, which changes nothing.
  explicit SubFormStaffInfoSub(int staffId, Ref<Entity> staffHouse = nullptr);
  SubFormStaffInfoSub(List<int> applicantIds, Ref<Entity> staffHouse, int selectedPage);
  ~SubFormStaffInfoSub() override;

  bool Init() override;
  bool Update() override;
  void UpdatePage() override;
  bool OnTouch(Key::ID key) override;

 private:
  void UpdateData();
  void OnContractKey();
  void Hire();
  void Dismiss();

  List<int> staffIds_;  // One a page.
  Ref<Entity> staffHouse_;
  bool isConfirmed_ = false;  // The hire or the dismissal, which the next update carries out.
};

}  // namespace merrow
