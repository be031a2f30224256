#pragma once

#include "park/util/MultiDictionary.h"
#include "park/world/Area.h"
#include "park/world/AreaId.h"
#include "park/world/SystemBase.h"

namespace merrow {

// Knows which area each cell belongs to, opens developed areas, and runs the areas' fevers.
class AreaSystem : public SystemBase {
 public:
  // --- Development areas. A pointer is null when there is none.
  Area* TryFindInfraArea(InfraAreaId areaId) const { return infraAreaIdToArea_.GetOrDefault(areaId).Get(); }
  Area* TryFindInfraAreaByLocation(const Location& cell) const;
  AreaData* FindAreaData(const Location& cell) const;
  AreaData* TryFindAreaData(const Location& cell) const { return FindAreaData(cell); }
  std::optional<Location> TryFindInfraAreaCenterLocation(InfraAreaId areaId) const;
  std::optional<Location> TryGetAreaCenterLocationByCenterId(const AreaId& areaId) const {
    return TryFindInfraAreaCenterLocation(areaId.GetInfraAreaId());
  }
  Location FindInfraAreaCenterLocation(InfraAreaId areaId) const {
    return TryFindInfraAreaCenterLocation(areaId).value_or(Location::Null);
  }
  bool IsInfraAreaOpened(InfraAreaId areaId) const;
  // Clears its land, without telling the player. False when it is open already or has no cells.
  bool OpenInfraArea(InfraAreaId areaId);

  // Row by row.
  const List<Location>& EnumerateSurroundingAreaLocations(const AreaId& areaId) const {
    return areaIdToSurroundingAreaLocations_.GetOrEmpty(areaId);
  }

  // --- Fevers, in every open area. A promotional one replaces those that are running.
  static bool CanStartFeverAllAreas(int hours, bool isPromotional);
  static bool StartFeverAllAreas(int hours, bool isPromotional);
  static bool CanStartPromotionalFever();
  // The caller takes the ticket when this succeeds.
  static bool StartPromotionalFever();

  void OnCreate() override;
  void OnNewGame() override { InitAreas(); }
  void OnLoad() override { InitAreas(); }
  void OnUpdate(int frameCount) override;
  void OnDynamicRender(Graphics& g) override { DrawFeverSigns(g); }

 private:
  void InitAreas();
  void AddArea(const AreaId& areaId, const Location& cell);
  void DrawFeverSigns(Graphics& g) const;
  void OnHourChanged(const HourChangedEvent& ev);
  void OnFeverDidEnd(const FeverDidEndEvent& ev);

  Dictionary<InfraAreaId, Ref<Area>> infraAreaIdToArea_;
  Dictionary<InfraAreaId, Location> infraAreaIdToCenterLocation_;
  List<Area*> areaCaches_;  // By cell index.
  MultiDictionary<AreaId, Location> areaIdToSurroundingAreaLocations_;
};

}  // namespace merrow
