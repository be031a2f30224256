#pragma once

#include "ui/forms/OnDrawData.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

class ResearchData;

// The panel of a facility's special powers, with their stars, and of its top-level bonuses. A touch opens the list of
// those powers.
class Parts_SpecialsSub : public LayoutForm {
 public:
  static constexpr int kFocusUid = 200;
  static constexpr int STAR_INTERVAL = 11;
  static constexpr int MAX_SPECIAL_STARS = 3;

  // Shows this research. Null gives the empty panel, which ignores touches.
  void Show(const ResearchData* research);
  // Only the first call acts.
  void Start(int researchId);
  // Once started. A negative id reads the same research again.
  void UpdateInfo(int researchId);

  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  using LayoutForm::OnTouch;

 protected:
  Layout Declare() override;

 private:
  Element PowerSlot();
  void OnDrawStars(const OnDrawData& at) const;

  const ResearchData* researchData_ = nullptr;
  bool started_ = false;
  List<int> stars_;  // 0 for a power that has not been gained.
  List<String> powerNames_;
  List<int> powerFrames_;
  List<int> bonusFrames_;
  bool isEmpty_ = true;
  String specialText_ = u"";
};

}  // namespace merrow
