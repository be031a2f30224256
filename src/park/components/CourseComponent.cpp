/*
 * Keeps the cells of a course as a ring, chooses the sprite layer of each piece from the cells
 * before and after it, and derives from those layers the points of a smoothed path. The same index
 * means the same cell in the list with heights and in the flat one, so both are rebuilt together.
 * Sprite layers have to be settled before the path is computed, because corners and slopes are
 * recognised by layer. Construction events for the course's own chip row refresh its lights, and
 * saving stores the lists as they are.
 */
#include "park/components/CourseComponent.h"

#include "framework/graphics/Graphics.h"
#include "park/components/ChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/tables/CourseData.h"
#include "park/tables/Data.h"
#include "park/util/DebugOption.h"
#include "park/util/StreamUtil2.h"
#include "park/world/DebugCell.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// The sprite layers of the pieces. Left and Right are -x and +x, Up and Down -y and +y.
enum Piece {
  // These values are passed to SetLayer as they stand, so their order must match the sheet's
  // layers, from 0 here to 9 for kRisingDown.
  kAlongX,
  kAlongY,
  kLeftUp,
  kRightUp,
  kLeftDown,
  kRightDown,
  kRisingLeft,
  kRisingRight,
  kRisingUp,
  kRisingDown
};

// Lies outside the Piece values, so it can't be mistaken for a layer to draw.
constexpr int kNoPiece = -1;

// The slope that climbs from a cell to a higher neighbour, or kNoPiece.
int SlopeTowards(const Location& cell, const Location& neighbour) {
  // Only a strictly higher neighbour makes a slope; the lower cell of the two carries it.
  if (neighbour.Hi <= cell.Hi) return kNoPiece;
  if (neighbour.Yi == cell.Yi && neighbour.Xi != cell.Xi) return neighbour.Xi < cell.Xi ? kRisingLeft : kRisingRight;
  if (neighbour.Xi == cell.Xi && neighbour.Yi != cell.Yi) return neighbour.Yi < cell.Yi ? kRisingUp : kRisingDown;
  return kNoPiece;
}

// Strict on both sides: 3, 4, 5 and 5, 4, 3 pass, but 3, 4, 3 does not, because the path would
// turn back on itself.
bool IsBetween(int a, int middle, int b) { return (a < middle && middle < b) || (a > middle && middle > b); }

// Where a vehicle that comes from `prev` enters and leaves a slope.
std::pair<PointF, PointF> SlopeEnds(const Location& cell, const Location& prev, int layer) {
  const bool isAlongX = layer == kRisingLeft || layer == kRisingRight;
  const PointF center = MapChip::ToIsometricViewCenter(cell);
  // Half a step along x and half a step along y differ on screen only in the sign of X, so one
  // offset serves both axes. Adding it gives the edge on the + side, subtracting it the edge on
  // the - side.
  const PointF half(isAlongX ? MapChip::HalfStep.X : -MapChip::HalfStep.X, MapChip::HalfStep.Y);
  PointF plusEdge = center + half;
  PointF minusEdge = center - half;
  (layer == kRisingRight || layer == kRisingDown ? plusEdge : minusEdge).H += MapChip::Step.H;

  // Only the order of the two ends depends on the direction of travel; the raised edge depends on
  // the layer. On a kRisingRight piece reached from x - 1, the entry is the low minus edge and the
  // exit is the plus edge, higher by Step.H.
  const bool comesFromPlus = isAlongX ? prev.Xi >= cell.Xi : prev.Yi >= cell.Yi;
  return comesFromPlus ? std::pair(plusEdge, minusEdge) : std::pair(minusEdge, plusEdge);
}

void DrawLines(Graphics& g, const List<PointF>& points, float width, int color) {
  // Starts at the second point, so an empty list or a single point draws nothing. The last point
  // is not joined to the first.
  for (int i = 1; i < points.Count(); ++i) {
    const PointF& from = points[i - 1];
    g.DrawLine(from.X, from.Y - from.H, points[i].X, points[i].Y - points[i].H, width, color);
  }
}

void DrawNumberedDots(Graphics& g, const List<PointF>& points, int fontSize, int dotColor) {
  for (int i = 0; i < points.Count(); ++i) {
    g.DrawString(u"●", points[i].X, points[i].Y - points[i].H, Graphics::kCentered, dotColor);
    DebugCell::Label(g, Concat(i), points[i], fontSize, Graphics::BLACK);
  }
}

}  // namespace

CourseComponent::CourseComponent(Map& map, const ChipData& chipData, const List<Location>& locations)
    : map_(&map), chipDataId_(chipData.id) {
  // Needs map_ and chipDataId_ already set, because it looks up the pieces on the map.
  ChangeLocations(locations);
}

ChipData& CourseComponent::GetChipData() const { return Data::Chip[chipDataId_]; }

CourseData* CourseComponent::GetCourseData() const { return GetChipData().GetCourseData(); }

