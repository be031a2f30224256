/*
 * Changes the heights of a course, either one cell with the neighbours that must follow it, or all
 * cells together. A request enters at ChangeCourseHeight, which lets HeightPlanner work out the
 * moves on a copy of the cells and then writes them to the course. A cell's Hi and the step count
 * of its building have to agree, so ChangeHeight, Raise and Lower each write both. The path is
 * renewed last, once the heights are in place.
 */
#include "park/components/ChipComponent.h"
#include "park/components/CourseComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CourseData.h"
#include "park/world/Map.h"

namespace merrow {

// Works out, on a copy of the cells, what must move with one of them for the track to stay whole.
class CourseComponent::HeightPlanner {
 public:
  HeightPlanner(const CourseComponent& course, bool raising)
      : course_(course), cells_(course.locations_), raising_(raising) {}

  // The dips are looked for after the walk, because its moves may have made them. The result is
  // moved out and cells_ stays changed, so a planner serves for one plan only.
  List<HeightChange> Plan(int index) {
    WalkNeighbours(index);
    FillTwoCellDips();
    // Only when raising, since Move would otherwise push the dip further down.
    if (raising_) FillOneCellDips();
    // The goal ends level with the start.
    if (Height(-1) != Height(0)) SetHeight(-1, Height(0));
    return std::move(changes_);
  }

 private:
  // One of the two ways round the ring.
  struct Side {
    int direction;
    // Height of the previous cell on this side, after its own move.
    int lastHeight;
    bool lastWasLevelPiece;
    bool isEnd = false;
  };

  // Indexes may run past either end.
  int Height(int index) const { return cells_[course_.Wrap(index)].Hi; }
  void SetHeight(int index, int height) {
    index = course_.Wrap(index);
    cells_[index].Hi = height;
    changes_.Add({index, cells_[index]});
  }
  void Move(int index) { SetHeight(index, Height(index) + (raising_ ? 1 : -1)); }

  // Pieces are read from the course itself, so layers are those from before the plan, while
  // heights come from cells_.
  const Entity* Building(int index) const { return course_.BuildingAt(course_.Wrap(index)); }
  int Layer(int index) const { return Building(index) ? Building(index)->Require<SpriteComponent>().Layer() : -1; }
  // Corners and gates cannot be slopes.
  bool IsLevelPiece(int index) const { return CourseData::IsCorner(Layer(index)) || CourseData::IsGate(Layer(index)); }

  // Raising a cell from 2 to 3 leaves a plain neighbour at 2 alone (rise -1) but takes one at 1
  // along (rise -2). Lowering a cell from 3 to 2 takes the adjacent cells at 3 along (rise 1,
  // first), while a plain cell at 3 beyond them stays, unless the piece before it is a corner or
  // gate.
  bool MustFollow(int index, const Side& side, bool isFirst) const {
    const int rise = Height(index) - side.lastHeight;
    if (raising_) return IsLevelPiece(index) || rise < -1;
    return rise > 1 || CourseData::IsGate(Layer(index)) || (rise > 0 && (isFirst || side.lastWasLevelPiece));
  }

  void WalkNeighbours(int start) {
    Move(start);
    Side sides[] = {{-1, Height(start), IsLevelPiece(start)}, {1, Height(start), IsLevelPiece(start)}};
    // A ring of nothing but corners and gates has no cell to stop at, so each side makes one round at most.
    for (int distance = 1; distance < cells_.Count() && !(sides[0].isEnd && sides[1].isEnd); ++distance) {
      const auto indexOf = [&](const Side& side) { return start + side.direction * distance; };
      // Both sides decide before either moves, since they may have met.
      for (Side& side : sides) side.isEnd = side.isEnd || !MustFollow(indexOf(side), side, distance == 1);
      for (const Side& side : sides) {
        if (!side.isEnd) Move(indexOf(side));
      }
      // Read after both moves, as the two sides may stand on one cell and the next step has to
      // compare with its final height.
      for (Side& side : sides) {
        side.lastHeight = Height(indexOf(side));
        side.lastWasLevelPiece = IsLevelPiece(indexOf(side));
      }
    }
  }

