#pragma once

namespace merrow {

// The tint of a drawn chip.
enum class Brightness { Normal, Light, Dark, Bright };

struct BrightnessExtension {
  // The colour to multiply by. Normal follows the time of day.
  static int GetColor(Brightness brightness);
};

}  // namespace merrow
