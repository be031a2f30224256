#include "R/Building.h"
#include "R/Chip.h"
#include "R/Vehicle.h"
#include "framework/data/FastMath.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "framework/text/ScopedMatrix.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/CourseData.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/VehicleData.h"
#include "park/tables/ZoneData.h"
#include "park/util/MatrixUtil.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/MapChip.h"

namespace merrow {

namespace {

using DrawingOption = ChipData::DrawingOption;

const DrawingOption& kPlain = DrawingOption::Default;

// The frames of anything that is stacked step on step.
constexpr int kBottomFrame = 0;
constexpr int kMiddleFrame = 1;
constexpr int kTopFrame = 2;
constexpr int kCapFrame = 3;  // The prop under a slope, or the battlements of a tall castle.
// The frame with the part of a gate or building that stands in front of the people in it.
constexpr int kFrontFrame = 1;
constexpr int kDepthPerStep = 10;

// The layers of an attraction's gate that have no front piece.
constexpr int kFirstFrontlessGateLayer = 3, kLastFrontlessGateLayer = 4;
// The monorail's layers that stand on pillars, and those drawn in front of what passes under them.
constexpr int kFirstMonorailPillarLayer = 2, kLastMonorailPillarLayer = 7;
constexpr int kFirstMonorailFrontLayer = 10, kLastMonorailFrontLayer = 13;

// A hook draws either the chip or its night lights.
enum class Pass { Body, Light };

// The depths of one of the ferris wheel's layers, from the chip's: that of the drawing order, and that of the piece.
struct WheelDepth {
  int order;
  int piece;
};

// One call of a drawing hook. Each public method is a hook.
struct ChipPainter {
  const ChipData& chip;
  Graphics& g;
  const PointF& pos;
  int depth;
  int frame;
  int layer;
  const DrawingOption& option;
  int imgId;

  void Plain() const {
    Order(depth);
    Paint(Pass::Body, pos, depth, frame, layer, option, imgId);
  }

  void PlainLight() const { Paint(Pass::Light, pos, depth, frame, layer, option, imgId); }

  void CoursePillars() const {
    const CourseData& course = Require(chip.GetCourseData());
    if (!course.HasPillar()) return;
    Order(depth / 2 + 10);
    Footing();
    if (CourseData::IsGate(layer)) return GatePillars();

    Pillars(course.pillarImgId);
    if (CourseData::IsSlope(layer)) {
      Order(depth - kDepthPerStep);
      PaintFirstOf(ChipType::Pillar, AtStep(option.StepsNum), depth, kCapFrame, 0, course.pillarImgId);
    }
  }

  void CourseExtras() const {
    if (CourseData::IsGoalGate(layer) && !chip.IsParade() && chip.type != ChipType::TarzanRope) {
      constexpr int kTrackUnderGateLayer = 1;
      Order(depth - 30);
      Paint(Pass::Body, pos, depth, frame, kTrackUnderGateLayer, InOwnPack(), imgId);
    }
    if (CourseData::IsGate(layer) || option.UnderBridge) return;
    if (chip.type == ChipType::GoKart) Overlay(R::Chip::IMG_GO_KART_COURSE_01);
    if (chip.type == ChipType::AdventureShip) Overlay(R::Chip::IMG_ADVENTURE_SHIP_ZONE_01);
    if (chip.type == ChipType::Submarine) Overlay(R::Chip::IMG_SUBMARINE_ZONE_01);
  }

  void PassageUnderFence() const {
    Order(depth / 2);
    PaintFirstOf(ChipType::Passage, pos, depth, 0, 0, R::Chip::IMG_PASSAGE_99);
  }

  template <Pass pass>
  void ZoneWalls() const {
    for (int step = 0; step < option.StepsNum; ++step) {
      Paint(pass, AtStep(step), depth, step == 0 ? kBottomFrame : kMiddleFrame, layer, InOwnPack(), imgId);
    }
    if (!ZoneData::IsWall(layer)) return;
    const bool hasBattlements = chip.type == ChipType::Castle && option.StepsNum != 1;
    Paint(pass, AtStep(option.StepsNum), depth, hasBattlements ? kCapFrame : kTopFrame, layer, InOwnPack(), imgId);
  }

  void ZoneOverlay() const {
    if (chip.type == ChipType::PandacarZone) Overlay(R::Chip::IMG_PANDACAR_ZONE_01);
  }

