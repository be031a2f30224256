#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

class AttractionData;
class ChipData;
class FacilityData;
class SeasonEventData;

// The day's festival: its venues dressed for the season, its dancers, its gifts and its searchlights.
class SeasonEventSystem : public SystemBase {
 public:
  bool IsBeingHeld() const { return currentEvent_ != nullptr; }
  // Pays the fee. False when the park cannot, or holds an event already.
  bool HoldEvent(SeasonEventData& seasonEventData);
  // Shows the result and undresses the park.
  void EndAllEvents();

  // One beam, whose far end circles `length` above the lamp (below, if negative). The angle is in degrees.
  static void DrawSearchlight(Graphics& g, const PointF& lightPos, int length, int width, int rotationAngle,
                              int rotationRadius, int color, int alpha);
  // That of the current season.
  static int SearchlightColor();

  void OnCreate() override;
  void OnLoad() override;
  void OnUpdate(int frameCount) override { ScatterFromFacilities(); }
  void OnDynamicRender(Graphics& g) override { DrawSearchlights(g); }

 private:
  // The chips of an attraction that have seasonal pictures.
  static List<int> ChangeImageChipDataIds();
  List<FacilityData*> Venues() const;
  // Null when it has none, it is not built, or it has closed.
  AttractionComponent* FindOpenAttraction(const FacilityData& venue) const;
  // Outside any zone.
  bool IsFreeStand(const Entity& stand) const;

  void HoldEventAtFacilities() const;
  void HoldEventAtFacility(const FacilityData& venue) const;
  void ChangeAttractionImagesToSeasonal(const AttractionData& attractionData) const;
  void CreateDancerAtZone(const ChipData& zoneChipData) const;
  // None where this event has no dancer.
  std::optional<PointF> DancerOffset(const ChipData& zoneChipData, const Location& cell, bool isEntrance) const;
  void ChangeEntranceImagesToSeasonal() const;
  void ChangeEntranceImagesToNormal() const;
  void ChangeSeasonObjStandImageToSeasonal(Entity& stand) const;
  void ChangeSeasonObjStandImageToNormal(Entity& stand) const;
  List<Ref<Entity>> Dancers() const;
  void DismissDancerAt(const Location& cell) const;

  void ScatterFromFacilities() const;
  void DrawSearchlights(Graphics& g) const;

  void OnConstructionCompleted(const ConstructionCompletedEvent& ev);
  void OnHourChanged(const HourChangedEvent& ev);
  void OnChipChanged(const ChipChangedEvent& ev);
  void OnChipDestroy(const ChipDestroyEvent& ev);

  SeasonEventData* currentEvent_ = nullptr;
};

}  // namespace merrow
