#pragma once

#include <optional>

#include "framework/data/PointF.h"
#include "framework/graphics/RectangleF.h"
#include "park/components/EffectType.h"
#include "park/world/Component.h"

namespace merrow {

// Runs one visual effect and ends it. Money and Text draw themselves; the others have a sprite renderer.
class EffectComponent : public Component {
 public:
  EffectComponent() = default;
  // For Money, option1 is the amount.
  EffectComponent(EffectType type, int life, int frame, int option1, int option2, EffectEndProcess endProcess,
                  const PointF& trackOffset)
      : type_(type),
        life_(life),
        frame_(frame),
        option1_(option1),
        option2_(option2),
        endProcess_(endProcess),
        trackOffset_(trackOffset) {}

  EffectType Type() const { return type_; }
  int Frame() const { return frame_; }
  // Where the money that it shows is drawn now, before it rises clear of the balloons and other money; none for
  // another kind of effect, or before it is drawn.
  std::optional<RectangleF> DrawnArea() const;

  void Update() override;
  void OnDynamicRender(Graphics& g) override;
  // Whether it may be drawn: a mark that follows somebody shows only while they do, and the icons of a person's mood
  // never show while people are hidden.
  bool IsSeen() const;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  void Burst();
  void DrawMoney(Graphics& g);
  // The middle of the money's figures, as it rises.
  PointF MoneyMiddle() const;
  void DrawText(Graphics& g);

  EffectType type_ = EffectType::Default;
  int life_ = 0;
  int frame_ = 0;
  int option1_ = 0;
  int option2_ = 0;
  EffectEndProcess endProcess_ = EffectEndProcess::None;
  PointF trackOffset_;  // From the parent's position.
};

}  // namespace merrow
