#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>

#include "R/Building.h"
#include "R/BuildingNight.h"
#include "R/Chip.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/PointComponent.h"
#include "park/components/QueueComponent.h"
#include "park/components/RotationComponent.h"
#include "park/components/ScopedTranslucency.h"
#include "park/components/SpriteComponent.h"
#include "park/components/StockComponent.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/PointSystem.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CourseData.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/VehicleData.h"
#include "park/tables/ZoneData.h"
#include "park/util/DebugOption.h"
#include "park/util/Define.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/DebugCell.h"
#include "park/world/Map.h"
#include "park/world/ScopedDrawing.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {
namespace {

using Sheets = ResourceManagerExtension;

constexpr int kNoLayer = -1;
constexpr int kStripWidth = MapChip::Step.X;
constexpr float kOverlayInFront = 10;

// A chip's position is the top corner of its cell.
bool IsShown(const Entity& chip) { return chip.Visible() && chip.IsInCamera(MapChip::Size.Height); }

// Each gondola with its own frame and layer, or with those of `look`.
void DrawGondolas(Graphics& g, const AttractionComponent& wheel, const SpriteComponent* look, int imgResId) {
  const int imgId = Require(wheel.GetAttractionData().CurrentVehicleData()).imgId;
  for (const Entity* gondola : wheel.EnumerateVehicles()) {
    const auto& sprite = gondola->Require<SpriteComponent>();
    const SpriteComponent& pose = look ? *look : sprite;
    g.SetDepth(MapChip::CalcDepth(gondola->Position()));
    Sheets::RenderSeb(*R::Res::Resources()[sprite.ResId()], g, gondola->Position(), sprite.SebId(), pose.Frame(), imgId,
                      pose.Layer(), 100, Graphics::kTopLeft, imgResId);
  }
}

// The part of the board's picture that shows how full it is. Any points at all show.
void DrawGauge(Graphics& g, Image* picture, const PointF& board, int value, int capacity) {
  const R::Sprite& gauge = R::Res::GetSprite(R::Building::kId, R::Building::SEB_OBJ_1_1_POINT_BOARD_GAUGE, 0, 0);
  int width = gauge.W * (value * 100 / capacity) / 100;
  if (width == 0 && value >= 1) width = 1;
  g.DrawImage(picture, board.X + gauge.TransX, board.Y + gauge.TransY, gauge.U, gauge.V, width, gauge.H);
}

}  // namespace

// Half-see-through pictures are drawn by render queue and then by picture sheet, not from back to front, and they leave
// no depth behind them. So while the map is faded a piece that stands on the ground is drawn in a later queue than the
// faded ground, and a piece that moves, drawn anew each frame, in a later one than those that keep still: the parts of
// a ride that turn over its floor, the floor over the ground. Each shows whole, at half strength, over what lies under
// it. Solid pieces keep their queue and their depth.
class [[nodiscard]] ChipComponent::ScopedFade {
 public:
  ScopedFade(Graphics& g, const ChipComponent& chip, bool isStatic) : fade_(g, chip.Sprite().Alpha()) {
    constexpr int kOpaque = 255;
    if (chip.Sprite().Alpha() >= kOpaque) return;
    const ChipData& data = chip.GetChipData();
    const bool isFlat = data.IsGround() || data.IsPassage() || data.IsUndeveloped();
    const int later = isStatic ? (isFlat ? kFlat : kStanding) : kMoving;
    if (later == kFlat) return;
    g_ = &g;
    g.PushRenderQueue(g.GetRenderQueue() + later);
  }
  ScopedFade(const ScopedFade&) = delete;
  ScopedFade& operator=(const ScopedFade&) = delete;
  ~ScopedFade() {
    if (g_) g_->PopRenderQueue();
  }

 private:
  // How many queues after the faded ground each kind of piece is drawn.
  static constexpr int kFlat = 0, kStanding = 1, kMoving = 2;

  ScopedTranslucency fade_;
  Graphics* g_ = nullptr;
};

