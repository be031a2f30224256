#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

class ShowData;

// The stage's shows, which start at half past and end on the hour, and their audience.
class StageSystem : public SystemBase {
 public:
  // Whether there is a spot to perform on.
  bool StageExists() const { return stageExists_; }
  void SetStageExists(bool exists) { stageExists_ = exists; }
  // The performers' spots in the current world.
  static List<Location> EnumerateStageLocations();
  static int CountStages() { return EnumerateStageLocations().Count(); }
  // In the order of arrival. Some may be gone.
  const HashSet<Ref<Entity>>& CustomerEntitiesInStage() const { return customerEntitiesInStage_; }

  // Makes it this season's show, and has the stage's board collect its kind of points.
  static void ApplyShowSetting(const ShowData& showData);
  void StartShow();
  // A forced exit has no bow and no applause.
  void EndShow(bool forcedExit);
  void ExitCustomers(bool forcedExit);
  void ExitCast(bool forcedExit) const;
  static void ExitCast(const Entity& entity, bool forcedExit);

  void OnInit() override;
  void OnDynamicRender(Graphics& g) override;
  void OnDestroy() override { customerEntitiesInStage_.Clear(); }

 private:
  // The mascots, then the dancers.
  List<Ref<Entity>> Performers() const;
  void Recount() { stageExists_ = CountStages() > 0; }

  void DrawSearchlights(Graphics& g) const;
  // Answers whether it was called for.
  bool DrawNoStageBalloon(Graphics& g) const;
  void DrawNoPerformerSettingBalloon(Graphics& g, int offsetH) const;
  void DrawBalloonOnTicketMachine(Graphics& g, int balloonDataId, int offsetH) const;

  void OnConstructionStarted(const ConstructionStartedEvent& ev);
  void OnConstructionCompleted(const ConstructionCompletedEvent& ev);
  void OnEvery30Minutes(const Every30MinutesEvent& ev);
  void OnSeasonChanged(const SeasonChangedEvent& ev);
  void OnProjectileImpact(const ProjectileImpactEvent& ev);
  void OnZoneDestroy(const ZoneDestroyEvent& ev);

  HashSet<Ref<Entity>> customerEntitiesInStage_;
  bool stageExists_ = false;
};

}  // namespace merrow