  void TicketOfficeShutter() const {
    Shutter(R::Building::IMG_OBJ_2_2_00_TICKET_OFFICE_SHUTTER, pos, depth + 1, option.SrcRect);
  }

  // A gate drawn in strips has its roof cut along with it, each slice over its own strip: drawn whole on every strip,
  // the roof would lie on itself, and while the gate is see-through, as it is while a piece is placed behind it, the
  // copies would add up to a roof that hides the piece.
  void EntranceRoof() const {
    const ChipData& roof = Require(DataQuerySystem::GetChipDataByType(ChipType::EntranceRoof));
    DrawingOption inSeason = InSeason(roof);
    PointF at = option.OriginPos;
    if (option.SrcRect.Width >= 1) {
      const R::Sprite& body = R::Res::GetSprite(chip.res, chip.sebId, frame, layer);
      const R::Sprite& top = R::Res::GetSprite(roof.res, roof.sebId, kFrontFrame, 0);
      // The strip's columns in the roof's picture.
      const int stripLeft = body.TransX + ToInt(pos.X - option.OriginPos.X) - top.TransX;
      const int left = std::max(stripLeft, 0);
      const int right = std::min(stripLeft + option.SrcRect.Width, top.W);
      if (right <= left) return;
      inSeason.SrcRect = Rect(top.U + left, top.V, right - left, top.H);
      at.X += static_cast<float>(left);
    }
    ChipData::DrawSimple(g, roof, at, depth + 1, kFrontFrame, 0, inSeason, imgId);
    Shutter(R::Building::IMG_OBJ_2_1_00_ENTRANCE_ROOF_SHUTTER, option.OriginPos, depth + 2, Rect::Null);
  }

  void RoofShutter() const {
    Shutter(R::Building::IMG_OBJ_2_1_00_ENTRANCE_ROOF_SHUTTER, option.OriginPos, depth + 1, Rect::Null);
  }

  template <Pass pass>
  void TowerSteps() const {
    const int behind = depth - kDepthPerStep;
    for (int step = 0; step < option.StepsNum; ++step) {
      OrderAlways(behind);
      Paint(pass, AtStep(step), pass == Pass::Light ? behind : depth, FrameOfStep(step), 0, InOwnPack(), imgId);
    }
  }

  void FerrisWheel() const {
    const int cars = CountGondolas();
    WheelBack(Pass::Body, cars);
    if (option.IsPreview) {
      StillGondolas(cars);
    } else if (option.CustomDraw) {
      option.CustomDraw();
    }
    WheelFront(Pass::Body);
  }

  // Each layer's lights take that layer's place among the gondolas, so that the far rim's and the yard's lie behind
  // the lower gondolas as the rim and the yard themselves do.
  void FerrisWheelLights() const {
    const int cars = CountGondolas();
    WheelBack(Pass::Light, cars);
    if (option.CustomDrawLight) option.CustomDrawLight();
    WheelFront(Pass::Light);
  }

  void GateFront() const {
    const bool hasFront = layer < kFirstFrontlessGateLayer || layer > kLastFrontlessGateLayer;
    if (!hasFront) return;
    Order(depth - 10);
    Paint(Pass::Body, pos, depth - 10, kFrontFrame, layer, option, imgId);
  }

  void GateLights() const {
    Order(depth + 1);
    Paint(Pass::Light, pos, depth, 0, layer, kPlain, imgId);
    Order(depth);
    Paint(Pass::Light, pos, depth - 10, kFrontFrame, layer, kPlain, imgId);
  }

  void MonorailPillars() const {
    const bool isOnPillar = layer >= kFirstMonorailPillarLayer && layer <= kLastMonorailPillarLayer;
    const bool isDrawnInFront = layer >= kFirstMonorailFrontLayer && layer <= kLastMonorailFrontLayer;
    if (isOnPillar) Pillars(R::Building::IMG_MONORAIL_01);
    if (isDrawnInFront) {
      Order(depth + 30);
      Paint(Pass::Body, pos, depth, frame, layer, option, imgId);
    }
  }

  void BuildingFront() const {
    OrderAlways(depth + 10);
    Paint(Pass::Body, option.OriginPos, depth + 10, kFrontFrame, layer, InOwnPack(), imgId);
  }

 private:
  enum WheelLayer { kBackStand, kBackRim, kFrontRim, kFrontStand, kHub };