bool ChipComponent::DisabledDynamicRender() const {
  const ChipType type = GetChipData().type;
  const bool hasOverlay = type == ChipType::Stage || type == ChipType::StaffHouse || type == ChipType::PointBoardBase ||
                          HasComponent<StockComponent>();
  return !hasOverlay && !IsDynamicRender();
}

void ChipComponent::OnStaticRender(Graphics& g) {
  if (IsDynamicRender()) return;
  const ScopedFade fade(g, *this, true);
  Draw(g, true);
}

void ChipComponent::OnDynamicRender(Graphics& g) {
  {
    const ScopedFade fade(g, *this, false);
    if (IsDynamicRender()) Draw(g, false);
    DrawOverlay(g);
    DrawOutOfStockMark(g);
  }
  if (DebugOption::ShowMapChipInfo.Enabled() && GetCamera().Contains(Position(), 20, 10)) {
    DebugCell::Label(g, location_.ToString(), {X(), Y() + MapChip::Step.Y}, 4, g.GetColor());
  }
}

// --- The chip itself

void ChipComponent::Draw(Graphics& g, bool isStatic) {
  if (!GetEntity().Visible() || (!isStatic && !IsOnCamera())) return;

  RefreshLight();
  const ChipData& chip = GetChipData();
  ChipData::DrawingOption option = MakeDrawingOption();
  if (chip.type == ChipType::FerrisWheel) {
    AddFerrisWheel(g, option);
  } else if (chip.sizeWidth > 1 || chip.sizeHeight > 1) {
    return DrawStrips(g, option);
  }
  if (FloorLayerUnderGate() != kNoLayer) return DrawGateOverFloor(g, option);
  chip.Draw(g, Position(), GetDepth(), Sprite().Frame(), Sprite().Layer(), option, alternativeImgId_);
}

bool ChipComponent::IsOnCamera() const {
  if (GetChipData().type != ChipType::FerrisWheel) return IsShown(GetEntity());
  constexpr Rect kWheel(-70, -240, 177, 216);
  return GetCamera().Contains(X() + kWheel.X, Y() + kWheel.Y, kWheel.Width, kWheel.Height);
}

void ChipComponent::RefreshLight() {
  const ChipData& chip = GetChipData();
  if (chip.Check(ChipData::FLAG_LIGHT_INTERLOCK)) return;
  if (chip.Check(ChipData::FLAG_NIGHT_LIGHT)) isLighting_ = true;
  brightness_ = chip.GetBrightness();
}

ChipData::DrawingOption ChipComponent::MakeDrawingOption() const {
  const ChipType type = GetChipData().type;
  const bool hasBanks = type == ChipType::GoKart || type == ChipType::AdventureShip || type == ChipType::Submarine;
  ChipData::DrawingOption option;
  option.StepsNum = stepsNum_;
  option.IsLighting = isLighting_;
  option.ResId = Sprite().ResId();
  option.SebId = Sprite().SebId();
  option.Brightness = brightness_;
  option.Grayscale = Grayscale;
  option.UnderBridge = hasBanks && GetMap().ExistsBuilding(location_);
  return option;
}

void ChipComponent::AddFerrisWheel(Graphics& g, ChipData::DrawingOption& option) const {
  option.Angle = ToInt(-Require<RotationComponent>().Angle());
  const AttractionComponent* wheel = GetWorld().GetSystem<AttractionSystem>().TryFindByChipDataId(chipDataId_);
  if (!wheel) return;
  option.CustomDraw = [&g, wheel] { DrawGondolas(g, *wheel, nullptr, Sheets::kSamePack); };
  option.CustomDrawLight = [&g, wheel, this] { DrawGondolas(g, *wheel, &Sprite(), R::Res::VEHICLE_NIGHT); };
}

int ChipComponent::FloorLayerUnderGate() const {
  constexpr int kTrackAlongY = 1;
  const ChipData& chip = GetChipData();
  const int layer = Sprite().Layer();
  if (!chip.IsLowerLayer() || chip.IsZonePassage() || chip.type == ChipType::PandacarZone || chip.IsParade())
    return kNoLayer;
  if (chip.IsZone() && ZoneData::IsEntrance(layer)) return ZoneData::SEB_LAYER_FLOOR;
  if (chip.IsCourse() && CourseData::IsStartGate(layer)) return kTrackAlongY;
  return kNoLayer;
}

