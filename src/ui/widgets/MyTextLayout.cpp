/*
 * Chooses between the base class's own drawing and drawing the whole text directly, the latter
 * optionally over a copy in a second colour half a unit lower.
 */
#include "ui/widgets/MyTextLayout.h"

#include "framework/graphics/Graphics.h"

namespace merrow {

void MyTextLayout::Draw(Graphics& g, float dx, float dy, std::optional<int> boldColor, std::optional<int> scrollV) {
  if (scrollV) return TextLayout::Draw(g, dx, dy, *scrollV);
  if (boldColor ? !isShadow : isOneCharacterAtATime) return TextLayout::Draw(g, dx, dy);
  // The shadow goes first so that the text covers it.
  if (boldColor) DrawWhole(g, dx, dy + 0.5f, *boldColor);
  DrawWhole(g, dx, dy, GetColor());
}

void MyTextLayout::DrawWhole(Graphics& g, float x, float y, int color) {
  TextLayout::Draw(g, GetText(), x, y, GetRenderingWidth(), GetRenderingHeight(), color, GetLineSpace(), GetAnchor(),
                   /*ruby=*/false);
}

}  // namespace merrow
