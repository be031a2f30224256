#pragma once

#include "framework/base/Ref.h"

namespace velmo {

// Keeps what was removed during a frame alive until the frame ends, so that a form can pop itself, or a component
// destroy its own entity, and run on.
class FrameKeeper {
 public:
  // What a worker removes is kept until that thread has ended, since frames pass while it works.
  static void Keep(Ref<Object> removed);

  // Lets go of everything kept. Called by whoever drives the frames, and never from a loop nested inside a frame.
  static void Release();
};

}  // namespace velmo
