#pragma once

#include <unordered_map>
#include <vector>

#include "framework/graphics/RectangleF.h"
#include "park/world/Component.h"

namespace merrow {

class World;

// The guests' speech balloons and the money that rises from a sale, placed for one drawing of the map so that none
// covers another. The one shown longest keeps its place, and one that would cover a box placed before it rises
// above that box, and on up until it is clear. Only the drawing moves: the park goes on as it was.
class FloatingTexts {
 public:
  // A box in map pixels, and how many steps it has been shown.
  struct Box {
    RectangleF area;
    int age = 0;
  };
  // Space kept between two boxes, one over the other.
  static constexpr float kGap = 1;

  // Before each drawing of the map.
  static void BeginDrawing();
  // How far up this balloon or pop-up is drawn, in map pixels, in the drawing under way.
  static float LiftOf(Graphics& g, const Component& owner);

  // How far each box rises, in the boxes' order. Of two of the same age, the first keeps its place.
  static std::vector<float> Stagger(const std::vector<Box>& boxes);

 private:
  static void PlaceAll(Graphics& g, World& world);

  static inline bool placed_ = false;
  static inline std::unordered_map<const Component*, float> lifts_;
};

}  // namespace merrow
