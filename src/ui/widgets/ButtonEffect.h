#pragma once

#include <cstdint>
#include <functional>

#include "park/util/Merrow.h"
#include "ui/widgets/EditorRect.h"

namespace velmo {
class Graphics;
class Image;
class Seb;
class TouchComponent;
}  // namespace velmo

namespace merrow {

// The flash of a pressed button: a copy of its picture that swells and fades for 400 ms.
struct ButtonEffect {
  // The way in which it swells along an axis.
  enum class EFFECT_VECTOR { LEFT_OR_UP, RIGHT_OR_DOWN, BOTH, NONE };

  // The look of the flash, which the view's own flash of a pressed button shares: in each step it grows by so many
  // pixels and fades by so much opacity.
  static constexpr int kLifeMillis = 400;
  static constexpr int kStepMillis = 50;
  static constexpr float kGrowthPerStep = 2.5f;
  static constexpr int kFirstOpacity = 160;
  static constexpr int kFadePerStep = 18;

  // True once it has run out.
  bool Frame() const;
  void Draw(Graphics& g) const;

  // Every picture of a frame at one size; -1 is the layer's own.
  static void DrawSebScale(Graphics& g, float x, float y, Seb& seb, int frame, float width, float height);
  // An outline, another inside it, and a fill.
  static void FillRect3(Graphics& g, int x, int y, int width, int height, int c1, int c2, int c3);

  Ref<Image> image;
  editor::Rect source;
  editor::Rect place;  // On the screen.
  EFFECT_VECTOR effectVectorX = EFFECT_VECTOR::BOTH;
  EFFECT_VECTOR effectVectorY = EFFECT_VECTOR::BOTH;
  int flipMode = 0;
  int64_t componentKey = 0;  // Of the touch region that it belongs to, if any.
  int64_t time = 0;          // Set when it is added.
};

// The flashes under way. Screens clear them as they open, and draw them over themselves.
class ButtonEffectManager {
 public:
  static ButtonEffectManager& GetInstance();

  void AddEffect(ButtonEffect effect);
  void RemoveEffect(int index) { effects_.RemoveAt(index); }
  void RemoveComponentKey(int64_t key);
  void Clear() { effects_.Clear(); }
  int Count() const { return effects_.Count(); }

  void Frame();
  void Draw(Graphics& g) const;

 private:
  List<ButtonEffect> effects_;
};

// Starts flashes for the usual kinds of button. Positions are on the screen, and scales are percent.
class MyEffect {
 public:
  static void AddButtonEffect(const Ref<Image>& image, const editor::Rect& source, const editor::Rect& place,
                              int flipMode = 0);
  // The corners keep their size and the edges stretch.
  static void AddNineSliceEffect(const Ref<Image>& image, const editor::Rect& source, const editor::Rect& place);
  // (x, y) is the corner of the layer's picture. An `imgId` of -1 is the layer's own.
  static void AddButtonEffect(Seb& seb, int frame, int layer, int x, int y, int scale, int flipMode, int imgId);
  static void AddButtonEffect(const editor::Rect& place, int color);
};

}  // namespace merrow
