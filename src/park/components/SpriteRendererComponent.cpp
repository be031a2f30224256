/*
 * Draws an entity's sprite and works out the area it covers. Draw first drops whatever is
 * transparent, invisible, off camera or filtered out, then settles position, frame and depth, and
 * renders inside nested blend and render modes. Effect, vehicle, scale and point components are
 * optional, and each adjusts the result only where present. SpriteArea gives the sprite's
 * rectangle at a given point without drawing, and FlyingPointArea offers it for emotion points
 * that pass the basic visibility tests.
 */
#include "park/components/SpriteRendererComponent.h"

#include "R/Effect.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/EffectComponent.h"
#include "park/components/EmotionPointComponent.h"
#include "park/components/FloatingTexts.h"
#include "park/components/SavedFields.h"
#include "park/components/ScaleComponent.h"
#include "park/components/ScatterComponent.h"
#include "park/components/ScopedTranslucency.h"
#include "park/components/SpriteComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/tables/VehicleData.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Brightness.h"
#include "park/world/Entity.h"

namespace merrow {

namespace {

// This zone effect covers the visitor whom it belongs to.
constexpr ImgId kCoveringEffect = R::Effect::IMG_EFF_ZONE_02;
constexpr float kCoveringDepth = 20;

// The area drawn at that scale, grown or shrunk about the point of it that the anchor names.
RectangleF ScaledAbout(const RectangleF& area, float scale, int anchor) {
  // The middle bit wins over the far one, and with neither set the low edge stays fixed, as in
  // SpriteComponent::GetRect.
  const auto pivot = [&](float low, float high, int middle, int far) {
    return (anchor & middle) ? (low + high) / 2 : (anchor & far) ? high : low;
  };
  const float x = pivot(area.left, area.right, Graphics::ANCHOR_CENTER, Graphics::ANCHOR_RIGHT);
  const float y = pivot(area.top, area.bottom, Graphics::ANCHOR_MIDDLE, Graphics::ANCHOR_BOTTOM);
  // An area from 10 to 30 at scale 2 becomes 0 to 40 when centred, but 10 to 50 when anchored
  // left.
  return {x + (area.left - x) * scale, y + (area.top - y) * scale, x + (area.right - x) * scale,
          y + (area.bottom - y) * scale};
}

}  // namespace

RectangleF SpriteRendererComponent::SpriteArea(const Entity& entity, const PointF& at) {
  const auto& sprite = entity.Require<SpriteComponent>();
  const ResourceManager& pack = *R::PackageAt(sprite.ResId());
  // Height above the ground moves the sprite up the screen, so it is subtracted from Y.
  const auto [left, top] = pack.GetSebAnchorPosition(at.X, at.Y - at.H, sprite.SebId(), sprite.Frame(), sprite.Anchor());
  const Rect pixels = pack.seb[sprite.SebId()]->GetPixelRect(sprite.Frame());
  const RectangleF natural{left + static_cast<float>(pixels.X), top + static_cast<float>(pixels.Y),
                           left + static_cast<float>(pixels.Right()), top + static_cast<float>(pixels.Bottom())};
  const auto* scale = entity.GetComponent<ScaleComponent>();
  // Without a ScaleComponent the natural size stands, just as Draw falls back to 100 percent.
  return scale ? ScaledAbout(natural, scale->Value(), sprite.Anchor()) : natural;
}

std::optional<RectangleF> SpriteRendererComponent::FlyingPointArea() const {
  const Entity& entity = GetEntity();
  if (!HasComponent<EmotionPointComponent>()) return std::nullopt;
  const auto& sprite = Require<SpriteComponent>();
  if (sprite.Alpha() <= 0 || !entity.Visible() || !entity.IsInCamera() || !IsShownInView()) return std::nullopt;
  return SpriteArea(entity, Position());
}

bool SpriteRendererComponent::IsShownInView() const {
  // Vehicles, thrown gifts and emotion points disappear together with the characters when the host
  // hides those.
  const bool goesWithPeople =
      HasComponent<VehicleComponent>() || HasComponent<ScatterComponent>() || HasComponent<EmotionPointComponent>();
  return !goesWithPeople || ParkHost::Current().ShowsCharacters();
}

void SpriteRendererComponent::Draw(Graphics& g) {
  const Entity& entity = GetEntity();
  const auto& sprite = Require<SpriteComponent>();
  if (sprite.Alpha() <= 0 || !entity.Visible() || !entity.IsInCamera()) return;
  if (!IsShownInView()) return;
  const auto* vehicle = GetComponent<VehicleComponent>();
  const auto* effect = GetComponent<EffectComponent>();
  if (effect && (!effect->IsSeen() || effect->HasOutstayed() || !FloatingTexts::IsShown(g, *effect))) return;
  if (HasComponent<EmotionPointComponent>() && !FloatingTexts::IsShown(g, *this)) return;
  PointF at = effect ? effect->DrawnPosition() : Position();
  if (effect) {
    const FloatingTexts::Shift shift = FloatingTexts::ShiftOf(g, *effect);
    // The drop is worked out from the position before the shift. Lift is subtracted because
    // smaller Y values lie higher up.
    at = at + PointF(shift.right, effect->SkyDrop(at) - shift.lift, 0);
  }
  const int frame = effect ? effect->DrawnSheetFrame() : sprite.Frame();

  float depth = entity.GetDepth();
  if (vehicle) depth += vehicle->GetVehicleData().extraDepth;
  // The image id is tested together with the resource id, since it names this effect only within
  // the effect package.
  if (sprite.ResId() == R::Res::EFFECT && imgId_ == kCoveringEffect) depth += kCoveringDepth;
  g.SetDepth(depth);

  ResourceManager& pack = *R::PackageAt(sprite.ResId());
  {
    if (vehicle) g.PushBlendMode(Graphics::BLEND_LIGHT, BrightnessExtension::GetColor(Brightness::Normal));
    // The guards in this block are destroyed in reverse order, so additive mode, fade and tint
    // come off the way they went on. A new mode needs its guard right after its push to keep that
    // nesting.
    const ScopeGuard untint([&] {
      if (vehicle) g.PopBlendMode();
    });
    const ScopedTranslucency fade(g, effect ? effect->DrawnAlpha(sprite.Alpha()) : sprite.Alpha());
    if (sprite.AddOne()) g.PushRenderMode(Graphics::OP_ADD, SpriteComponent::kOpaque, SpriteComponent::kOpaque);
    const ScopeGuard endAdding([&] {
      if (sprite.AddOne()) g.PopRenderMode();
    });
    const auto* scale = GetComponent<ScaleComponent>();
    // RenderSeb takes the scale in percent, so 1.5 is passed as 150.
    ResourceManagerExtension::RenderSeb(pack, g, at, sprite.SebId(), frame, imgId_, sprite.Layer(),
                                        scale ? ToInt(scale->Value() * 100) : 100, sprite.Anchor());
  }
  // The night lights are drawn after the block has closed, so neither the tint nor the fade
  // applies to them. They go over the vehicle at its natural size, from the VEHICLE_NIGHT
  // resource.
  if (vehicle && vehicle->IsLighting() && AppData::GetInstance().IsNight()) {
    ResourceManagerExtension::RenderSeb(pack, g, at, sprite.SebId(), sprite.Frame(), imgId_, sprite.Layer(),
                                        100, Graphics::kTopLeft, R::Res::VEHICLE_NIGHT);
  }
}

void SpriteRendererComponent::Serialize(OutputStream& stream) const { WriteFields(stream, imgId_); }

// Only the image id belongs to this component; sheet, frame and alpha are saved by
// SpriteComponent.
void SpriteRendererComponent::Deserialize(InputStream& stream) { ReadFields(stream, imgId_); }

}  // namespace merrow