// The gate lies in front of the people in its cell, so its floor must be drawn apart, behind them.
void ChipComponent::DrawGateOverFloor(Graphics& g, const ChipData::DrawingOption& option) const {
  constexpr int kGateAloneFrame = 1;
  ChipData::DrawingOption bare = option;
  bare.StepsNum = 0;
  bare.UnderBridge = true;  // Leaves a track's banks out.
  const ChipData& chip = GetChipData();
  chip.Draw(g, Position(), ToInt(GetEntity().GetDepth()) / 2, 0, FloorLayerUnderGate(), bare, alternativeImgId_);
  chip.Draw(g, Position(), GetDepth(), kGateAloneFrame, Sprite().Layer(), option, alternativeImgId_);
}

// Each strip takes the depth of a cell along the building's two front edges, so that people pass on the right side.
void ChipComponent::DrawStrips(Graphics& g, ChipData::DrawingOption& option) const {
  const ChipData& chip = GetChipData();
  const SpriteComponent& sprite = Sprite();
  const R::Sprite& cut = R::Res::GetSprite(sprite.ResId(), sprite.SebId(), sprite.Frame(), sprite.Layer());

  option.OriginPos = Position();
  for (int i = 0; i < StripCount(); ++i) {
    option.SrcRect = Rect(cut.U + kStripWidth * i, 0, kStripWidth, cut.H);
    chip.Draw(g, Position() + PointF(kStripWidth * i, 0), StripDepth(i), sprite.Frame(), sprite.Layer(), option,
              alternativeImgId_);
  }
}

int ChipComponent::StripDepth(int strip) const {
  constexpr int kDepthPerRightStrip = 3;
  const int width = GetChipData().sizeWidth;
  const auto depthAt = [this](int dx, int dy) { return ToInt(GetEntity().GetDepth(location_ + Location(dx, dy))); };
  return strip < width ? depthAt(strip - width, 0) : depthAt(0, width - 2 - strip) + kDepthPerRightStrip * strip;
}

// --- What a point of the map shows

namespace {

// One picture that a chip's drawing puts on the map, as ChipData::DrawSeb puts it: a layer of a sheet's frame, the
// sheet's origin on the map, and the pack and picture that it shows.
struct StandingPicture {
  int resId;
  int sebId;
  int frame;
  int layer;
  int imgId;
  PointF origin;

  using CutRectangle = std::array<int, 4>;

  // The sheet that its cut comes from: none where the pack has no such sheet.
  const Ref<velmo::Seb>& Sheet() const { return R::PackageSheet(R::Res::GetSheetResourceId(resId), sebId); }

  // Its cut's rectangle from the origin (left, top, width, height), in that sheet: none where the frame shows nothing
  // of the layer.
  std::optional<CutRectangle> CutOf(const velmo::Seb& sheet) const {
    const velmo::Sprite cut =
        sheet.GetSpriteLocal(frame % std::max(sheet.GetMaxFrame(), 1), std::min(layer, sheet.GetLayersNum() - 1));
    if (cut.Kind() == velmo::Sprite::TEXID_NONE) return std::nullopt;
    return CutRectangle{cut.X(), cut.Y(), cut.W(), cut.H()};
  }

  // The rectangle of the map that a cut covers, placed at the origin.
  std::optional<RectangleF> AreaOf(const std::optional<CutRectangle>& cut) const {
    if (!cut) return std::nullopt;
    const auto [x, y, width, height] = *cut;
    const float left = origin.X + static_cast<float>(x), top = origin.Y + static_cast<float>(y);
    return RectangleF{left, top, left + static_cast<float>(width), top + static_cast<float>(height)};
  }

  // The rectangle of the map that its cut covers.
  std::optional<RectangleF> Area() const {
    const Ref<velmo::Seb>& sheet = Sheet();
    if (!sheet) return std::nullopt;
    return AreaOf(CutOf(*sheet));
  }

