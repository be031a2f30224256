/*
 * Draws the fence pieces on a cell's sides and decides how far they fade. The two render hooks
 * split the work by IsDynamic, so a wall is drawn by just one of them, and both go through Draw.
 * Draw sets the alpha and tint for its own scope and hands over to DrawSides, which is static and
 * needs no component.
 */
#include "park/components/WallComponent.h"

#include "R/Wall.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/ScopedTranslucency.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Map.h"
#include "park/world/ScopedDrawing.h"

namespace merrow {
namespace {

// The near sides of a cell (right and down) are drawn in front of it, the far ones behind it.
constexpr float kNearSideDepth = 9;
constexpr float kFarSideDepth = -1;
constexpr float kNearSideSpriteDepth = 50;
constexpr float kFarSideSpriteDepth = -50;

}  // namespace

int WallComponent::GetTranslucent() const {
  constexpr int kOpaque = 255;
  constexpr int kSeeThrough = 128;
  const int state = ParkHost::Current().ParkState();
  if (state == ParkHost::STATE_MAIN || S::Int(SYSSAVEI_TRANSLUCENT_IN_BUILD_STATE) == AppData::NO) return kOpaque;
  // In the develop state, walls standing inside the lot stay opaque and the rest fade.
  const bool boundsDiggableLand =
      state == ParkHost::STATE_DEVELOP && GetMap().LotContains(MapChip::ToCellLocation(Position()));
  return boundsDiggableLand ? kOpaque : kSeeThrough;
}

void WallComponent::OnDynamicRender(Graphics& g) {
  if (IsDynamic()) Draw(g, false);
}

void WallComponent::OnStaticRender(Graphics& g) {
  if (!IsDynamic()) Draw(g, true);
}

void WallComponent::Draw(Graphics& g, bool isStatic) const {
  // The camera test applies to dynamic drawing alone, so walls out of view still go into the
  // static layer.
  if (!GetEntity().Visible() || (!isStatic && !GetEntity().IsInCamera(MapChip::Size.Height))) return;
  // Both scoped objects must outlive the DrawSides call, since they hold the fade and the tint in
  // place.
  const ScopedTranslucency fade(g, GetTranslucent());
  const ScopedTint tint(g, Grayscale);
  DrawSides(g, Position(), MapChip::CalcDepth(MapChip::ToCellLocation(Position())), dirBit_, type_.GetSebId(), 0,
            type_.GetImgId());
}

void WallComponent::DrawSides(Graphics& g, const PointF& center, float cellDepth, Direction::Bits sides, int sebId,
                              int frame, int imgId) {
  for (const Direction side : Direction::FourWays) {
    if (!side.IsIn(sides)) continue;
    const bool isNear = side == Direction::Right || side == Direction::Down;
    // The graphics depth and the sprite depth are offset separately. For a cell depth of 100, the
    // right side gets 109 and 150, the upper side 99 and 50.
    g.SetDepth(cellDepth + (isNear ? kNearSideDepth : kFarSideDepth));
    ResourceManagerExtension::Render(*R::Wall::Res(), g, center,
                                     cellDepth + (isNear ? kNearSideSpriteDepth : kFarSideSpriteDepth), sebId, frame,
                                     imgId, side, 100, Graphics::kTopLeft);
  }
}

void WallComponent::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, type_.Id());
  StreamUtil::WriteInt(stream, Ordinal(dirBit_));
}

void WallComponent::Deserialize(InputStream& stream) {
  // The type is saved as its id and looked up again here, before the sides, in the order Serialize
  // wrote them.
  type_ = WallType::Get(StreamUtil::ReadInt(stream));
  dirBit_ = Direction::Bits{StreamUtil::ReadInt(stream)};
}

}  // namespace merrow
