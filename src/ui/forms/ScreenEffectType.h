#pragma once

namespace merrow {

// How a whole screen comes and goes.
enum class ScreenEffectType {
  DEFAULT,  // It fades in from black and closes with an iris.
  CURTAIN,  // It slides in from the right and out again.
};

}  // namespace merrow
