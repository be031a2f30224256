#pragma once

#include <optional>

#include "framework/data/PointF.h"
#include "framework/graphics/RectangleF.h"
#include "park/world/Component.h"

namespace merrow {

// Draws an entity that is one picture: a vehicle, an effect, a thrown point or a scattered gift.
class SpriteRendererComponent : public Component {
 public:
  explicit SpriteRendererComponent(int imgId = -1) : imgId_(imgId) {}

  // Replaces the picture of every layer; -1 and -99 keep the sheet's own.
  int ImgId() const { return imgId_; }
  void SetImgId(int imgId) { imgId_ = imgId; }

  // Vehicles, scattered gifts and the points that fly from a guest's mood to the stocks go with the people, and hide
  // with them while the park's view leaves people out, as in building.
  bool IsShownInView() const;
  void Draw(Graphics& g);
  // Where a point flying to the stocks is drawn now, in map pixels: none for anything else, or while it is not drawn.
  std::optional<RectangleF> FlyingPointArea() const;
  // The pixels of an entity's sprite drawn from `at`, in map pixels: at its height over the ground, as every sprite is,
  // and grown or shrunk about the point that its anchor names, as its scale draws it.
  static RectangleF SpriteArea(const Entity& entity, const PointF& at);

  void OnDynamicRender(Graphics& g) override { Draw(g); }
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int imgId_;
};

}  // namespace merrow
