#pragma once

#include "park/world/Component.h"
#include "park/world/WallType.h"

namespace merrow {

// The fence pieces on the sides of one cell.
class WallComponent : public Component {
 public:
  // While the heat map is shown.
  static inline bool Grayscale = false;

  WallComponent() = default;
  WallComponent(WallType type, Direction::Bits dirBit) : type_(type), dirBit_(dirBit) {}

  WallType Type() const { return type_; }
  Direction::Bits DirBit() const { return dirBit_; }
  void AddDirBits(Direction::Bits bits) { dirBit_ |= bits; }

  // The fences inside the plot come and go as land is dug, so they stay out of the static layer.
  bool IsDynamic() const { return type_ == WallType::FenceOfUndevelopedInLot; }
  // The alpha: fences turn see-through while the player works on the map.
  int GetTranslucent() const;
  void Draw(Graphics& g, bool isStatic) const;
  // Draws the given sides of a cell from a sheet of the wall pack, the far ones behind the cell and the near in front.
  static void DrawSides(Graphics& g, const PointF& center, float cellDepth, Direction::Bits sides, int sebId, int frame,
                        int imgId);

  void OnDynamicRender(Graphics& g) override;
  void OnStaticRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  WallType type_;
  Direction::Bits dirBit_ = Direction::Bits::None;
};

}  // namespace merrow
