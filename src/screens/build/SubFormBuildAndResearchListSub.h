#pragma once

#include "screens/build/SubFormBuildAndResearchList.h"
#include "screens/build/SubFormBuildSelectSub.h"

namespace merrow {

class ChipData;
class ResearchData;

// The list from which the player picks what to build next, and unlocks more with points.
class SubFormBuildAndResearchListSub : public SubFormBuildAndResearchList {
 public:
  static constexpr int kBuildChosen = 0;
  static constexpr int kCameraMoved = 2;

  // 2 while something in the list is new, else 1.
  static int GetMenuState();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;
  void OnChangeSelectScrollList(int id) override { UpdateCursor(); }

  // The active tab's cells, then what can change in them, then the footer; each also does those after it.
  void UpdateList();
  void UpdateInfo();
  void UpdateCursor();

 protected:
  void OnLoopedKeyFocus9(Key::ID key) override;
  void OnDrawGauge(Graphics& g, int basex, int basey, int row) override;

 private:
  using Answer = SubFormBuildSelectSub::Result;

  void NoteBuiltChips();
  void RunOpeningScript();
  void UpdateReleaseCosts(int row);
  void SelectTab(int tab);
  void Unlock(int row);
  void Choose(const ChipData& chip);
  void ActOnAnswer(Answer answer, const ChipData& chip);
  void CloseWith(int result);
  void ShowInformation();
  const ChipData* SelectedChip() const;

  List<ResearchData*> researches_;
  List<ChipData*> chips_;
  List<int> builtChipIds_, busyChipIds_;  // As they were when the list opened.
  Answer answer_ = Answer::Default;       // Acted on at the next update.
  int answerFacilityId_ = -1;
  int resultBuild_ = -1;
};

}  // namespace merrow
