#pragma once

#include "park/world/Component.h"

namespace merrow {

class CustomerComponent;

// Draws a character as a stack of layers, with its need icon, aura or bungee rope.
class MultilayerSpriteRendererComponent : public Component {
 public:
  void Draw(Graphics& g);
  // Draws a sheet of the effect pack that has one layer for each facing.
  void DrawCustomerEffect(Graphics& g, int sebId, const CustomerComponent& customer);

  void OnDynamicRender(Graphics& g) override { Draw(g); }

  // Where it lies among the map's pictures: a rider in front of its car, a walker by its cell.
  float CalcDepth() const;

 private:
  void DrawAura(Graphics& g);
  void DrawBungeeRope(Graphics& g, const CustomerComponent& customer);
  void DrawLayers(Graphics& g);
};

}  // namespace merrow
