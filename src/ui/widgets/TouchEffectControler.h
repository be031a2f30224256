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
  // A screen that stands still under another one is drawn without updates: its rings go on fading as they are drawn,
  // so that none stays behind on it.
  void Draw(Graphics& g);
  // Starts a ring under the pointer.
  void AddTouchEffect();
  // The rings still spreading.
  int Count() const { return listTouchEffects_.Count(); }

 private:
  struct Ripple {
    Pos at;
    int frame = 0;
  };

  void Age();

  List<Ripple> listTouchEffects_;
  bool isDrawed_ = true;
};

}  // namespace merrow
