#pragma once

#include "screens/mascots/SubFormMascotInfo.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

// Pages through mascots' cards. At the draft its result is the id of the nominated mascot, or -1.
class SubFormMascotInfoSub : public SubFormMascotInfo {
 public:
  enum class Mode {
    Free,        // Candidates, of whom one may be nominated.
    Contracted,  // Held mascots, who may be renamed.
    Plus,        // A main mascot gains points.
  };

  SubFormMascotInfoSub(List<int> mascotIds, int index, Mode mode, bool isSecondBid = false);
  SubFormMascotInfoSub(int mascotId, Mode mode) : SubFormMascotInfoSub(List<int>{mascotId}, 0, mode) {}
  // Adds the points to the mascot's parameters, and shows them rising.
  SubFormMascotInfoSub(int mascotId, const MascotParams& points);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  void UpdatePage() override;
  bool SetKeyFocus(Key::ID key) override;
  using SubFormMascotInfo::OnTouch;
  bool OnTouch(Key::ID key) override;

 private:
  void OnDrawPlus(const OnDrawData& at, int param) override;

  MascotData& PageMascot() const;
  void UpdateMascotInfo();
  void StartRise();
  void UpdateRise();
  void AskNomination();
  void AskName();
  void AskQuit();

  List<int> mascotIds_;
  Mode mode_;
  bool isSecondBid_;
  bool isLeaving_ = false;  // Set from above, by an answer; the screen closes once it is on top again.
  FormUtil::Fluctuation fluctuation_;
};

}  // namespace merrow
