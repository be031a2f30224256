#pragma once

#include "screens/research/SubFormPowerList.h"

namespace merrow {

class ResearchData;
class SubjectData;

// What research has given a facility: the powers that have a star, and its bonuses. It is only for reading.
class SubFormPowerListSub : public SubFormPowerList {
 public:
  // The facility needs a research row.
  explicit SubFormPowerListSub(int facilityId);

  bool Init() override;
  bool Update() override;
  bool OnSelectedScrollList(int id) override { return false; }
  void OnChangeSelectScrollList(int id) override;

 private:
  void UpdateInfo();
  String ExplainPower(const SubjectData& subject) const;
  void OnDrawStars(Graphics& g, int x, int y, int row) override;

  const ResearchData& researchData_;
  List<const SubjectData*> subjects_;
};

}  // namespace merrow