  // Its cut where it stands, with the opacity of the cut's pixels: none where the sheet, its cut or its picture is
  // missing, which shows nothing.
  std::optional<ChipComponent::PictureShape::Cut> Shape() const {
    const Ref<velmo::Seb>& sheet = R::PackageSheet(R::Res::GetSheetResourceId(resId), sebId);
    const Ref<ResourceManager>& pictures = R::PackageAt(resId);
    if (!sheet || !pictures) return std::nullopt;
    const velmo::Sprite cut =
        sheet->GetSpriteLocal(frame % std::max(sheet->GetMaxFrame(), 1), std::min(layer, sheet->GetLayersNum() - 1));
    if (cut.Kind() == velmo::Sprite::TEXID_NONE || cut.W() <= 0 || cut.H() <= 0) return std::nullopt;
    const int imageId = imgId == -1 ? cut.TexId() : imgId;
    if (imageId < 0 || imageId >= pictures->img.Length() || !pictures->img[imageId]) return std::nullopt;
    return ChipComponent::PictureShape::Cut{origin,  cut.X(), cut.Y(),
                                            cut.W(), cut.H(), OpacityOf(pictures->img[imageId], cut)};
  }

 private:
  // The pixels of a picture that a cut shows, as a cut, turned as the cut turns them.
  struct CutKey {
    const Image* image;
    int u, v, width, height;
    bool reverseU, reverseV;
    bool operator==(const CutKey&) const = default;
  };
  struct CutKeyHash {
    size_t operator()(const CutKey& key) const {
      size_t hash = std::hash<const void*>()(key.image);
      for (const int part : {key.u, key.v, key.width, key.height, key.reverseU ? 1 : 0, key.reverseV ? 2 : 0})
        hash = hash * 1'000'003 ^ std::hash<int>()(part);
      return hash;
    }
  };
  // A cut's opacity, kept while its picture lives: a picture let go and another made at its address is not taken for
  // it.
  struct KeptOpacity {
    WeakRef<Image> image;
    std::shared_ptr<const std::vector<bool>> opaque;
  };

  static std::shared_ptr<const std::vector<bool>> OpacityOf(const Ref<Image>& image, const velmo::Sprite& cut) {
    constexpr unsigned kClearBelow = 128;
    static std::mutex guard;
    static std::unordered_map<CutKey, KeptOpacity, CutKeyHash> kept;
    const CutKey key{image.Get(), cut.U(), cut.V(), cut.W(), cut.H(), cut.ReverseU() != 0, cut.ReverseV() != 0};
    const std::scoped_lock lock(guard);
    KeptOpacity& entry = kept[key];
    if (entry.opaque && entry.image.Get() == image.Get()) return entry.opaque;
    auto opaque = std::make_shared<std::vector<bool>>(static_cast<size_t>(key.width) * key.height);
    for (int y = 0; y < key.height; ++y) {
      for (int x = 0; x < key.width; ++x) {
        const int across = key.reverseU ? key.width - 1 - x : x;
        const int down = key.reverseV ? key.height - 1 - y : y;
        const auto argb = static_cast<unsigned>(image->GetARGBPixel(key.u + across, key.v + down));
        (*opaque)[static_cast<size_t>(y) * key.width + x] = argb >> 24 >= kClearBelow;
      }
    }
    entry = {WeakRef<Image>(image), std::move(opaque)};
    const std::shared_ptr<const std::vector<bool>> found = entry.opaque;
    // The cuts of pictures let go since (a game started again, a season's pictures changed) are let go in turn, each
    // time that the cuts kept have doubled.
    static size_t sweepAt = 256;
    if (kept.size() >= sweepAt) {
      std::erase_if(kept, [](const auto& cut) { return !cut.second.image.Get(); });
      sweepAt = std::max<size_t>(256, 2 * kept.size());
    }
    return found;
  }
};

// The frame of the roof that an entrance's drawing puts over its gate.
constexpr int kEntranceRoofFrame = 1;

}  // namespace

