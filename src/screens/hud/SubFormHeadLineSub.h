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

  // The bare strip, in view units, left between each soft key's plate and where the ticker's words begin to show, so
  // that they are seen to come out of the strip and not from under the button.
  static constexpr float kPlateGap = 4;

 private:
  bool IsTextOver();
  String GetNextText();
  void UpdateFeverGauge();
  void UpdateVipGauge();
  struct Span {
    float left, right;
  };

  void DrawTicker(const OnDrawData& strip) override;
  Span OpenStretch(const OnDrawData& strip);

  TipRotation tips_;
  TipsData* currentTip_ = nullptr;
  String currentText_ = u"";
  int textFrame_ = Length + 1;
};

}  // namespace merrow
