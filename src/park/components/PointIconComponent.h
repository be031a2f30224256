#pragma once

#include <optional>

#include "framework/graphics/RectangleF.h"
#include "park/util/EnumData.h"
#include "park/world/Component.h"

namespace merrow {

// A point icon that pops up with its amount.
class PointIconComponent : public Component {
 public:
  static constexpr int FadeInDuration = 20;
  static constexpr int IdleDuration = 40;
  static constexpr int FadeOutDuration = 20;
  static constexpr int Duration = FadeInDuration + IdleDuration + FadeOutDuration;

  PointIconComponent() = default;
  PointIconComponent(PointType pointType, int value) : pointType_(pointType), value_(value) {}

  static void Draw(Graphics& g, int x, int y, PointType pointType, int value, float scale);
  // How opaque it is drawn: as the map under it while that is faded (AlphaOverTheMap).
  int DrawnAlpha() const;
  // Where the icon and its amount are drawn at their full size, in map pixels: the guests' faces and the points flying
  // to the stocks keep off it while it rises.
  RectangleF DrawnArea() const;

  void OnAdded() override;
  void Update() override;
  void OnDynamicRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  PointType pointType_{};
  int value_ = 0;
  int frame_ = 0;
  int initH_ = 0;
};

}  // namespace merrow