std::optional<RectangleF> ChipComponent::PictureArea() const {
  const SpriteComponent& sprite = Sprite();
  if (!GetEntity().Visible() || sprite.Alpha() <= 0) return std::nullopt;
  const ChipData& chip = GetChipData();
  const PointF origin(X(), Y() + MapChip::Step.Y - H());
  const StandingPicture own{sprite.ResId(), sprite.SebId(), sprite.Frame(), sprite.Layer(), -1, origin};
  std::optional<RectangleF> area;
  if (const Ref<velmo::Seb>& sheet = own.Sheet()) {
    if (keptCut_.sheet.Get() != sheet.Get() || keptCut_.frame != own.frame || keptCut_.layer != own.layer)
      keptCut_ = {sheet, own.frame, own.layer, own.CutOf(*sheet)};
    area = own.AreaOf(keptCut_.cut);
  }
  if (chip.type == ChipType::Entrance) {
    const ChipData& roof = Require(DataQuerySystem::GetChipDataByType(ChipType::EntranceRoof));
    if (const auto roofArea = StandingPicture{roof.res, roof.sebId, kEntranceRoofFrame, 0, -1, origin}.Area()) {
      area = area ? RectangleF{std::min(area->left, roofArea->left), std::min(area->top, roofArea->top),
                               std::max(area->right, roofArea->right), std::max(area->bottom, roofArea->bottom)}
                  : *roofArea;
    }
  }
  return area;
}

std::optional<RectangleF> ChipComponent::ShownPictureArea() const {
  const std::optional<RectangleF> area = PictureArea();
  if (!area) return std::nullopt;
  const PictureShape shape = ShapeOfPicture();
  std::optional<RectangleF> shown;
  for (float y = area->top; y < area->bottom; ++y) {
    for (float x = area->left; x < area->right; ++x) {
      if (!shape.IsOpaqueAt({x + 0.5f, y + 0.5f})) continue;
      shown = shown ? RectangleF{std::min(shown->left, x), std::min(shown->top, y), std::max(shown->right, x + 1),
                                 std::max(shown->bottom, y + 1)}
                    : RectangleF{x, y, x + 1, y + 1};
    }
  }
  return shown;
}

ChipComponent::PictureShape ChipComponent::ShapeOfPicture() const {
  PictureShape shape;
  const SpriteComponent& sprite = Sprite();
  if (!GetEntity().Visible() || sprite.Alpha() <= 0) return shape;
  const ChipData& chip = GetChipData();
  const PointF origin(X(), Y() + MapChip::Step.Y - H());
  const int ownImage = alternativeImgId_ == ChipData::kOwnImage ? chip.imgId : alternativeImgId_;
  const auto add = [&](const std::optional<PictureShape::Cut>& cut) {
    if (cut) shape.cuts_.push_back(*cut);
  };
  add(StandingPicture{sprite.ResId(), sprite.SebId(), sprite.Frame(), sprite.Layer(), ownImage, origin}.Shape());
  if (chip.type == ChipType::Entrance) {
    const ChipData& roof = Require(DataQuerySystem::GetChipDataByType(ChipType::EntranceRoof));
    const int roofImage = alternativeImgId_ == ChipData::kOwnImage ? roof.imgId : alternativeImgId_;
    add(StandingPicture{roof.res, roof.sebId, kEntranceRoofFrame, 0, roofImage, origin}.Shape());
  }
  return shape;
}

std::optional<int> ChipComponent::DepthOfPictureAt(const PointF& position) const {
  if (!ShapeOfPicture().IsOpaqueAt(position)) return std::nullopt;
  const SpriteComponent& sprite = Sprite();
  const ChipData& chip = GetChipData();
  if (chip.sizeWidth == 1 && chip.sizeHeight == 1) return GetDepth();
  const int strip = (ToInt(position.X - X()) -
                     R::Res::GetSprite(sprite.ResId(), sprite.SebId(), sprite.Frame(), sprite.Layer()).TransX) /
                    kStripWidth;
  return StripDepth(std::clamp(strip, 0, StripCount() - 1));
}

// --- Overlays

