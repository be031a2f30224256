#pragma once

#include "park/world/AreaId.h"
#include "park/world/ConstructionBase.h"
#include "park/world/InfraConstruction.h"
#include "park/world/SystemBase.h"

namespace merrow {

// Owns the park's construction works: starts, restarts, counts down, cancels, draws and saves them.
class ConstructionSystem : public SystemBase {
 public:
  using Chips = ConstructionBase::Chips;

  // --- Starting. Null chips are skipped.

  // A further piece of an attraction, course or zone restarts its running work; a command always has its own.
  void StartConstruction(const Chips& chips, const ChipData& chipData, bool isCommand, bool isReplace);
  void StartConstruction(Entity* chip, const ChipData& chipData, bool isCommand, bool isReplace);
  // Over the new chips and all that already stand.
  void StartExtensionConstruction(const Chips& chips, const ChipData& chipData, bool isReplace);
  // After part of one under construction was removed.
  void RestartCourseConstruction(const ChipData& chipData, bool isReplace);
  void RestartZoneConstruction(const ChipData& chipData, bool isReplace);
  // False when the area is open, is being developed or is not on the map.
  bool StartInfraConstruction(const AreaData& areaData);

  // --- Finding. A work that has ended stays listed until the next step. Each answers null or empty for none.

  const List<Ref<ConstructionBase>>& Constructions() const { return constructions_; }
  ConstructionBase* FindConstruction(int chipDataId) const;
  List<Ref<ConstructionBase>> FindConstructions(int chipDataId) const;
  InfraConstruction* FindInfraConstruction(const AreaId& areaId) const;
  // Whether any piece of that row is.
  bool IsUnderConstruction(int chipDataId) const;
  bool IsUnderConstruction(const Entity& entity) const;
  // Whether a works' board, as drawn in this frame, meets that area of the map.
  bool IsSignOver(const RectangleF& area) const;

  // Spends a skip timer on a running work of that row, for choice the one over the cell. Without one, none is spent.
  void CompleteByUseSkipTimer(int chipDataId, const Location& location = Location::Null);

  void OnCreate() override;
  void OnUpdate(int frameCount) override;
  void OnDynamicRender(Graphics& g) override;
  void OnStaticRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  List<Ref<ConstructionBase>> FindRunning(int chipDataId) const;
  Chips EnumerateExtensionExtraChips(const ChipData& chipData) const;
  void CancelAll(int chipDataId);
  void OnHeightChanged(const HeightChangedEvent& ev);
  void OnStateChanged(const GameStateChangedEvent& ev);
  void OnAttractionDestroy(const AttractionDestroyEvent& ev) { CancelAll(ev.ChipDataId); }
  void OnZoneDestroy(const ZoneDestroyEvent& ev) { CancelAll(ev.ChipDataId); }

  List<Ref<ConstructionBase>> constructions_;
};

}  // namespace merrow