void CourseComponent::OnAdded() {
  AddEvent(&CourseComponent::OnConstructionStarted);
  AddEvent(&CourseComponent::OnConstructionCompleted);
  AddEvent(&CourseComponent::OnHourChanged);
}

// --- Cells

int CourseComponent::IndexOfLocation(const Location& location) const {
  // Height is dropped on both sides, so a cell is found whatever its Hi.
  return groundLocations_.IndexOf(Location(location.Xi, location.Yi));
}

void CourseComponent::ChangeLocations(List<Location> newLocations) {
  locations_ = std::move(newLocations);
  groundLocations_.Clear();
  // Flat copies, in the same order as locations_, for lookups and turns where height must not
  // matter.
  for (const Location& cell : locations_) groundLocations_.Add({cell.Xi, cell.Yi});
  // Must come before the path is computed, which reads the layers set here.
  AdjustCourseSebLayers();
  UpdateSmoothedPositions();
}

void CourseComponent::Dispose() {
  locations_.Clear();
  groundLocations_.Clear();
}

Entity* CourseComponent::BuildingAt(int locationIndex) const {
  // The index is not wrapped, so it must lie within the list. The result may be null, which
  // AdjustSlopes checks.
  return map_->GetBuilding(chipDataId_, locations_[locationIndex]);
}

// --- Pieces

void CourseComponent::AdjustCourseSebLayers() {
  // Four cells in a 2 by 2 square are the shortest closed loop on a grid. A shorter list keeps the
  // layers it has.
  constexpr int kSmallestRing = 4;
  if (Length() < kSmallestRing) return;
  for (int i = 0; i < Length(); ++i) AdjustCourseSebLayer(i);
}

void CourseComponent::AdjustCourseSebLayer(int locationIndex) {
  const Location& cell = groundLocations_[locationIndex];
  const int layer = map_->GetSebLayer(chipDataId_, cell);
  const ChipData& chipData = GetChipData();
  // Cells without a piece, gates and courses on the middle layer keep what they show.
  if (layer == kNoPiece || CourseData::IsGate(layer) || chipData.layer == ChipLayer::Middle) return;

  // Wrap joins the two ends of the list: in a ring of 8, cell 0 has cells 7 and 1 as its
  // neighbours.
  const int piece = GetCourseSebLayer(cell, groundLocations_[Wrap(locationIndex - 1)],
                                      groundLocations_[Wrap(locationIndex + 1)], layer);
  Require(map_->GetChipByLayer(chipData.layer, cell)).Require<SpriteComponent>().SetLayer(piece);
}

// Swapping prev and next gives the same piece, so the direction of the ring does not matter. With
// current (5,5), prev (4,5) and next (5,4), neither straight test holds and joins(-1, -1) does,
// which gives kLeftUp.
int CourseComponent::GetCourseSebLayer(const Location& current, const Location& prev, const Location& next,
                                       int currentSebLayer) {
  if (prev.Yi == current.Yi && next.Yi == current.Yi) return kAlongX;
  if (prev.Xi == current.Xi && next.Xi == current.Xi) return kAlongY;

  // Whether one neighbour lies on that side along x, and the other on that side along y.
  const auto joins = [&](int signX, int signY) {
    const auto turns = [&](const Location& a, const Location& b) {
      // Multiplying by the sign turns "on that side" into a plain test for above 0; a neighbour
      // level with the cell gives 0 and fails.
      return (a.Xi - current.Xi) * signX > 0 && (b.Yi - current.Yi) * signY > 0;
    };
    return turns(prev, next) || turns(next, prev);
  };
  if (joins(-1, -1)) return kLeftUp;
  if (joins(1, -1)) return kRightUp;
  if (joins(-1, 1)) return kLeftDown;
  if (joins(1, 1)) return kRightDown;
  // Neighbours that form neither a line nor a corner leave the piece as it was.
  return currentSebLayer;
}

void CourseComponent::AdjustSlopes() {
  for (int i = 0; i < Length(); ++i) {
    const Entity* building = BuildingAt(i);
    if (!building) continue;
    auto& sprite = building->Require<SpriteComponent>();
    // Corners and gates have no sloping form here, so they keep their layer whatever the heights
    // around them.
    if (CourseData::IsCorner(sprite.Layer()) || CourseData::IsGate(sprite.Layer())) continue;
    sprite.SetLayer(GetSlopeSebLayer(locations_[i], locations_[Wrap(i - 1)], locations_[Wrap(i + 1)], sprite.Layer()));
  }
}

int CourseComponent::GetSlopeSebLayer(const Location& current, const Location& prev, const Location& next,
                                      int sebLayer) {
  // The next cell is asked first, so in a dip with both neighbours higher the slope climbs towards
  // next. From Hi 0 at x = 5 to Hi 1 at x = 6 in the same row, the result is kRisingRight.
  for (const Location& neighbour : {next, prev}) {
    if (const int slope = SlopeTowards(current, neighbour); slope != kNoPiece) return slope;
  }
  // A peak, with both neighbours lower, keeps its piece.
  if (std::max(prev.Hi, next.Hi) != current.Hi) return sebLayer;
  // Reached when a neighbour is level with the cell, so a piece that was a slope becomes straight
  // again once the ground around it is evened out.
  if (prev.Yi == current.Yi && next.Yi == current.Yi && IsBetween(prev.Xi, current.Xi, next.Xi)) return kAlongX;
  if (prev.Xi == current.Xi && next.Xi == current.Xi && IsBetween(prev.Yi, current.Yi, next.Yi)) return kAlongY;
  return sebLayer;
}

