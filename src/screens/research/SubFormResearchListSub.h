#pragma once

#include "screens/research/SubFormResearchConfirmationSub.h"
#include "screens/research/SubFormResearchList.h"

namespace merrow {

// Where research begins: a page for each facility, and a row for each subject. It stays open for the next research.
class SubFormResearchListSub : public SubFormResearchList {
 public:
  // Research once any has been started.
  enum class Result { Default = -1, Research = 1 };

  // Every facility needs a research row.
  SubFormResearchListSub(Array<int> facilityIds, int index);
  explicit SubFormResearchListSub(int facilityId) : SubFormResearchListSub(Array<int>{facilityId}, 0) {}

  bool Init() override;
  bool Update() override;
  using SubFormResearchList::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;
  void OnChangeSelectScrollList(int id) override { UpdateInfo(); }
  void UpdatePage() override;

 private:
  using Answer = SubFormResearchConfirmationSub::Result;

  void UpdateList();
  void UpdateInfo();
  void ExecResearch(bool useTicket);
  void OnDrawPoints(Graphics& g, int basex, int basey, int id) override;
  void OnDrawStars(Graphics& g, int basex, int basey, int id) override;
  FacilityData& CurrentFacility() const;
  ResearchData& CurrentResearch() const;

  Array<int> facilityIds_;
  List<Array<int>> costValues_;  // By row.
  int dispInfo_ = -1;            // The row that the footer explains.
  bool needsUpdateList_ = false;
  int prevSubjectId_ = -1;  // Selected again after the next rebuild.
  int chosenSubjectId_ = -1;
  Answer resultConfirm_ = Answer::Cancel;  // Acted on at the next update.
};

}  // namespace merrow
