#pragma once

#include <optional>

#include "framework/base/Array.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

namespace velmo {

class Graphics;
class Pictograph;

// A registered picture as one "<pic=key,frame,wait,x,y>" tag asks for it. Parts that are left out, or are not numbers,
// come from the registration.
class InlinePicture {
 public:
  // None when the key is not registered.
  static std::optional<InlinePicture> Find(const Array<String>& parameters);

  // The room that it takes in a line of this size.
  int Advance(int fontSize) const;
  // The width of the frame's topmost sprite, unscaled.
  int SpriteWidth() const;

  // The frame shown after so many draws.
  int FrameAt(int drawCount) const;
  // Where a frame begins and ends below the top of its line.
  struct Span {
    float top;
    float bottom;
  };
  Span VerticalSpan(int frame, int fontSize) const;
  void Draw(Graphics& g, int frame, float x, float y, int fontSize) const;

 private:
  static constexpr int kAnimated = -1;

  InlinePicture(Ref<Pictograph> picture, const Array<String>& parameters);
  float Drop() const;

  Ref<Pictograph> picture_;
  int frame_;
  int wait_;
  int offsetX_;
  int offsetY_;
};

}  // namespace velmo