void ChipComponent::DrawOverlay(Graphics& g) const {
  const ChipType type = GetChipData().type;
  if (type == ChipType::Entrance) {
    if (S::Int(SAVEI_IS_FEVER_BY_PROMOTION) == AppData::YES) DrawFeverSearchLight(g);
  } else if (type == ChipType::Stage) {
    DrawStageCanopy(g);
  } else if (type == ChipType::StaffHouse || type == ChipType::PointBoardBase) {
    if (!HasComponent<PointComponent>() || !IsShown(GetEntity())) return;
    g.SetDepth(GetEntity().GetDepth() + kOverlayInFront);
    DrawPointBoard(g);
  }
}

// The curtain hangs while no show runs.
void ChipComponent::DrawStageCanopy(Graphics& g) const {
  constexpr int kStageLayer = 1;
  constexpr int kOffsetY = 16;
  if (S::Int(SAVEI_STAGE_SHOWING) != AppData::NO || Sprite().Layer() != kStageLayer) return;
  const ScopedTint tint(g, Grayscale, brightness_);
  g.SetDepth(GetEntity().GetDepth() + kOverlayInFront);
  Sheets::DrawSebImg(*R::Chip::Res(), g, ToInt(X()), ToInt(Y()) + kOffsetY, R::Chip::SEB_SHOW_CURTAIN, 0,
                     R::Chip::IMG_OBJ_1_1_SHOW_CURTAIN);
}

bool ChipComponent::HangsOutOfStockMark() const {
  const auto* stock = GetComponent<StockComponent>();
  return HasComponent<GoodsSlotComponent>() && !isUnderConstruction_ && stock && !stock->IsInStock() &&
         GetEntity().Visible();
}

bool ChipComponent::ShowsOutOfStockMark() const { return HangsOutOfStockMark() && IsShown(GetEntity()); }

PointF ChipComponent::OutOfStockMarkAt() const { return {X(), Y() + MapChip::Step.Y - H(), 0}; }

int ChipComponent::OutOfStockMarkFacing() const {
  return GetChipData().CanRotate() ? Sprite().Layer() : Direction::Right.Value();
}

// Each place of a line or of service is taken by a guest who is drawn at the depth of the cell it stands on, and who
// would otherwise hide the mark at the counter behind it.
float ChipComponent::OutOfStockMarkDepth() const {
  constexpr float kInFront = 1;
  float depth = static_cast<float>(GetDepth()) + kInFront;
  const auto* queue = GetComponent<QueueComponent>();
  if (!queue) return depth;
  const auto standsAt = [&](const PointF& place) {
    depth = std::max(depth, MapChip::CalcDepth(place) + kInFront);
  };
  for (int node = 0; node < queue->GetQueueNodeNum(); ++node) {
    for (int index = 0; index < queue->MaxQueuerNum(); ++index) standsAt(queue->GetQueuePosition(node, index));
  }
  for (int node = 0; node < queue->GetUsageNodeNum(); ++node) standsAt(queue->GetUsagePosition(node));
  return depth;
}

void ChipComponent::DrawOutOfStockMark(Graphics& g) const {
  if (!ShowsOutOfStockMark()) return;
  g.SetDepth(OutOfStockMarkDepth());
  const ScopedTint tint(g, Grayscale, brightness_);
  const PointF at = OutOfStockMarkAt();
  R::Building::OutOfStockMark()->Draw(g, at.X, at.Y, 0, OutOfStockMarkFacing());
}

std::optional<int> ChipComponent::PointBoardImage() const {
  // From Point1 on.
  constexpr int kBoardImages[] = {R::Building::IMG_DEGUCHI_POINT_KANBAN0, R::Building::IMG_DEGUCHI_POINT_KANBAN1,
                                  R::Building::IMG_DEGUCHI_POINT_KANBAN2, R::Building::IMG_DEGUCHI_POINT_KANBAN3};
  const auto* points = GetComponent<PointComponent>();
  const ChipType type = GetChipData().type;
  if (!points || points->Type() < PointType::Point1 || points->Type() > PointType::Point4) return std::nullopt;
  if (type != ChipType::StaffHouse && type != ChipType::PointBoardBase) return std::nullopt;
  return kBoardImages[Ordinal(points->Type()) - Ordinal(PointType::Point1)];
}

