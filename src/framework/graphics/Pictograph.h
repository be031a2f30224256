#pragma once

#include <algorithm>

#include "framework/base/String.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/Seb.h"

namespace velmo {

// A sheet frame that stands inside laid-out text, where its key is written.
class Pictograph : public Object {
 public:
  Pictograph(String key, Ref<velmo::Seb> seb, int frame, int wait, float x, float y, float margin, float scale,
             bool enableColor)
      : Key(std::move(key)),
        Seb(std::move(seb)),
        Frame(frame),
        Wait(std::max(wait, 1)),
        X(x),
        Y(y),
        Margin(margin),
        Scale(scale),
        EnableColor(enableColor) {}

  const String Key;
  Ref<velmo::Seb> Seb;
  int Frame;
  int Wait;  // frames for each step of its animation
  float X;
  float Y;
  float Margin;
  Matrix Transform;
  float Scale;
  bool EnableColor;  // takes the colour of the text
};

}  // namespace velmo
