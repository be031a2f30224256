/*
 * Starts, ages and draws the flashes of pressed buttons. The MyEffect helpers describe a flash and
 * hand it to the manager, which stamps its start time and keeps it in a list. Size and opacity
 * follow from the age at each drawing, so Frame has nothing to advance and just drops the flashes
 * that have run out.
 */
#include "ui/widgets/ButtonEffect.h"

#include "framework/base/JSystem.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/util/Lib.h"
#include "ui/widgets/Colors.h"

namespace merrow {
namespace {

using Swell = ButtonEffect::EFFECT_VECTOR;

// A one-sided swell gets half the growth, as much as BOTH adds on either side.
float Growth(Swell swell, float full) { return swell == Swell::BOTH ? full : swell == Swell::NONE ? 0 : full / 2; }

float Shift(Swell swell, float full, bool flipped) {
  if (swell != Swell::LEFT_OR_UP && swell != Swell::BOTH) return 0;
  // Moving back by half the growth keeps BOTH centred, and keeps the far edge of LEFT_OR_UP in
  // place: with a full growth of 10, x moves by -5 and the width gains 5. RIGHT_OR_DOWN needs no
  // shift. A flipped picture is moved the other way.
  return flipped ? full / 2 : -full / 2;
}

// One of the three columns or rows of a nine-slice.
struct Third {
  int at, size, source;
  Swell swell;
};

// The outer two keep the piece's size and the middle takes the rest, so `size` must be at least
// two pieces. At 10 with size 50 and piece 8, they start at 10, 18 and 52 and measure 8, 34 and 8.
// Only the outer ones swell, away from the middle, so the joints stay closed.
std::array<Third, 3> Thirds(int at, int size, int source, int piece) {
  return {{{at, piece, source, Swell::LEFT_OR_UP},
           {at + piece, size - 2 * piece, source + piece, Swell::NONE},
           {at + size - piece, piece, source + 2 * piece, Swell::RIGHT_OR_DOWN}}};
}

}  // namespace

bool ButtonEffect::Frame() const { return JSystem::CurrentTimeMillis() - time >= kLifeMillis; }

void ButtonEffect::Draw(Graphics& g) const {
  const int64_t age = JSystem::CurrentTimeMillis() - time;
  // Allows one step more than Frame does. In that step, number 8, the opacity is 160 - 8 * 18 =
  // 16; a ninth would make it negative.
  if (age < 0 || age >= kLifeMillis + kStepMillis) return;
  // At 120 ms the step is 2, so the growth is 5 pixels and the opacity 124.
  const int step = static_cast<int>(age) / kStepMillis;
  const float full = kGrowthPerStep * step;
  const int opacity = kFirstOpacity - kFadePerStep * step;

  ScopedValue flip(g.flipmode_, flipMode);
  g.PushRenderMode(Graphics::OP_ADD, opacity, kOpaque - opacity);
  // The manager catches exceptions and goes on to the next flash, so the render mode must be
  // restored on that path too.
  ScopeGuard restore([&] { g.PopRenderMode(); });
  g.DrawScaledImage(image, place.x + Shift(effectVectorX, full, flipMode & Graphics::FLIP_HORIZONTAL),
                    place.y + Shift(effectVectorY, full, flipMode & Graphics::FLIP_VERTICAL),
                    place.width + Growth(effectVectorX, full), place.height + Growth(effectVectorY, full), source.x,
                    source.y, source.width, source.height);
}

void ButtonEffect::DrawSebScale(Graphics& g, float x, float y, Seb& seb, int frame, float width, float height) {
  for (const Sprite& layer : seb.GetSprites(frame)) {
    if (!layer || layer.Kind() < 0) continue;
    const ScopedValue flip(g.flipmode_, (layer.ReverseU() ? Graphics::FLIP_HORIZONTAL : 0) |
                                            (layer.ReverseV() ? Graphics::FLIP_VERTICAL : 0));
    // The given size replaces that of every layer, but the layers' offsets are not scaled with it.
    g.DrawScaledImage(seb.GetImage(layer.Kind()), x + layer.X(), y + layer.Y(),
                      width == Seb::kOwnSize ? layer.W() : width, height == Seb::kOwnSize ? layer.H() : height,
                      layer.U(), layer.V(), layer.W(), layer.H());
  }
}

void ButtonEffect::FillRect3(Graphics& g, int x, int y, int width, int height, int c1, int c2, int c3) {
  Lib::FillBox3(g, x, y, width, height, c1, c2, c3);
}

ButtonEffectManager& ButtonEffectManager::GetInstance() {
  static ButtonEffectManager manager;
  return manager;
}

void ButtonEffectManager::AddEffect(ButtonEffect effect) {
  // Replaces whatever time the caller has set.
  effect.time = JSystem::CurrentTimeMillis();
  effects_.Add(std::move(effect));
}

void ButtonEffectManager::RemoveComponentKey(int64_t key) {
  // Flashes without a touch region carry key 0, so passing 0 removes those.
  effects_.RemoveAll([key](const ButtonEffect& effect) { return effect.componentKey == key; });
}

void ButtonEffectManager::Frame() {
  effects_.RemoveAll([](const ButtonEffect& effect) { return effect.Frame(); });
}

void ButtonEffectManager::Draw(Graphics& g) const {
  if (effects_.IsEmpty()) return;
  g.BeginFill();
  ScopeGuard endFill([&] { g.EndFill(); });
  for (const ButtonEffect& effect : effects_) {
    // One failing flash is reported and the others are still drawn.
    try {
      effect.Draw(g);
    } catch (const Exception& error) {
      ReportSwallowed("ButtonEffectManager::Draw", error);
    }
  }
}

void MyEffect::AddButtonEffect(const Ref<Image>& image, const editor::Rect& source, const editor::Rect& place,
                               int flipMode) {
  ButtonEffectManager::GetInstance().AddEffect(
      {.image = image, .source = source, .place = place, .flipMode = flipMode});
}

void MyEffect::AddNineSliceEffect(const Ref<Image>& image, const editor::Rect& source, const editor::Rect& place) {
  // A source of 18 by 18 gives nine pieces of 6 by 6.
  const int pieceWidth = source.width / 3, pieceHeight = source.height / 3;
  for (const Third& row : Thirds(place.y, place.height, source.y, pieceHeight)) {
    for (const Third& column : Thirds(place.x, place.width, source.x, pieceWidth)) {
      ButtonEffectManager::GetInstance().AddEffect({.image = image,
                                                    .source = {column.source, row.source, pieceWidth, pieceHeight},
                                                    .place = {column.at, row.at, column.size, row.size},
                                                    .effectVectorX = column.swell,
                                                    .effectVectorY = row.swell});
    }
  }
}

void MyEffect::AddButtonEffect(Seb& seb, int frame, int layer, int x, int y, int scale, int flipMode, int imgId) {
  const Sprite sprite = seb.GetSprite(frame, layer);
  if (imgId == -1) imgId = sprite.Kind();
  // Checked after the default is filled in, so a layer without a picture of its own is skipped as
  // well.
  if (imgId < 0 || !sprite) return;
  AddButtonEffect(Require(seb.GetManager()).img[imgId], {sprite.U(), sprite.V(), sprite.W(), sprite.H()},
                  {x, y, sprite.W() * scale / 100, sprite.H() * scale / 100}, flipMode);
}

void MyEffect::AddButtonEffect(const editor::Rect& place, int color) {
  // A single pixel stretched over the place. The colour's own alpha is dropped, as the fading
  // comes from the render mode.
  AddButtonEffect(New<Image>(Array<int>{WithAlpha(color, kOpaque)}, 1, 1), {0, 0, 1, 1}, place);
}

}  // namespace merrow
