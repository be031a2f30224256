#pragma once

#include "screens/hud/SubFormHeadLine.h"
#include "screens/hud/TipRotation.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

// Scrolls the tips and fills the gauges. It stands still, unseen, unless the park is on top and being watched.
class SubFormHeadLineSub : public SubFormHeadLine, public IHostDrawnUIForm {
 public:
  // Frames that a text scrolls, and between two looks at whether its tip is over.
  static constexpr int Length = 450;
  static constexpr int CheckEndInterval = 60;

  // Folds the strip away, or brings it back.
  void Toggle();

  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormHeadLine::OnTouch;
  bool OnTouch(Key::ID key) override;

  // The ticker has a window of its own in the strip, between the corner soft keys' plates: its ends stand this far, in
  // view units, in from each plate, its face this far in from the strip's top and foot, and its words are cut this far
  // in from its ends. So the words come out of the window's end and go into its other, and never from under a key.
  static constexpr float kPlateGap = 4;
  static constexpr float kWindowInset = 3;
  static constexpr float kTextMargin = 2;

 private:
  bool IsTextOver();
  String GetNextText();
  void UpdateFeverGauge();
  void UpdateVipGauge();
  struct Span {
    float left, right;
  };

  void DrawTicker(const OnDrawData& strip) override;
  Span WindowSpan(const OnDrawData& strip) const;

  TipRotation tips_;
  TipsData* currentTip_ = nullptr;
  String currentText_ = u"";
  int textFrame_ = Length + 1;
};

}  // namespace merrow
