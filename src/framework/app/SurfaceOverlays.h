#pragma once

#include <functional>

// What the surface manager draws over the surfaces.
namespace velmo {

class Graphics;
class SurfaceBase;

// Draws in the surface's local units, and then goes back to the pixels of the whole screen.
void DrawInside(Graphics& g, const SurfaceBase& surface, const std::function<void()>& drawing);

void DrawSafeAreaBand(Graphics& g, int height);
// The time that a time skip has run, while there is one.
void DrawTimeSkip(Graphics& g, SurfaceBase& view);

// The editor shows the corners and the housing of a display with a cut-out. A click on the housing moves it across.
void DrawSimulatedCutOut(Graphics& g);
void MoveSimulatedHousing();

}  // namespace velmo