  // Heights 2 1 1 2 become 2 2 2 2. The cells take the rim's height at once, however deep the dip
  // is. Unlike one-cell dips, these are filled when lowering too.
  void FillTwoCellDips() {
    for (int i = 0; i < cells_.Count(); ++i) {
      const int rim = Height(i);
      if (Height(i + 1) >= rim || Height(i + 2) != Height(i + 1) || Height(i + 3) != rim) continue;
      if (CourseData::IsCorner(Layer(i + 1)) || CourseData::IsCorner(Layer(i + 2))) continue;
      for (const int dip : {i + 1, i + 2}) {
        if (Building(dip)) SetHeight(dip, rim);
      }
    }
  }

  // Heights 2 1 2 become 2 2 2. The cell goes up by a single step, so 3 1 3 becomes 3 2 3.
  void FillOneCellDips() {
    for (int i = 0; i < cells_.Count(); ++i) {
      if (Building(i) && Height(i - 1) == Height(i + 1) && Height(i) < Height(i - 1)) Move(i);
    }
  }

  const CourseComponent& course_;
  List<Location> cells_;
  bool raising_;
  List<HeightChange> changes_;
};

int CourseComponent::MaxHeight() const {
  int highest = 0;
  for (const Location& cell : locations_) highest = std::max(highest, cell.Hi);
  return highest;
}

// With a MinHeight of 2, a highest cell at 2 counts as unchanged and one at 3 as changed.
bool CourseComponent::IsChangedFromDefaultHeight() const {
  const AttractionData* attraction = GetChipData().GetAttractionData();
  return MaxHeight() > (attraction ? attraction->MinHeight() : 1);
}

// Only plans, and leaves the course as it is. The list is empty when the cell is not on the course
// or has no building.
List<CourseComponent::HeightChange> CourseComponent::EnumerateHeightChangeLocations(const Location& location,
                                                                                    bool raising) const {
  const int index = IndexOfLocation(location);
  if (index == -1 || !BuildingAt(index)) return {};
  return HeightPlanner(*this, raising).Plan(index);
}

void CourseComponent::ChangeCourseHeight(const Location& location, bool raising) {
  const AttractionData* attraction = GetChipData().GetAttractionData();
  if (attraction && attraction->IsChangeAllHeights()) {
    ChangeAllHeights(raising);
  } else {
    // The entries hold final heights, not steps, so a cell listed with 3 and then 4 simply ends at
    // 4.
    for (const auto& [index, cell] : EnumerateHeightChangeLocations(location, raising)) {
      ChangeHeight(Require(BuildingAt(index)), index, cell.Hi);
    }
    AdjustSlopes();
  }
  UpdateSmoothedPositions();
}

// Sends no CourseLiftEvent, unlike Raise and Lower, and leaves slopes and path to the caller.
void CourseComponent::ChangeHeight(Entity& building, int locationIndex, int stepsNum) {
  building.Require<ChipComponent>().ChangeStepsNum(stepsNum, false);
  locations_[locationIndex].Hi = stepsNum;
}

void CourseComponent::ChangeAllHeights(bool raising) {
  for (int i = 0; i < Length(); ++i) {
    if (Entity* building = BuildingAt(i)) raising ? Raise(*building, i) : Lower(*building, i);
  }
}

void CourseComponent::Raise(Entity& building, int locationIndex) {
  building.Require<ChipComponent>().Raise(false);
  ++locations_[locationIndex].Hi;
  EventManager::Send(CourseLiftEvent{chipDataId_, locations_[locationIndex], true, false});
}

void CourseComponent::Lower(Entity& building, int locationIndex) {
  const AttractionData* attraction = GetChipData().GetAttractionData();
  // With a MinHeight of 2, a cell at 3 goes down to 2 and a cell at 2 stays, without an event. The
  // check is made for each cell by itself.
  if (attraction && attraction->MinHeight() >= locations_[locationIndex].Hi) return;
  --locations_[locationIndex].Hi;
  building.Require<ChipComponent>().Lower(false);
  EventManager::Send(CourseLiftEvent{chipDataId_, locations_[locationIndex], false, false});
}

void CourseComponent::ResetCourseHeight() {
  for (int i = 0; i < Length(); ++i) {
    if (Entity* building = BuildingAt(i)) ChangeHeight(*building, i, 1);
  }
}

}  // namespace merrow
