#pragma once

#include "framework/data/Location.h"
#include "framework/data/Rect.h"
#include "framework/data/Size.h"
#include "park/tables/BuildCommandData.h"
#include "park/world/Component.h"

namespace merrow {

class AttractionData;
class ChipData;

// A placed ride: the rectangle that it covers, its facing and its special cells. Its chips are entities of their own,
// whose lights it keeps in step with the hour.
class AttractionComponent : public Component {
 public:
  using BuildArgs = List<BuildCommandData::Arg>;

  AttractionComponent() = default;
  AttractionComponent(const AttractionData& attractionData, const Location& bottomRight, Direction direction,
                      const BuildArgs& args);

  // The cell of the gate at which visitors queue, or Location::Null.
  static Location GetMinigateLocation(const ChipData& chipData, const Location& bottomRight, const BuildArgs& args);
  static Location GetMinigateLocation(const ChipData& chipData, const Location& bottomRight, Direction direction);

  int DataId() const { return dataId_; }
  AttractionData& GetAttractionData() const;
  int ChipDataId() const { return chipDataId_; }
  ChipData& GetChipData() const;
  // The ride cycle's step counter.
  int Frame() const { return frame_; }
  void SetFrame(int frame) { frame_ = frame; }

  // --- Cells. The rectangle of a course ride is its station alone.

  // The top-left cell.
  const Location& Loc() const { return loc_; }
  const Size& GetSize() const { return size_; }
  Rect GetRect() const { return {loc_.Xi, loc_.Yi, size_.Width, size_.Height}; }
  Location BottomRightLoc() const { return {loc_.Xi + size_.Width - 1, loc_.Yi + size_.Height - 1}; }
  Direction GetDirection() const { return direction_; }
  const Location& MinigateLoc() const { return minigateLoc_; }
  const Location& UsageLoc() const { return usageLoc_; }
  Location GetEntranceLoc() const;
  Location GetExitLoc() const;
  // Where a visitor stands before entering and after leaving.
  Location GetFrontOfEntranceLoc() const { return GetEntranceLoc() + Direction::Offset::Of(direction_); }
  Location GetFrontOfExitLoc() const { return GetExitLoc() + Direction::Offset::Of(direction_); }
  Location GetSearchLightLocation1() const;
  Location GetSearchLightLocation2() const;
  PointF GetSearchLightPosition1() const { return ToSearchLightPosition(GetSearchLightLocation1()); }
  PointF GetSearchLightPosition2() const { return ToSearchLightPosition(GetSearchLightLocation2()); }
  List<Location> EnumerateSidewalkLocations() const;
  // The sidewalks, and the gates and boards that stand in the rectangle.
  List<Ref<Entity>> EnumerateChipsOnEntranceSidewalk() const;

  void UpdateBrightnessAndLighting();
  void ShowRides();
  // The cars of all its rides.
  List<Entity*> EnumerateVehicles() const;

  void OnAdded() override;
  void OnDynamicRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  bool IsUsagePiece(const BuildCommandData::Arg& arg) const;
  // 1 when a walk runs around the ride, else 0.
  int PassageWidth() const;
  PointF ToSearchLightPosition(const Location& cell) const;
  void OnConstructionStarted(const ConstructionStartedEvent& ev);
  void OnConstructionCompleted(const ConstructionCompletedEvent& ev);
  void OnHourChanged(const HourChangedEvent&) { UpdateBrightnessAndLighting(); }

  int dataId_ = 0;
  int chipDataId_ = 0;
  Location loc_;
  Location minigateLoc_;
  Location usageLoc_;
  Size size_;
  int frame_ = 0;
  Direction direction_ = Direction::Right;
};

}  // namespace merrow