// --- Path and lights

void CourseComponent::UpdateSmoothedPositions() {
  smoothedPositions_.Clear();
  List<int> layers;
  for (const Location& cell : locations_) {
    const Entity* piece = map_->GetChip(chipDataId_, cell);
    // Points are added only after every layer is known, so one missing piece leaves the path empty
    // instead of half built.
    if (!piece) return;
    layers.Add(piece->Require<SpriteComponent>().Layer());
  }

  for (int i = 0; i < Length(); ++i) {
    const int layer = layers[i];
    if (CourseData::IsSlope(layer)) {
      // A run of equal slopes is one straight line.
      const auto [entry, exit] = SlopeEnds(locations_[i], locations_[Wrap(i - 1)], layer);
      // With equal slopes at cells 2 and 3, cell 2 adds its entry and cell 3 its exit, so the run
      // gives two points. A lone slope adds both.
      if (layers[Wrap(i - 1)] != layer) smoothedPositions_.Add(entry);
      if (layers[Wrap(i + 1)] != layer) smoothedPositions_.Add(exit);
    } else if (CourseData::IsCorner(layer) || i == 0 || i == Length() - 1) {
      // Straight pieces in between add no point, since they lie on the line between their
      // neighbours' points. The first and last cells add theirs even when straight, which fixes
      // both ends of the path.
      smoothedPositions_.Add(MapChip::ToIsometricViewCenter(locations_[i]));
    }
  }
}

void CourseComponent::UpdateBrightnessAndLighting() {
  const ChipData& chipData = GetChipData();
  const Brightness brightness = chipData.GetBrightness();
  const bool isLighting = chipData.IsLighting();
  for (const Location& cell : locations_) {
    if (const Entity* piece = map_->GetChip(chipData, cell))
      piece->Require<ChipComponent>().SetLight(brightness, isLighting);
  }
  // A parade course also passes its light on to the gates and grandstands found on the map, which
  // are looked up by type and not through locations_.
  if (!chipData.IsParade()) return;
  for (const Ref<Entity>& chip :
       map_->EnumerateChipEntitiesByTypes({ChipType::ParadeCourseGate, ChipType::ParadeGrandstand})) {
    chip->Require<ChipComponent>().SetLight(brightness, isLighting);
  }
}

void CourseComponent::OnConstructionStarted(const ConstructionStartedEvent& ev) {
  // The event may concern another kind of chip, so only a matching row id refreshes the lights.
  if (ev.ChipDataId == chipDataId_) UpdateBrightnessAndLighting();
}

void CourseComponent::OnConstructionCompleted(const ConstructionCompletedEvent& ev) {
  if (ev.ChipDataId == chipDataId_) UpdateBrightnessAndLighting();
}

void CourseComponent::OnRenderDebug(Graphics& g) const {
  if (DebugOption::ShowCourseInfo.Disabled()) return;
  List<PointF> centers;
  for (const Location& cell : locations_) centers.Add(MapChip::ToIsometricViewCenter(cell));
  // The wider line goes first, so that the thin smoothed path stays visible where the two overlap.
  DrawLines(g, centers, 2, Graphics::LIME);
  DrawLines(g, smoothedPositions_, 1, Graphics::BLUE);
  DrawNumberedDots(g, smoothedPositions_, 10, Graphics::GetColorOfRGB(0, 0, 0, 128));
  DrawNumberedDots(g, centers, 8, Graphics::GetColorOfRGB(255, 255, 255, 128));
}

void CourseComponent::Serialize(OutputStream& stream) const {
  // Deserialize reads these fields back in exactly this order, so a change here needs the same
  // change there.
  StreamUtil::WriteInt(stream, chipDataId_);
  StreamUtil2::WriteList(stream, locations_);
  StreamUtil2::WriteList(stream, groundLocations_);
  StreamUtil2::WriteList(stream, smoothedPositions_);
}

void CourseComponent::Deserialize(InputStream& stream) {
  chipDataId_ = StreamUtil2::ReadRowId(stream, Data::Chip);
  locations_ = StreamUtil2::ReadList<Location>(stream);
  groundLocations_ = StreamUtil2::ReadList<Location>(stream);
  smoothedPositions_ = StreamUtil2::ReadList<PointF>(stream);
  // The map is not in the stream but taken from the current world, which must already have one at
  // this point. The path comes from the stream too, so no piece has to be looked up while loading.
  map_ = &World::Current().GetMap();
}

}  // namespace merrow