  // Sets the depth of what follows. A preview takes no part in the map's order.
  void Order(int orderDepth) const {
    if (!option.IsPreview) OrderAlways(orderDepth);
  }
  void OrderAlways(int orderDepth) const { g.SetDepth(static_cast<float>(orderDepth)); }

  // The row's own further pieces come from the pack that the row is drawn from, so that a building's front, a tower's
  // steps, a zone's walls and the wheel's rim and front stand wear the season's pictures as the rest of it does;
  // otherwise they are drawn as any extra piece is.
  DrawingOption InOwnPack() const { return {.ResId = option.ResId}; }

  PointF AtStep(int step) const { return {pos.X, pos.Y, static_cast<float>(step * MapChip::Step.H)}; }

  int FrameOfStep(int step) const {
    if (step == 0) return kBottomFrame;
    return step == option.StepsNum - 1 ? kTopFrame : kMiddleFrame;
  }

  // Each step of a pillar lies behind the one above, and the foot level with the second.
  int DepthOfPillarStep(int step) const { return depth - kDepthPerStep * (option.StepsNum - std::max(step, 1)); }

  void Paint(Pass pass, const PointF& at, int pieceDepth, int pieceFrame, int pieceLayer, const DrawingOption& how,
             int image) const {
    if (pass == Pass::Light) {
      chip.DrawLight(g, chip, at, pieceDepth, pieceFrame, pieceLayer, how, image);
    } else {
      ChipData::DrawSimple(g, chip, at, pieceDepth, pieceFrame, pieceLayer, how, image);
    }
  }

  void PaintFirstOf(ChipType type, const PointF& at, int pieceDepth, int pieceFrame, int pieceLayer, int image) const {
    const ChipData& other = Require(DataQuerySystem::GetChipDataByType(type));
    ChipData::DrawSimple(g, other, at, pieceDepth, pieceFrame, pieceLayer, InChipsSeason(other), image);
  }

  // A piece of another row that stands with the chip, such as a pillar under a track, wears the season that the chip
  // is drawn in, and is plain under a plain chip.
  DrawingOption InChipsSeason(const ChipData& piece) const {
    constexpr bool kForceChange = true;
    for (int season = 0; option.ResId != -1 && season < AppData::SEASON_END; ++season) {
      if (SeasonImageChangeSystem::GetResId(season, chip.res) == option.ResId)
        return {.ResId = SeasonImageChangeSystem::GetResId(season, piece, kForceChange)};
    }
    return kPlain;
  }

  // The footing lies on the ground, so it has the season's grass whatever the track is made of.
  void Footing() const {
    const ChipData& footing = Require(DataQuerySystem::GetChipDataByType(ChipType::PillarGround));
    ChipData::DrawSimple(g, footing, AtStep(0), depth / 2, 0, 0, InSeason(footing), imgId);
  }

  // A piece that the hook adds follows the season, whatever the flags of its own row.
  static DrawingOption InSeason(const ChipData& piece) {
    constexpr bool kForceChange = true;
    return {.ResId = SeasonImageChangeSystem::GetResId(AppData::GetInstance().GetSeason(), piece, kForceChange)};
  }

  void Pillars(int image) const {
    for (int step = 0; step < option.StepsNum; ++step) {
      Order(DepthOfPillarStep(step));
      PaintFirstOf(ChipType::Pillar, AtStep(step), depth, FrameOfStep(step), 0, image);
    }
  }

  void GatePillars() const {
    for (int step = 0; step < option.StepsNum; ++step) {
      Order(DepthOfPillarStep(step) - 30);
      PaintFirstOf(ChipType::GatePillar, AtStep(step), depth, step == 0 ? kBottomFrame : kMiddleFrame, layer, imgId);
    }
  }

  // A second picture over whatever moves on the chip.
  void Overlay(int image) const {
    OrderAlways(depth * 2);
    Paint(Pass::Body, pos, depth * 2, frame, layer, option, image);
  }

  void Shutter(int image, const PointF& at, int pieceDepth, const Rect& srcRect) const {
    if (!ParkSystem::IsClosed()) return;
    ChipData::DrawSeb(g, *R::Building::Res(), at, pieceDepth, chip.sebId, 0, image, 0,
                      ResourceManagerExtension::kSamePack, srcRect);
  }

  int CountGondolas() const { return Require(Require(chip.GetAttractionData()).CurrentVehicleData()).carsNum; }

