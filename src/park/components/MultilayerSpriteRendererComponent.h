#pragma once

#include <optional>

#include "framework/graphics/RectangleF.h"
#include "park/world/Component.h"

namespace merrow {

class CustomerComponent;

// Draws a character as a stack of layers, with its need icon, aura or bungee rope.
class MultilayerSpriteRendererComponent : public Component {
 public:
  void Draw(Graphics& g);
  // Draws a sheet of the effect pack that has one layer for each facing.
  void DrawCustomerEffect(Graphics& g, int sebId, const CustomerComponent& customer);
  // Where the icon of a walking guest's need (hungry, tired, ...) is drawn over the head now, in map pixels; none while
  // none is drawn.
  std::optional<RectangleF> NeedIconArea() const;
  // Where the head of the character is drawn now, in map pixels: the upper half of the figure's opaque pixels, which a
  // balloon over it would hide. None while the character is not drawn.
  std::optional<RectangleF> HeadArea() const;
  // Whether the character shows where it stands: neither hidden nor faded out, wherever the view looks.
  bool IsSeen() const;

  void OnDynamicRender(Graphics& g) override { Draw(g); }

  // Where it lies among the map's pictures: a rider in front of its car, a walker by its cell.
  float CalcDepth() const;

 private:
  bool IsDrawn() const;
  std::optional<int> DrawnNeedIcon() const;
  int EffectFrame(int sebId, const CustomerComponent& customer) const;
  void DrawAura(Graphics& g);
  void DrawBungeeRope(Graphics& g, const CustomerComponent& customer);
  void DrawLayers(Graphics& g);
};

}  // namespace merrow
