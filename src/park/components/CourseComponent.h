#pragma once

#include "framework/data/Location.h"
#include "park/world/Component.h"

namespace merrow {

class ChipData;
class CourseData;

// A track or the parade's route: a ring of cells, each with a piece whose sprite layer says what kind it is. It chooses
// the pieces, keeps the track whole through changes of height, and holds the path that vehicles follow.
class CourseComponent : public Component {
 public:
  // A cell of the course with its new height.
  struct HeightChange {
    int index;
    Location location;

    bool operator==(const HeightChange&) const = default;
  };

  CourseComponent() = default;
  CourseComponent(Map& map, const ChipData& chipData, const List<Location>& locations);

  int ChipDataId() const { return chipDataId_; }
  ChipData& GetChipData() const;
  CourseData* GetCourseData() const;

  // --- Cells, in travel order

  const List<Location>& Locations() const { return locations_; }
  // The same at height 0.
  const List<Location>& GroundLocations() const { return groundLocations_; }
  int Length() const { return locations_.Count(); }
  Location StartLocation() const { return locations_.First(); }
  Location EndLocation() const { return locations_.Last(); }
  // Too short to lose a cell or change its height.
  bool IsMinLength() const { return Length() <= kMinLength; }
  // Heights are ignored. -1 when the cell is not on the course.
  int IndexOfLocation(const Location& location) const;
  // Chooses straights and corners, and renews the path. Slopes are left to AdjustSlopes.
  void ChangeLocations(List<Location> newLocations);
  void Dispose();

  // --- Pieces

  void AdjustCourseSebLayers();
  void AdjustCourseSebLayer(int locationIndex);
  void AdjustSlopes();
  static int GetCourseSebLayer(const Location& current, const Location& prev, const Location& next,
                               int currentSebLayer);
  static int GetSlopeSebLayer(const Location& current, const Location& prev, const Location& next, int sebLayer);

  // --- Heights. Each changed piece puts the course under construction.

  int MaxHeight() const;
  bool IsChangedFromDefaultHeight() const;
  // The player's raise and lower buttons.
  void ChangeCourseHeight(const Location& location, bool raising);
  // What that would change. A cell may come more than once, and then the last counts.
  List<HeightChange> EnumerateHeightChangeLocations(const Location& location, bool raising) const;
  void ChangeHeight(Entity& building, int locationIndex, int stepsNum);
  void ChangeAllHeights(bool raising);
  void Raise(Entity& building, int locationIndex);
  void Lower(Entity& building, int locationIndex);
  // Puts every piece at height 1, and leaves the slopes and the path as they are.
  void ResetCourseHeight();

  // --- Path and lights

  // The points between which vehicles move in straight lines. Empty while a piece is missing.
  const List<PointF>& SmoothedPositions() const { return smoothedPositions_; }
  void UpdateSmoothedPositions();
  void UpdateBrightnessAndLighting();

  void OnAdded() override;
  void OnDynamicRender(Graphics& g) override { OnRenderDebug(g); }
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  class HeightPlanner;

  static constexpr int kMinLength = 10;

  // Any index, taken round the ring.
  int Wrap(int index) const { return (Remainder(index, Length()) + Length()) % Length(); }
  Entity* BuildingAt(int locationIndex) const;
  void OnRenderDebug(Graphics& g) const;
  void OnConstructionStarted(const ConstructionStartedEvent& ev);
  void OnConstructionCompleted(const ConstructionCompletedEvent& ev);
  void OnHourChanged(const HourChangedEvent&) { UpdateBrightnessAndLighting(); }

  WeakRef<Map> map_;
  int chipDataId_ = 0;
  List<Location> locations_;
  List<Location> groundLocations_;
  List<PointF> smoothedPositions_;
};

}  // namespace merrow