PointF ChipComponent::PointBoardAt() const {
  // How far below the chip's position the board hangs.
  constexpr float kBoardDropOnStaffHouse = 5;
  constexpr float kBoardDropOnBase = 12;
  const bool onHouse = GetChipData().type == ChipType::StaffHouse;
  const PointF board = Position() + PointF(0, onHouse ? kBoardDropOnStaffHouse : kBoardDropOnBase);
  return {static_cast<float>(ToInt(board.X)), static_cast<float>(ToInt(board.Y)), 0};
}

void ChipComponent::DrawPointBoard(Graphics& g) const {
  const std::optional<int> imgId = PointBoardImage();
  if (!imgId) return;
  const PointF board = PointBoardAt();
  const auto* points = GetComponent<PointComponent>();
  const bool isLit = (isLighting_ || ChipData::DebugAlwaysLightup) && !Grayscale && AppData::GetInstance().IsNight();
  const auto drawByDayAndNight = [&](auto draw) {
    {
      const ScopedTint tint(g, Grayscale, brightness_);
      draw(R::Building::kId);
    }
    if (isLit) draw(R::BuildingNight::kId);
  };

  drawByDayAndNight([&](int pack) {
    Sheets::DrawSebImg(*R::Building::Res(), g, ToInt(board.X), ToInt(board.Y), R::Building::SEB_OBJ_1_1_POINT_BOARD, 0,
                       *imgId, Sheets::kAllLayers, 100, Graphics::kTopLeft, pack);
  });
  const int capacity = GetWorld().GetSystem<PointSystem>().GetPointCapacity(GetEntity());
  if (capacity < 1) return;
  drawByDayAndNight(
      [&](int pack) { DrawGauge(g, R::PackageAt(pack)->GetImage(*imgId), board, points->Value(), capacity); });
}

namespace {

RectangleF Joined(const std::optional<RectangleF>& a, const RectangleF& b) {
  if (!a) return b;
  return {std::min(a->left, b.left), std::min(a->top, b.top), std::max(a->right, b.right),
          std::max(a->bottom, b.bottom)};
}

RectangleF Placed(const Rect& drawn, float left, float top) {
  return {left + static_cast<float>(drawn.X), top + static_cast<float>(drawn.Y), left + static_cast<float>(drawn.Right()),
          top + static_cast<float>(drawn.Bottom())};
}

}  // namespace

std::optional<RectangleF> ChipComponent::BadgeArea() const {
  std::optional<RectangleF> area;
  const ChipType type = GetChipData().type;
  if ((type == ChipType::StaffHouse || type == ChipType::PointBoardBase) && HasComponent<PointComponent>() &&
      IsShown(GetEntity()) && PointBoardImage()) {
    // Its sheet's frame is drawn from the board's point (DrawPointBoard).
    const PointF board = PointBoardAt();
    area = Placed(R::Building::Res()->seb[R::Building::SEB_OBJ_1_1_POINT_BOARD]->GetPixelRect(0), board.X, board.Y);
  }
  if (ShowsOutOfStockMark()) area = Joined(area, *OutOfStockMarkArea());
  return area;
}

std::optional<RectangleF> ChipComponent::OutOfStockMarkArea() const {
  if (!HangsOutOfStockMark()) return std::nullopt;
  const PointF at = OutOfStockMarkAt();
  return Placed(R::Building::OutOfStockMark()->GetPixelRect(0), at.X, at.Y);
}

void ChipComponent::DrawFeverSearchLight(Graphics& g) const {
  constexpr int kLength = 200;
  constexpr int kWidth = 40;
  constexpr int kRotationRadius = 100;
  constexpr int kDegreesPerStep = 2;
  constexpr float kRoofHeight = 39;
  constexpr auto& kRgb = Define::SEARCHLIGHT_COLOR_FEVER;

  PointF light = MapChip::ToIsometricViewCenter(location_) + Direction::IsometricOffset::Up * 5;
  light.H = kRoofHeight;
  SeasonEventSystem::DrawSearchlight(g, light, kLength, kWidth, kDegreesPerStep * Time::FrameCount(), kRotationRadius,
                                     Graphics::GetColorOfRGB(kRgb[0], kRgb[1], kRgb[2]), 255);
}

}  // namespace merrow
