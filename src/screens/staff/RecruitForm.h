#pragma once

#include "park/state/ParkHost.h"
#include "ui/forms/SubForm.h"

namespace merrow {

// The invisible form behind a tap on an empty staff house. It offers to advertise, or tells how long the advert that is
// out will still take.
class RecruitForm : public SubForm {
 public:
  using State = ParkHost::RecruitState;

  // Contract while the applicants are there, Recruit while they are awaited.
  static State GetRecruitState();

  explicit RecruitForm(Ref<Entity> staffHouseEntity);
  ~RecruitForm() override;

  bool Update() override;

 private:
  enum class Phase { Ask, Answered, Exit };

  void Ask();
  void Advertise();

  Ref<Entity> staffHouse_;
  Phase phase_ = Phase::Ask;
  bool isConfirmed_ = false;
};

}  // namespace merrow
