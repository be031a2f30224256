/*
 * Shows short-lived copies of touched buttons and map chips that swell and fade. AddEffect takes
 * an idle effect from effectsBuffer, or makes one, and puts it among the live effects. Draw paints
 * from an effect's age, while Frame moves it by the time passed and drops it at the end of its
 * life. Dropped effects stay in the buffer for the next touch. An effect points at its surface
 * without owning it, so it must be removed before the surface is destroyed.
 */
#include "ui/surfaces/TouchEffect.h"

#include "framework/app/SurfaceBase.h"
#include "framework/base/JSystem.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/AppData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/world/Camera.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "ui/surfaces/TextureTable.h"
#include "ui/widgets/ButtonEffect.h"

namespace merrow {
namespace {

constexpr int kLifeMillis = 400;
constexpr int kStepMillis = 50;
// Frame runs after Draw, so a late frame can still meet an effect past its life. At step 8 the
// first factor in DrawMapChip is 128 - 15 * 8 = 8, and at step 9 it would be -7.
constexpr int kLastDrawnStep = 8;
constexpr int kFrontDepth = 9999;

// A body that is being slowed down stops instead of turning round.
void Move(float& position, float& velocity, float acceleration, float seconds) {
  position += velocity * seconds;
  const float next = velocity + acceleration * seconds;
  // A negative product means that the sign has changed: velocity 5 under -20 for half a second
  // would become -5, so it is set to 0.
  velocity = next * velocity < 0 ? 0 : next;
}

}  // namespace

void TouchEffect::Init(SurfaceBase& surface, int id, float x, float y, const TouchComponent* component, Argument arg) {
  surface_ = &surface;
  id_ = id;
  x_ = x;
  y_ = y;
  key_ = component ? component->GetKey() : 0;
  arg_ = std::move(arg);
  // A reused effect still has its old motion. Callers set a new one after this call.
  vx_ = vy_ = ax_ = ay_ = 0;
  time_ = lastFrameTime_ = JSystem::CurrentTimeMillis();
}

int TouchEffect::Age() const { return static_cast<int>(JSystem::CurrentTimeMillis() - time_); }

bool TouchEffect::Frame() {
  if (Age() >= kLifeMillis) return true;
  const int64_t now = JSystem::CurrentTimeMillis();
  // Measures from the previous frame, so the speed does not depend on the frame rate.
  const float seconds = static_cast<float>(now - std::exchange(lastFrameTime_, now)) / 1000;
  Move(x_, vx_, ax_, seconds);
  Move(y_, vy_, ay_, seconds);
  return false;
}

void TouchEffect::Draw(Graphics& g) const {
  const int step = Age() / kStepMillis;
  if (step > kLastDrawnStep) return;
  // An effect is drawn only if its argument matches its id, so tabs, which carry numbers, draw
  // nothing.
  if (const auto* picture = std::get_if<Picture>(&arg_); picture && id_ == ID_BUTTON) DrawButton(g, *picture, step);
  if (const auto* chip = std::get_if<Chip>(&arg_); chip && id_ == ID_MAPCHIP) DrawMapChip(g, *chip, step);
}

void TouchEffect::DrawButton(Graphics& g, const Picture& picture, int step) const {
  const float zoom = surface_->GetScaleRatio() / 100;
  const float growth = zoom * ButtonEffect::kGrowthPerStep * step;
  // Half the growth is taken off the corner to swell around the middle: a growth of 6 moves it by
  // 3.
  const RectF target(x_ * zoom + surface_->GetX() - growth / 2, y_ * zoom + surface_->GetY() - growth / 2,
                     picture.width * zoom + growth, picture.height * zoom + growth);
  g.SetRenderMode(Graphics::OP_ADD, ButtonEffect::kFirstOpacity - ButtonEffect::kFadePerStep * step);
  // Restores the mode even if drawing throws, because the manager catches that and draws the next
  // effect.
  const ScopeGuard plain([&] { g.SetRenderMode(); });
  DrawPiece(g, picture.image, picture.source, target * picture.scale);
}

void TouchEffect::DrawMapChip(Graphics& g, const Chip& chip, int step) const {
  const Camera& camera = AppData::GetInstance().world_->GetCamera();
  const PointF corner = MapChip::ToIsometricView(chip.location) + camera.Position();
  const float zoom = surface_->GetScaleRatio() / 100;
  const float cameraZoom = camera.Scale() / 100.0f;
  const float swell = 1 + 0.05f * step;
  const float left = surface_->GetX(), top = surface_->GetY();

  const Matrix before = g.GetMatrix();
  const bool wasLinear = g.IsLinearFilter();
  // The order matters: the surface's scale and place, then the swelling around the chip, then the
  // camera's zoom from the surface's corner.
  g.SetMatrix(Matrix::Scale(zoom, zoom)
                  .PostTranslate(left, top)
                  .PostScale(swell, swell, left + ToInt(zoom * (corner.X + MapChip::Step.X)),
                             top + ToInt(zoom * (corner.Y + MapChip::Step.Y)))
                  .PostScale(cameraZoom, cameraZoom, left, top));
  g.PushRenderMode(Graphics::OP_ADD, 128 - 15 * step, 127 + 15 * step);
  g.LinearFilter(true);
  const ScopeGuard restore([&] {
    g.PopRenderMode();
    g.LinearFilter(wasLinear);
    g.SetMatrix(before);
  });
  Data::Chip[chip.chipDataId].Draw(g, corner, kFrontDepth, 0, 0, ChipData::DrawingOption::Default);
}

TouchEffectManager& TouchEffectManager::GetInstance() {
  static TouchEffectManager instance;
  return instance;
}

TouchEffect& TouchEffectManager::AddEffect(SurfaceBase& surface, int id, float x, float y,
                                           const TouchComponent* component, TouchEffect::Argument arg) {
  // An effect is idle when it is in the buffer but not live, so removing it from the live list is
  // enough to free it.
  Ref<TouchEffect> effect = effectsBuffer.Find([&](const Ref<TouchEffect>& used) { return !effects.Contains(used); });
  if (!effect) effectsBuffer.Add(effect = New<TouchEffect>());
  effect->Init(surface, id, x, y, component, std::move(arg));
  effects.Add(effect);
  return *effect;
}

void TouchEffectManager::Draw(Graphics& g) {
  for (const Ref<TouchEffect>& effect : effects) {
    try {
      effect->Draw(g);
    } catch (const Exception& error) {
      ReportSwallowed("TouchEffectManager::Draw", error);
    }
  }
}

void TouchEffectManager::Frame() {
  effects.RemoveAll([](const Ref<TouchEffect>& effect) { return effect->Frame(); });
}

void TouchEffectManager::RemoveId(int id) {
  effects.RemoveAll([&](const Ref<TouchEffect>& effect) { return effect->id_ == id; });
}

void TouchEffectManager::RemoveComponentId(const SurfaceBase& surface, int componentId) {
  effects.RemoveAll([&](const Ref<TouchEffect>& effect) {
    // Matches by the id within the key, so it covers all regions of that kind on the surface,
    // where RemoveComponentKey takes a single key.
    return effect->surface_ == &surface && TouchComponent::GetId(effect->key_) == componentId;
  });
}

void TouchEffectManager::RemoveComponentKey(const SurfaceBase& surface, int64_t componentKey) {
  effects.RemoveAll(
      [&](const Ref<TouchEffect>& effect) { return effect->surface_ == &surface && effect->key_ == componentKey; });
}

void TouchEffectManager::RemoveSurface(const SurfaceBase& surface) {
  effects.RemoveAll([&](const Ref<TouchEffect>& effect) { return effect->surface_ == &surface; });
}

}  // namespace merrow
