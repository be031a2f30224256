#pragma once

#include <variant>

#include "framework/data/Location.h"
#include "framework/data/RectF.h"
#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
class Image;
class SurfaceBase;
class TouchComponent;
}  // namespace velmo

namespace merrow {

// A copy of what was touched, which swells and fades.
class TouchEffect : public Object {
 public:
  // Only buttons and map chips are drawn; the others merely mark a touch while they live.
  enum : int { ID_BUTTON, ID_BUILDTAB, ID_HUMAN, ID_MAPCHIP, ID_TAB };

  struct Picture {
    Ref<Image> image;
    float width, height;
    RectF source;
    float scale = 1;
  };
  struct Chip {
    Location location;
    int chipDataId;
  };
  using Argument = std::variant<std::monostate, Picture, Chip, Array<int>>;

  void Init(SurfaceBase& surface, int id, float x, float y, const TouchComponent* component, Argument arg = {});
  // True once it is over.
  bool Frame();
  void Draw(Graphics& g) const;

  SurfaceBase* surface_ = nullptr;
  int id_ = ID_BUTTON;
  int64_t key_ = 0;  // Of the region that started it.
  Argument arg_;
  // In the surface's units and seconds.
  float x_ = 0, y_ = 0;
  float vx_ = 0, vy_ = 0;
  float ax_ = 0, ay_ = 0;

 private:
  int Age() const;
  void DrawButton(Graphics& g, const Picture& picture, int step) const;
  void DrawMapChip(Graphics& g, const Chip& chip, int step) const;

  int64_t time_ = 0;
  int64_t lastFrameTime_ = 0;
};

// The live touch effects of all surfaces. Finished ones are used again.
class TouchEffectManager {
 public:
  static TouchEffectManager& GetInstance();

  TouchEffect& AddEffect(SurfaceBase& surface, int id, float x, float y, const TouchComponent* component,
                         TouchEffect::Argument arg = {});
  void Add(Ref<TouchEffect> effect) { effects.Add(std::move(effect)); }

  void Draw(Graphics& g);
  void Frame();

  void Clear() { effects.Clear(); }
  // Also lets go of the pictures that finished effects still hold.
  void Reset() { *this = {}; }
  void RemoveEffect(int index) { effects.RemoveAt(index); }
  void RemoveEffect(const Ref<TouchEffect>& effect) { effects.Remove(effect); }
  void RemoveId(int id);
  void RemoveComponentId(const SurfaceBase& surface, int componentId);
  void RemoveComponentKey(const SurfaceBase& surface, int64_t componentKey);
  void RemoveSurface(const SurfaceBase& surface);

  List<Ref<TouchEffect>> effects;

 private:
  List<Ref<TouchEffect>> effectsBuffer;
};

}  // namespace merrow
