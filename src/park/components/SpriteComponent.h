#pragma once

#include "framework/data/Rect.h"
#include "park/world/Component.h"

namespace merrow {

// Which sheet, frame and layer an entity shows, and how it is blended.
class SpriteComponent : public Component {
 public:
  static constexpr int kOpaque = 255;
  // Left and top, which places a sheet by its own offsets.
  static constexpr int kDefaultAnchor = 17;

  SpriteComponent() = default;
  SpriteComponent(int resId, int sebId, int frame, int layer, int alpha = kOpaque, bool addOne = false,
                  int anchor = kDefaultAnchor)
      : resId_(resId), sebId_(sebId), frame_(frame), layer_(layer), alpha_(alpha), addOne_(addOne), anchor_(anchor) {}

  int ResId() const { return resId_; }
  void SetResId(int resId) { resId_ = resId; }
  int SebId() const { return sebId_; }
  void SetSebId(int sebId) { sebId_ = sebId; }
  int Frame() const { return frame_; }
  void SetFrame(int frame) { frame_ = frame; }
  // -1 for all layers.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  int Alpha() const { return alpha_; }
  void SetAlpha(int alpha) { alpha_ = alpha; }
  // Whether it is drawn additively.
  bool AddOne() const { return addOne_; }
  void SetAddOne(bool addOne) { addOne_ = addOne; }
  int Anchor() const { return anchor_; }
  void SetAnchor(int anchor) { anchor_ = anchor; }

  void SetSeb(int sebId, int frame) {
    sebId_ = sebId;
    frame_ = frame;
  }
  // The bounds of the current frame and layer, moved by the anchor.
  Rect GetRect() const;

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int resId_ = 0;
  int sebId_ = 0;
  int frame_ = 0;
  int layer_ = 0;
  int alpha_ = 0;
  bool addOne_ = false;
  int anchor_ = 0;
};

}  // namespace merrow
