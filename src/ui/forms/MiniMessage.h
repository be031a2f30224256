#pragma once

#include "ui/forms/SubFormEx.h"

namespace merrow {

// A short red line in the middle of the screen, which rises as it fades in and out.
class MiniMessage : public SubFormEx {
 public:
  MiniMessage(String message, int fps) : message_(std::move(message)), fps_(fps) {}

  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  enum class Phase { FADE_IN, STAY, FADE_OUT };

  // True once it is over.
  bool Fade(int fromY, int toY, int fromAlpha, int toAlpha);

  String message_;
  int fps_;
  State<Phase> myState_;
  int offsetY_ = 0;
  int alpha_ = 0;
};

}  // namespace merrow
