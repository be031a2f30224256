/*
 * Builds short-lived visuals and loose pickups by putting components on a new entity, which is
 * then handed back to the caller. Effects with a type, such as text, money and fireworks, all pass
 * through CreateEffect, which decides from its arguments whether a sprite, an image, an animation
 * and a parent are attached. Emotion points and scatter assemble their own components and share a
 * pop-in tween. Toasts and point icons carry just a position and their values.
 */
#include "R/Charapart.h"
#include "R/Effect.h"
#include "R/Icon.h"
#include "park/components/AnimationComponent.h"
#include "park/components/EffectComponent.h"
#include "park/components/EmotionPointComponent.h"
#include "park/components/ParentComponent.h"
#include "park/components/PointIconComponent.h"
#include "park/components/ProjectileComponent.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/ScaleComponent.h"
#include "park/components/ScatterComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/SpriteRendererComponent.h"
#include "park/components/TweenComponent.h"
#include "park/state/Res.h"
#include "park/tables/EmotionData.h"
#include "park/tables/ScatterData.h"
#include "park/util/Random.h"
#include "park/world/EntityFactory.h"
#include "park/world/MapChip.h"

namespace merrow {
namespace {

// Stands for an absent resource, sheet or image id. It has the same value as kAnimated, so the
// argument position decides which of the two is meant.
constexpr int kNone = -1;
// Passed as the frame, it asks for a running animation instead of one fixed picture.
constexpr int kAnimated = -1;
// The third coordinate is height, so this lifts a point by 30 without moving it over the ground.
constexpr PointF kOverhead(0, 0, 30);

// Grows from nothing, with a little bounce.
void AddPopIn(Entity& e, int delay) {
  constexpr int kDuration = 30;
  // The delay goes in negated, as the tween's starting count: a delay of 20 becomes -20.
  e.AddComponent<TweenComponent>(TweenComponent::Type::Scale, Easing::Type::BackOut, kDuration, 0.0f, 1.0f, -delay);
}

float DrawScatterSpeed(int radius) {
  // Draws whole hundredths, then halves them: radius 2 draws within -200 to 200, which gives
  // speeds from -1.0 to 1.0. The cast comes before the division, so the fraction survives.
  return static_cast<float>(Random::Rand(-100 * radius, 100 * radius)) / 100 * 0.5f;
}

// One with no parent, which destroys its entity when its life is over.
Ref<Entity> CreateAnimatedEffect(EffectType type, const PointF& position, int resId, int sebId, int imgId, int life,
                                 bool addOne) {
  return EntityFactory::CreateEffect(type, position, resId, sebId, imgId, kAnimated, life, nullptr, 0, 0,
                                     EffectEndProcess::DestroyEntity, false, SpriteComponent::kOpaque, {}, addOne);
}

}  // namespace

// Assembles an effect from optional parts. A resId of kNone leaves out the sprite and its
// renderer, an imgId of kNone takes the sheet's own image, and a null parent leaves the effect
// standing alone.
Ref<Entity> EntityFactory::CreateEffect(EffectType type, const PointF& position, int resId, int sebId, int imgId,
                                        int frame, int life, const Ref<Entity>& parent, int option1, int option2,
                                        EffectEndProcess endProcess, bool /*updateAlways*/, int alpha,
                                        const PointF& trackOffset, bool addOne, int anchor) {
  // An animation that is given no life plays once.
  if (life == 0 && frame == kAnimated && resId != kNone) life = R::Res::GetMaxFrame(resId, sebId) - 1;
  const auto e = New<Entity>(EntityType::Effect, position);
  e->AddComponent<EffectComponent>(type, life, -1, option1, option2, endProcess, trackOffset);
  if (resId != kNone) {
    // kAnimated is a marker and no real frame, so an animated sprite starts at frame 0.
    e->AddComponent<SpriteComponent>(resId, sebId, frame == kAnimated ? 0 : frame, 0, alpha, addOne, anchor);
    const int image = imgId == kNone ? R::Res::GetSprite(resId, sebId, 0, 0).TexId : imgId;
    // Text effects get the sprite but no renderer component.
    if (type != EffectType::Text) e->AddComponent<SpriteRendererComponent>(image);
  }
  if (frame == kAnimated) e->AddComponent<AnimationComponent>();
  if (parent) e->AddComponent<ParentComponent>(parent);
  return e;
}

Ref<Entity> EntityFactory::CreateSebEffect(const PointF& position, int resId, int sebId, int imgId, bool addOne) {
  // The last frame's index serves as the life: 13 frames give 12. A single frame gives 0, for
  // which CreateEffect works out the same 0 again.
  const int life = R::Res::GetMaxFrame(resId, sebId) - 1;
  return CreateAnimatedEffect(EffectType::Default, position, resId, sebId, imgId, life, addOne);
}

Ref<Entity> EntityFactory::CreateSebEffect(const Location& location, int resId, int sebId, int imgId) {
  return CreateSebEffect(MapChip::ToIsometricViewCenter(location), resId, sebId, imgId);
}

Ref<Entity> EntityFactory::CreateTextEffect(const Ref<Entity>& parent, int frame) {
  constexpr int kLife = 12;
  // The position stays at the origin, and the overhead shift is passed as the tracking offset
  // beside the parent.
  return CreateEffect(EffectType::Text, {}, R::Effect::kId, R::Effect::SEB_TEXT_00, R::Effect::IMG_TEXT_00, frame,
                      kLife, parent, 0, 0, EffectEndProcess::DestroyEntity, false, SpriteComponent::kOpaque, kOverhead);
}

Ref<Entity> EntityFactory::CreateMoneyEffect(const PointF& position, int value) {
  constexpr int kLife = 30;
  // With no resource there is no sprite or renderer, and the amount travels in option1. There is
  // no parent here, so the overhead shift is added to the position itself.
  return CreateEffect(EffectType::Money, position + kOverhead, kNone, kNone, kNone, 0, kLife, nullptr, value);
}

Ref<Entity> EntityFactory::CreateFireworkEffect(const PointF& position) {
  constexpr int kLife = 300;
  constexpr PointF kLaunchVelocity(0, 0, 9);
  // The life is given outright, so the length of the animation does not set it.
  const Ref<Entity> e = CreateAnimatedEffect(EffectType::Firework, position, R::Effect::kId, R::Effect::SEB_UTIAGE_00,
                                             kNone, kLife, true);
  e->AddComponent<RigidbodyComponent>(kLaunchVelocity, true, 0.0f);
  return e;
}

Ref<Entity> EntityFactory::CreateEmotionPoint(const EmotionData& emotionData, int emotionPoint, const PointF& from,
                                              const PointF& to, int delay, const Ref<Entity>& pointBuildingEntity) {
  constexpr int kFlightDuration = 45;
  constexpr int kFlightHeight = 30;
  const auto e = New<Entity>(EntityType::Emotion, PointF());
  e->AddComponent<SpriteComponent>(R::Icon::kId, R::Icon::SEB_ICO16X16_EMOTION, emotionData.iconSebFrame, 0);
  e->AddComponent<SpriteRendererComponent>(R::Icon::IMG_ICO16X16_EMOTION);
  // The flight gets the same negated delay as the pop-in below, so both begin from the same count.
  // The entity is created at the origin because the path is described by from and to.
  e->AddComponent<ProjectileComponent>(from, to, kFlightDuration, kFlightHeight, -delay, pointBuildingEntity);
  e->AddComponent<EmotionPointComponent>(emotionData.id, emotionPoint);
  AddPopIn(*e, delay);
  e->AddComponent<ScaleComponent>();
  return e;
}

Ref<Entity> EntityFactory::CreateMiniToast(const PointF& position, MiniToastType type, int value,
                                           MiniToastValueFormat format) {
  // No sprite is added here; the component holds what is to be shown.
  const auto e = New<Entity>(EntityType::MiniToast, position);
  e->AddComponent<MiniToastComponent>(type, value, format);
  return e;
}

Ref<Entity> EntityFactory::CreatePointIcon(const PointF& position, PointType type, int value) {
  const auto e = New<Entity>(EntityType::PointIcon, position);
  e->AddComponent<PointIconComponent>(type, value);
  return e;
}

Ref<Entity> EntityFactory::CreateScatter(const ScatterData& scatterData, const PointF& position, int speed,
                                         int radius) {
  constexpr float kBounciness = 0.5f;
  const auto e = New<Entity>(EntityType::Scatter, position);
  e->AddComponent<SpriteComponent>(R::Charapart::kId, R::Charapart::SEB_SCATTER_00, 0, 0);
  e->AddComponent<SpriteRendererComponent>(scatterData.imgId);
  e->AddComponent<AnimationComponent>();
  e->AddComponent<ScaleComponent>();
  AddPopIn(*e, 0);
  // The two draws are separate statements because C++ leaves the order of evaluating arguments
  // open. Drawn inside the PointF call, the same random sequence could swap vx and vy.
  const float vx = DrawScatterSpeed(radius);
  const float vy = DrawScatterSpeed(radius);
  // The radius limits the sideways speed, while the speed argument is used unchanged as the upward
  // part.
  e->AddComponent<RigidbodyComponent>(PointF(vx, vy, speed), true, kBounciness);
  e->AddComponent<ScatterComponent>(scatterData);
  return e;
}

}  // namespace merrow
