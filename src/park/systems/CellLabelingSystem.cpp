/*
 * Chip events only mark cells and raise a flag, so any number of them before an update costs one
 * flood. OnUpdate then reads the marked cells' chips again, floods the whole map from cell (0, 0)
 * and compares the new labels with the old to fill a single event. That order matters: the flood
 * trusts isWalkable_ and never looks at a chip itself. OnCreate sizes all arrays from the map,
 * whose dimensions must be settled by then and stay as they are.
 */
#include "park/systems/CellLabelingSystem.h"

#include <vector>

#include "framework/base/Log.h"
#include "framework/graphics/Graphics.h"
#include "park/components/ChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/tables/ZoneData.h"
#include "park/util/DebugOption.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"

namespace merrow {
namespace {

// The sprite's layer decides, since the same zone row supplies both walls and floors. IsZone is
// tested first so that zone data is asked for only on zone chips.
bool IsZoneWall(const ChipData& chipData, int layer) {
  return chipData.IsZone() && !chipData.IsZonePassage() &&
         !Require(chipData.GetZoneData()).Check(ZoneData::FLAG_NO_WALL) && ZoneData::IsWall(layer);
}

}  // namespace

void CellLabelingSystem::OnCreate() {
  const int cellCount = GetMap().Width() * GetMap().Height();
  // Labels start as kCutOff, so the first flood announces just the cells it connects.
  cellLabels_.Resize(cellCount, kCutOff);
  isWalkable_.assign(cellCount, false);
  isStale_.assign(cellCount, false);
  staleCells_.clear();
  isAllStale_ = true;
  AddEvent<ChipBuiltEvent>([this](const ChipBuiltEvent& e) { MarkStale(e.Entity.Get(), e.CellIndex); });
  AddEvent<ChipChangedEvent>([this](const ChipChangedEvent& e) { MarkStale(e.Entity.Get(), e.CellIndex); });
  AddEvent<ChipDestroyEvent>([this](const ChipDestroyEvent& e) { MarkStale(e.Entity.Get(), e.CellIndex); });
}

void CellLabelingSystem::OnDestroy() {
  cellLabels_.Clear();
  isWalkable_.clear();
  isStale_.clear();
  staleCells_.clear();
}

int CellLabelingSystem::GetLabelAt(const Location& location) const {
  const Map& map = GetMap();
  // The bounds test must come before the conversion: by y * width + x, cell (10, 0) of a map 10
  // wide would become 10, the index of (0, 1).
  return map.Contains(location) ? GetLabelAt(map.LocationToIndex(location)) : kCutOff;
}

void CellLabelingSystem::OnUpdate(int /*frameCount*/) {
  // The flag falls before the work, so a chip changed by a handler of the event below raises it
  // again for the next update.
  if (!std::exchange(needToUpdate_, false)) return;

  RenewWalkability();

  // The new labels are in place before the event goes out, so a handler that calls GetLabelAt
  // reads the current state.
  const List<int> before = std::exchange(cellLabels_, FloodFromCorner());
  CellLabelChangedEvent changed;
  for (int index = 0; index < cellLabels_.Count(); ++index) {
    if (cellLabels_[index] != before[index]) changed.LabelChangedLocations.Add(GetMap().IndexToLocation(index));
  }
  // Sent after every flood, even with an empty list.
  SendEvent(changed);
  Log::Info(u"セルラベル更新");
}

// Looks at the ground chip first and at the building only if the ground is a bridgeable course.
// Such a course with nothing on it ends at the null building and is not walkable; with an overpass
// on it, it is. A cell without a ground chip is not walkable either.
bool CellLabelingSystem::IsWalkable(const Location& cell) const {
  const Map& map = GetMap();
  for (const Entity* chip : {map.GetMapChip(cell), map.GetBuilding(cell)}) {
    if (!chip) break;
    const ChipData& chipData = chip->Require<ChipComponent>().GetChipData();
    if (chipData.IsOverpass()) return true;
    if (chipData.IsUndeveloped() || IsZoneWall(chipData, chip->Require<SpriteComponent>().Layer())) return false;
    // A track that can be bridged leaves it to whatever stands on it.
    if (!chipData.IsCourse() || !chipData.CanPlaceOverpass()) return true;
  }
  return false;
}

// The chip's cells and the ring around them: a zone sets the walls and floors of a changed block's neighbours anew
// without events of their own.
void CellLabelingSystem::MarkStale(const Entity* chip, const Location& cell) {
  constexpr int kReshapedRing = 1;
  needToUpdate_ = true;
  if (isAllStale_) return;

  const Map& map = GetMap();
  const auto* component = chip ? chip->GetComponent<ChipComponent>() : nullptr;
  // Without a chip or its component, only the event's own cell counts. Adding that cell twice does
  // no harm, as isStale_ filters repeats: a one-cell chip away from the edge marks 9 cells, one in
  // the map's corner 4.
  List<Location> changed = component ? component->EnumerateLocations() : List<Location>();
  changed.Add(cell);
  for (const Location& center : changed) {
    for (int dy = -kReshapedRing; dy <= kReshapedRing; ++dy) {
      for (int dx = -kReshapedRing; dx <= kReshapedRing; ++dx) {
        const Location near(center.Xi + dx, center.Yi + dy);
        if (map.NotContains(near)) continue;
        const int index = map.LocationToIndex(near);
        if (std::exchange(isStale_[index], true)) continue;
        staleCells_.push_back(index);
      }
    }
  }
}

void CellLabelingSystem::RenewWalkability() {
  const Map& map = GetMap();
  if (std::exchange(isAllStale_, false)) {
    for (int index = 0; index < static_cast<int>(isWalkable_.size()); ++index) {
      isWalkable_[index] = IsWalkable(map.IndexToLocation(index));
    }
  } else {
    for (const int index : staleCells_) isWalkable_[index] = IsWalkable(map.IndexToLocation(index));
  }
  // In the all-stale case this list is empty, because MarkStale returns before filling it.
  for (const int index : staleCells_) isStale_[index] = false;
  staleCells_.clear();
}

// Breadth-first search in which `reached` is the queue and `next` its head; nothing is removed. If
// the corner cell is not walkable, the queue stays empty and the whole map is cut off.
List<int> CellLabelingSystem::FloodFromCorner() const {
  const Map& map = GetMap();
  const int width = map.Width();
  const int height = map.Height();
  List<int> labels;
  labels.Resize(width * height, kCutOff);
  // A cell is labelled when it is queued, so that each is queued once.
  std::vector<int> reached;
  reached.reserve(width * height);
  const auto reach = [&](int x, int y) {
    // Without the x test, stepping right from the end of a row would land on the start of the next
    // one.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const int index = y * width + x;
    if (labels[index] == kConnected || !isWalkable_[index]) return;
    labels[index] = kConnected;
    reached.push_back(index);
  };

  reach(0, 0);
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const int x = reached[next] % width;
    const int y = reached[next] / width;
    for (const Location& offset : Direction::Offset::FourWays) reach(x + offset.Xi, y + offset.Yi);
  }
  return labels;
}

void CellLabelingSystem::OnDynamicRender(Graphics& g) {
  constexpr int kColors[] = {Graphics::RED,    Graphics::LIME, Graphics::BLUE,
                             Graphics::YELLOW, Graphics::AQUA, Graphics::FUCHSIA};
  constexpr int kLabelSize = 12;
  if (DebugOption::ShowCellLabel.Disabled()) return;

  for (int index = 0; index < cellLabels_.Count(); ++index) {
    const PointF center = MapChip::ToIsometricViewCenter(GetMap().IndexToLocation(index));
    if (!GetCamera().Contains(center, kLabelSize, kLabelSize)) continue;
    const int label = cellLabels_[index];
    // Cut-off cells show red, connected ones lime.
    g.DrawString(Concat(label), center.X, center.Y, Graphics::kCentered, kColors[label % std::size(kColors)]);
  }
}

}  // namespace merrow
