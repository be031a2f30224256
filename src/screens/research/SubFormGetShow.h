#pragma once

#include "screens/research/RevealingPopup.h"

namespace merrow {

// A new stage show: its cast on a banner that fades in, above a message.
class SubFormGetShow : public RevealingPopup {
 public:
  SubFormGetShow() : RevealingPopup(kMessageHeight) {}

 protected:
  static constexpr int kMessageHeight = 68;
  static constexpr int kFadeSpan = 20;  // Updates in which the cast fades in.

  Layout Declare() override;
  // In the banner.
  virtual void OnDrawCasts(Graphics& g, int basex, int basey) const {}
};

}  // namespace merrow
