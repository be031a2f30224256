#pragma once

#include "framework/app/Canvas.h"
#include "ui/widgets/Key.h"

namespace merrow {

// What a touch on a declared screen's button of that key hands the screen, for a button that shows no text to tap.
inline void TouchButtonOf(Key::ID key) { Canvas::GetInstance().KeyClick(Bit(Ordinal(key))); }

}  // namespace merrow
