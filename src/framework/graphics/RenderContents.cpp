/*
 * Draws a sheet frame, then a callback, inside one optional blend mode. The constructors all end
 * in the one that takes a rectangle, which Draw moves to the drawing position and hands to the
 * callback.
 */
#include "framework/graphics/RenderContents.h"

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"

namespace velmo {

RenderContents::RenderContents(Ref<velmo::Seb> seb, int frame, int blendMode, int blendColor)
    : RenderContents(std::move(seb), frame, nullptr, blendMode, blendColor) {}

// The sheet is asked for its rectangle before the body moves it into the member, so it must not be
// null.
RenderContents::RenderContents(Ref<velmo::Seb> seb, int frame, Method method, int blendMode, int blendColor)
    : RenderContents(std::move(method), seb->GetBRect(frame), blendMode, blendColor) {
  Seb = std::move(seb);
  Frame = frame;
}

RenderContents::RenderContents(Method method, const Rect& rect, int blendMode, int blendColor)
    : BlendMode(blendMode), BlendColor(blendColor), Rectangle(rect), RenderMethod(std::move(method)) {}

void RenderContents::Draw(Graphics& g, float x, float y) const {
  const bool blended = BlendMode != Graphics::BLEND_NONE;
  if (blended) g.PushBlendMode(BlendMode, BlendColor);
  bool local = false;
  // Captures local by reference because it is set later. The guard undoes both changes in reverse
  // order, even when a draw throws.
  const ScopeGuard restore([&] {
    if (local) g.EndLocalCoordination();
    if (blended) g.PopBlendMode();
  });

  if (Seb) Seb->Draw(g, x, y, Frame);
  if (const Method method = RenderMethod) {
    local = g.BeginLocalCoordination(x, y);
    method(g, RectF(x + Rectangle.X, y + Rectangle.Y, Rectangle.Width, Rectangle.Height));
  }
}

String RenderContents::ToString() const { return Seb ? Concat(Seb->GetName()) : String(u"RenderContents"); }

}  // namespace velmo
