#pragma once

#include "ui/widgets/Pos.h"

namespace velmo {
class Graphics;
}

namespace merrow {

// The ring that spreads and fades wherever a screen is pressed.
class TouchEffectControler {
 public:
  // Does nothing unless the rings were drawn since the last call.
  void Update();
  void Draw(Graphics& g);
  // Starts a ring under the pointer.
  void AddTouchEffect();

 private:
  struct Ripple {
    Pos at;
    int frame = 0;
  };

  List<Ripple> listTouchEffects_;
  bool isDrawed_ = true;
};

}  // namespace merrow
