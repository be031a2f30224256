#pragma once

#include "park/rules/FacilityBonus.h"
#include "screens/attractions/SubFormAttractionBonus.h"

namespace merrow {

// Has the player choose a bonus for a facility that has reached its highest level. It cannot be left while there is
// one to choose. FacilityBonus says which there are.
class SubFormAttractionBonusSub : public SubFormAttractionBonus {
 public:
  explicit SubFormAttractionBonusSub(int facilityId);

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnSelectedScrollList(int id) override;
  bool OnTouch(Key::ID key) override;
  using SubFormAttractionBonus::OnTouch;

 private:
  void FirstUpdate();
  void UpdateInfo();
  bool CanDecide(int row) const { return row >= 0 && row < owned_.Count() && !owned_[row]; }
  void Decide(int row);

  FacilityData& facility_;
  bool isFirstUpdated_ = false;
  FacilityBonusFlags confirmed_ = FacilityBonusFlags::None;
};

}  // namespace merrow
