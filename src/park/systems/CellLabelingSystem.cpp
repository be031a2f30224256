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

bool IsZoneWall(const ChipData& chipData, int layer) {
  return chipData.IsZone() && !chipData.IsZonePassage() &&
         !Require(chipData.GetZoneData()).Check(ZoneData::FLAG_NO_WALL) && ZoneData::IsWall(layer);
}

}  // namespace

void CellLabelingSystem::OnCreate() {
  cellLabels_.Resize(GetMap().Width() * GetMap().Height(), kCutOff);
  const auto invalidate = [this](const auto&) { needToUpdate_ = true; };
  AddEvent<ChipBuiltEvent>(invalidate);
  AddEvent<ChipChangedEvent>(invalidate);
  AddEvent<ChipDestroyEvent>(invalidate);
}

int CellLabelingSystem::GetLabelAt(const Location& location) const {
  const Map& map = GetMap();
  return map.Contains(location) ? GetLabelAt(map.LocationToIndex(location)) : kCutOff;
}

void CellLabelingSystem::OnUpdate(int /*frameCount*/) {
  if (!std::exchange(needToUpdate_, false)) return;

  const List<int> before = std::exchange(cellLabels_, FloodFromCorner());
  CellLabelChangedEvent changed;
  for (int index = 0; index < cellLabels_.Count(); ++index) {
    if (cellLabels_[index] != before[index]) changed.LabelChangedLocations.Add(GetMap().IndexToLocation(index));
  }
  SendEvent(changed);
  Log::Info(u"セルラベル更新");
}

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

List<int> CellLabelingSystem::FloodFromCorner() const {
  const Map& map = GetMap();
  const int cellCount = map.Width() * map.Height();
  List<int> labels;
  labels.Resize(cellCount, kCutOff);
  // A cell's neighbours all ask about it, but the map stands still during the flood, so it is looked at once.
  std::vector<bool> examined(cellCount, false);
  List<Location> reached;
  const auto reach = [&](const Location& cell) {
    if (map.NotContains(cell)) return;
    const int index = map.LocationToIndex(cell);
    if (examined[index]) return;
    examined[index] = true;
    if (!IsWalkable(cell)) return;
    labels[index] = kConnected;
    reached.Add(cell);
  };

  reach({0, 0});
  // The list grows as it is walked.
  for (const Location cell : reached) {
    for (const Location& offset : Direction::Offset::FourWays) reach(cell + offset);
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
    g.DrawString(Concat(label), center.X, center.Y, Graphics::kCentered, kColors[label % std::size(kColors)]);
  }
}

}  // namespace merrow
