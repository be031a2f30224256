#pragma once

#include <span>

#include "framework/data/Rect.h"
#include "park/util/Merrow.h"
#include "ui/widgets/EditorRect.h"

namespace velmo {
class Graphics;
}

namespace merrow {

// The frame around a selected element. It pulses: it grows, fades and starts again.
class EffectSelect {
 public:
  static constexpr int DEFAULT_MAX_SIZE = 6;
  static constexpr int MaxFrame = 20;

  // `imgId` is a picture of the form-editor pack.
  explicit EffectSelect(int imgId, bool isUseAnim = true, int maxSize = DEFAULT_MAX_SIZE)
      : imgId_(imgId), isUseAnim_(isUseAnim), maxSize_(maxSize) {}
  virtual ~EffectSelect() = default;

  void Init() { counter_ = 0; }
  // Under another form the frame stays faded out.
  virtual void Update(bool isTopForm);
  void Draw(Graphics& g) const { Draw(g, {}); }
  // The frame stays off these rectangles, such as a badge that hangs over its element's edge, and leaves them whole.
  void Draw(Graphics& g, std::span<const editor::Rect> keptClear) const;

  void SetPos(float leftX, float topY, int width, int height) { bounds = {ToInt(leftX), ToInt(topY), width, height}; }
  // What the frame drawn round `area` covers when it stands out farthest.
  Rect WidestAround(const Rect& area) const;

  editor::Rect bounds;
  bool isVisible = true;

 protected:
  // How far its picture's outer edge stands out of its bounds at most, before the picture's own clear border.
  virtual float WidestOut() const { return static_cast<float>(maxSize_); }

  int counter_ = 0;
  int alpha_ = 0;       // How far it has faded.
  float plusSize_ = 0;  // How far it stands out.

 private:
  int imgId_;
  bool isUseAnim_;
  int maxSize_;
};

// The frame of the key focus. It breathes and never fades.
class EffectSelectKeyFocus : public EffectSelect {
 public:
  using EffectSelect::EffectSelect;

  void Update(bool isTopForm) override;

 protected:
  float WidestOut() const override { return kBreath; }

 private:
  static constexpr float kBreath = 2;
};

}  // namespace merrow
