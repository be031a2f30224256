#pragma once

#include "framework/data/PointF.h"
#include "framework/graphics/RectangleF.h"
#include "park/world/Component.h"

namespace merrow {

enum class MiniToastType { None, RepeatPlus, PopularityMultiply, PopularityPlus, Popularity };
// A Percentage is in hundredths: 150 reads "1.5".
enum class MiniToastValueFormat { Normal, Percentage };

// A small label that rises, stays and fades.
class MiniToastComponent : public Component {
 public:
  static constexpr int FadeInDuration = 20;
  static constexpr int IdleDuration = 40;
  static constexpr int FadeOutDuration = 20;
  static constexpr int Duration = FadeInDuration + IdleDuration + FadeOutDuration;

  enum class State { FadingIn, Idle, FadingOut };

  MiniToastComponent() = default;
  MiniToastComponent(MiniToastType type, int value, MiniToastValueFormat format)
      : type_(type), value_(value), format_(format) {}

  State GetState() const;
  int GetAlpha() const;

  static String Label(MiniToastType type, int value, MiniToastValueFormat format);
  static void Draw(Graphics& g, const PointF& position, MiniToastType type, int value, int alpha,
                   MiniToastValueFormat format, bool inSubForm);
  static void Draw(Graphics& g, const PointF& position, const String& text, int alpha, bool inSubForm);
  // What a label drawn at this point covers, in the drawing's units.
  static RectangleF Area(const PointF& position);

  void OnAdded() override;
  void Update() override;
  void OnDynamicRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  MiniToastType type_ = MiniToastType::None;
  int value_ = 0;
  MiniToastValueFormat format_ = MiniToastValueFormat::Normal;
  // Neither is saved: a loaded toast starts over.
  int frame_ = 0;
  int initH_ = 0;
};

}  // namespace merrow
