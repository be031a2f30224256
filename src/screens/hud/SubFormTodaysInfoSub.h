#pragma once

#include "screens/hud/SubFormTodaysInfo.h"

namespace merrow {

class CharaData;

// Fills in today's figures. It changes nothing in the park.
class SubFormTodaysInfoSub : public SubFormTodaysInfo {
 public:
  bool Init() override;
  bool Update() override;
  using SubFormTodaysInfo::OnTouch;
  bool OnTouch(Key::ID key) override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int index) override;

 private:
  void FillDay();
  void FillShow();
  void SetTimeLineFrame();
  void UpdateInfo();
  void OpenGuest(const CharaData& chosen);

  List<CharaData*> charas_;  // As ranked.
};

}  // namespace merrow
