/*
 * Prepares the map's grid, plot and graph from the template and traces the train stops and
 * monorail routes. Init scans every template cell once, and NoteTraffic collects the stops, spawn
 * points and route starts that the later steps need. The rest works out how much of the site is
 * developed and saves the plot.
 */
#include "park/world/Map.h"

#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/ChipData.h"
#include "park/world/GraphFactory.h"
#include "park/world/ThinStraightRuns.h"
#include "park/world/WorldStorage.h"

namespace merrow {
namespace {

// The frames of railway chips that lie beside a track or at the station's door.
constexpr int kLeftPlatformFrame = 2;
constexpr int kRightPlatformFrame = 3;
constexpr int kStationEntranceFrame = 5;

// The area values that mark the ends of the monorail's routes.
constexpr int kMonorailTerminus = 80;
constexpr int kClockwiseStart = 82;
constexpr int kCounterClockwiseStart = 83;
constexpr int kClockwiseRoute = 0;
constexpr int kCounterClockwiseRoute = 1;
constexpr int kMonorailLevel = 1;

}  // namespace

Map::Map(World& world, const String& fileName) : Map(world, New<mapdata::Map>(fileName)) {}

Map::Map(World& world, Ref<mapdata::Map> dataMap) : world_(world), dataMap_(std::move(dataMap)) {}

void Map::Init() {
  const mapdata::Floor& floor = dataMap_->GetFloor();
  const Size size(floor.Width(), floor.Height());
  // The grid is sized first, because FindMonorailPath takes its limit from Width and Height.
  mapChips_ = Array2D<Ref<Entity>>(size);
  mapLot_ = MapLot(size);
  graph_ = GraphFactory::Create(size);

  for (const mapdata::MapChip* cell : floor.EnumerateMapChips()) {
    if (!cell) continue;
    // The count and the stop lists are added to, not reset, so Init expects a fresh map.
    if (cell->IsUndevelopedInLot()) ++dummyNum_;
    NoteTraffic(*cell);
  }
  // Both routes must wait for the full scan, which may find their start cells anywhere.
  FindMonorailPath(true);
  FindMonorailPath(false);
  // The two tracks are sorted in opposite directions: the first from high Yi to low, the second
  // from low to high.
  trainStopLocations_[0].SortBy([](const Location& stop) { return -stop.Yi; });
  trainStopLocations_[1].SortBy([](const Location& stop) { return stop.Yi; });
}

void Map::NoteTraffic(const mapdata::MapChip& cell) {
  const Location at = cell.GetLocation();
  if (Require(cell.GetModel(false)).type == ChipType::Railway) {
    const int frame = cell.GetFrame(false);
    if (frame == kRightPlatformFrame) trainStopLocations_[0].Add(at + Direction::Offset::Left);
    if (frame == kLeftPlatformFrame) trainStopLocations_[1].Add(at + Direction::Offset::Right);
    if (cell.IsHumanAppearLocation()) {
      if (frame == kStationEntranceFrame) stationEntranceSpawnerLocations_.Add(at);
      if (frame == kRightPlatformFrame) rightPlatformSpawnerLocations_.Add(at);
    }
  }

  const int monorailId = cell.GetAreaId().GetMonorailId();
  // The route begins one cell past its marker: a clockwise marker at (10, 20) starts it at (10,
  // 19).
  if (monorailId == kClockwiseStart) monorailPaths_[kClockwiseRoute] = {{at.Xi, at.Yi - 1, kMonorailLevel}};
  if (monorailId == kCounterClockwiseStart)
    monorailPaths_[kCounterClockwiseRoute] = {{at.Xi, at.Yi + 1, kMonorailLevel}};
}

// Follows the line straight on, and turns wherever it stops.
void Map::FindMonorailPath(bool isClockwise) {
  List<Location>& route = monorailPaths_[isClockwise ? kClockwiseRoute : kCounterClockwiseRoute];
  if (route.IsEmpty()) return;

  Direction heading = isClockwise ? Direction::Up : Direction::Down;
  // Turns use up attempts as well as steps, so a line that never meets the terminus still ends; a
  // 20 by 30 map allows 1800.
  for (int attempts = 3 * Width() * Height(); attempts > 0; --attempts) {
    const Location next = route.Last() + Direction::Offset::Of(heading);
    const mapdata::MapChip* cell = dataMap_->GetFloor().GetMapChip(next);
    if (!cell || !cell->GetAreaId().IsMonorail()) {
      heading = isClockwise ? heading.TurnRight() : heading.TurnLeft();
      continue;
    }
    // Added before the terminus test, so that the terminus is part of the route.
    route.Add(next);
    if (cell->GetAreaId().GetMonorailId() == kMonorailTerminus) break;
  }
  route = SmoothPath(route);
}

List<Location> Map::SmoothPath(const List<Location>& path) {
  return ThinStraightRuns(path, [](const Location& cell) -> Point { return cell; });
}

int Map::GetDevelopmentRateInSite() const {
  // Avoids dividing by zero; a map with no undeveloped cells therefore stays at 0 percent.
  if (dummyNum_ == 0) return 0;
  // Multiplies before dividing to keep the percentage: 30 of 120 cells gives 3000 / 120 = 25.
  const int developed = Divide(S::Int(SAVEI_DEVELOPED_CELLS_NUM) * kWholeSiteDeveloped, dummyNum_);
  return std::clamp(developed, 0, kWholeSiteDeveloped);
}

void Map::NoteSiteCompletion() const {
  if (GetDevelopmentRateInSite() >= kWholeSiteDeveloped) {
    // The flag is only ever set here, so a later fall in the rate does not clear it.
    AppData::GetInstance().SetSaveFlag(GameFlag::ConstructionCompleted, true);
  }
}

void Map::Serialize(OutputStream& stream) const { StreamUtil::WriteObject(stream, mapLot_); }

void Map::Deserialize(InputStream& stream) {
  // A boolean precedes the plot in the stream and must be read before the plot's own data.
  storage::CheckSaved(StreamUtil::ReadBoolean(stream), "plot");
  mapLot_.Deserialize(stream);
}

}  // namespace merrow