  // The yard and the far rim lie behind every gondola, the near rim and the hub in front of them.
  void WheelBack(Pass pass, int cars) const {
    constexpr WheelDepth kStand{-74, -74}, kRim{-73, -73};
    Order(depth + kStand.order);
    Paint(pass, pos, depth + kStand.piece - cars, frame, kBackStand, option, imgId);
    Rim(pass, kBackRim, {kRim.order, kRim.piece - cars});
  }

  void WheelFront(Pass pass) const {
    constexpr WheelDepth kRim{35, -1}, kStand{80, 0};
    Rim(pass, kFrontRim, kRim);
    Order(depth + kStand.order);
    Paint(pass, pos, depth + kStand.piece, frame, kFrontStand, InOwnPack(), imgId);
  }

  void Rim(Pass pass, WheelLayer rimLayer, WheelDepth rim) const {
    constexpr float kIsometricSlope = -26.565f;
    const ScopedMatrix turned(g, MatrixUtil::SkewRotate(kIsometricSlope, static_cast<float>(option.Angle)));
    Order(depth + rim.order);
    Paint(pass, pos, depth + rim.piece, frame, rimLayer, InOwnPack(), R::Building::IMG_WHEEL_00);
  }

  void StillGondolas(int cars) const {
    constexpr float kRadius = 76;
    constexpr float kHang = 8;
    const Sprite hub = R::Building::Obj66()->GetSprite(0, kHub);
    const PointF center = pos + PointF(Point(hub.TransX(), hub.TransY()));
    for (int car = 0; car < cars; ++car) {
      const auto angle = static_cast<float>(360 / cars * car);
      const float across = kRadius * FastMath::Cos(angle);
      const float up = kRadius * FastMath::Sin(angle);
      R::Vehicle::Gondola00()->Draw(g, center.X + across, center.Y - across / 2 - up + MapChip::Step.Y + kHang);
    }
  }
};

template <void (ChipPainter::*paint)() const>
void Hook(const ChipData& chip, Graphics& g, const PointF& pos, int depth, int frame, int layer,
          const DrawingOption& option, int imgId) {
  (ChipPainter{chip, g, pos, depth, frame, layer, option, imgId}.*paint)();
}

}  // namespace

void ChipData::ChooseDrawHooks() {
  OnPreDraw = OnPostDraw = nullptr;
  OnDraw = Hook<&ChipPainter::Plain>;
  OnDrawLight = Check(FLAG_NIGHT_LIGHT) ? Hook<&ChipPainter::PlainLight> : nullptr;

  if (IsCourse()) {
    OnPreDraw = Hook<&ChipPainter::CoursePillars>;
    OnPostDraw = Hook<&ChipPainter::CourseExtras>;
  } else if (type == ChipType::AttractionFence) {
    OnPreDraw = Hook<&ChipPainter::PassageUnderFence>;
  } else if (category == ChipCategory::Zone && CanFenceHeightChange()) {
    OnPostDraw = Hook<&ChipPainter::ZoneWalls<Pass::Body>>;
    OnDrawLight = Hook<&ChipPainter::ZoneWalls<Pass::Light>>;
  } else if (category == ChipCategory::Zone) {
    OnPostDraw = Hook<&ChipPainter::ZoneOverlay>;
  } else if (type == ChipType::TicketOffice) {
    OnPostDraw = Hook<&ChipPainter::TicketOfficeShutter>;
  } else if (type == ChipType::Entrance) {
    OnPostDraw = Hook<&ChipPainter::EntranceRoof>;
  } else if (type == ChipType::EntranceRoof) {
    OnPostDraw = Hook<&ChipPainter::RoofShutter>;
  } else if (IsTower()) {
    OnDraw = Hook<&ChipPainter::TowerSteps<Pass::Body>>;
    OnDrawLight = Hook<&ChipPainter::TowerSteps<Pass::Light>>;
  } else if (type == ChipType::FerrisWheel) {
    OnDraw = Hook<&ChipPainter::FerrisWheel>;
    OnDrawLight = Hook<&ChipPainter::FerrisWheelLights>;
  } else if (type == ChipType::AttractionGate) {
    OnPostDraw = Hook<&ChipPainter::GateFront>;
    OnDrawLight = Hook<&ChipPainter::GateLights>;
  } else if (type == ChipType::Monorail) {
    OnPreDraw = Hook<&ChipPainter::MonorailPillars>;
  }

  if (res == R::Res::BUILDING && sebId == kFrontedSheet) OnPostDraw = Hook<&ChipPainter::BuildingFront>;
}

}  // namespace merrow
