#pragma once

#include "ui/layout/Elements.h"

namespace merrow {

// What the research screens, the announcements and the other pop-ups in the standard window have in common.

// The panel that fills the standard window below its title.
Element PopupPanel();

// The chance of a star, in percent, with its caption.
Element SuccessRate(const int* ratio);
// A star small enough for a row of a list, in the middle of the 32-pixel square at (x, y).
void DrawRowStar(Graphics& g, int x, int y, bool isLit = true);
// A touch anywhere on a pop-up, or Enter, which stands for it on a keyboard.
inline bool IsScreenTouch(Key::ID key) { return key == Key::ID::_0 || key == Key::ID::SELECT; }
// Where the ribbon across the top of a cheering scene shows, from the scene's top left: its first column and the row
// below it. A picture of what was got keeps out of it.
constexpr int kSceneRibbonLeft = 43, kSceneRibbonFoot = 27;
// A 206 x 93 scene with two cheering figures, and a plate at its top that carries `onPlate`. `backdrop` lies
// behind the plate, inside the scene's clip.
Element CheeringScene(const List<Element>& onPlate, Element subject, const List<Element>& backdrop = {});

}  // namespace merrow
