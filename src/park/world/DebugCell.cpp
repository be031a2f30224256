/*
 * Draws a tinted diamond on a map cell and centred text at a park position, restoring the matrix
 * and font size through scoped objects.
 */
#include "park/world/DebugCell.h"

#include "framework/text/ScopedMatrix.h"
#include "park/world/Camera.h"
#include "park/world/MapChip.h"
#include "park/world/ScopedDrawing.h"
#include "park/world/World.h"

namespace merrow {

bool DebugCell::Fill(Graphics& g, const Location& cell, int color) {
  constexpr int kSide = 30;
  // Keeps only the top bit of the alpha: 0xFF becomes 0x80, and the colour bits stay.
  const auto halfAlpha = [](int opaque) { return opaque & static_cast<int>(0x80FFFFFF); };
  const PointF center = MapChip::ToIsometricViewCenter(cell);
  if (!World::Current().GetCamera().Contains(center, kSide, kSide)) return false;

  // Turning the square by 45 degrees and then halving its height makes the flat diamond.
  const ScopedMatrix onTheGround(g, Matrix::Rotate(45).PostScale(1, 0.5f));
  const float y = center.Y - MapChip::HalfStep.Y;
  g.FillRect(center.X, y, kSide, kSide, halfAlpha(color));
  g.DrawRect(center.X, y, kSide, kSide, halfAlpha(Graphics::WHITE));
  return true;
}

void DebugCell::Label(Graphics& g, const String& text, const PointF& position, int fontSize, int color) {
  const ScopedFontSize font(g, fontSize);
  g.DrawString(text, position.X, position.Y - position.H, Graphics::kCentered, color);
}

}  // namespace merrow
