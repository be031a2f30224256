#pragma once

#include <functional>

#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
class Seb;
}  // namespace velmo

namespace merrow {

// The small buttons of the system forms: a sheet of the framework's pack drawn at half scale, lit while held, with a
// touch region of id 3 over the box of its first frame. `draw` paints the sheet at the origin it is given.
void DrawHalfScaleButton(Graphics& g, int x, int y, Seb& boxSheet, int touchValue,
                         const std::function<void(float x, float y)>& draw);

}  // namespace merrow
