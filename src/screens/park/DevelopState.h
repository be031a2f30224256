#pragma once

#include <optional>

#include "framework/data/Rect.h"
#include "framework/data/Size.h"
#include "framework/graphics/RectangleF.h"
#include "screens/park/GameState.h"
#include "screens/park/SelectionDrag.h"

namespace merrow {

class SubFormBottomBarSub;

// Places a square of undeveloped land next to the park, and sends a worker to dig it.
class DevelopState : public GameState {
 public:
  // With the first equipment.
  static constexpr Size DevelopmentSize{4, 4};

  explicit DevelopState(GameForm& form);

  // The cursor is on its bottom-right cell.
  Rect GetSelectedCellRect() const;
  Size GetSelectedCellSize() const;
  // The selection touches the park and holds something to dig.
  bool CanDevelop() const;
  // The player holds the plot and drags it.
  bool IsDragging() const { return drag_.IsDragging(); }
  bool StartDevelopment();

  void Update() override;
  void Draw(Graphics& g) override;
  void DynamicRender(Graphics& g) override;
  void OnTouchCamera(int type, int v, TouchEvent& e) override;
  void Finish() override;
  int GetChipAlpha(const ChipData& chipData, const Location& location) override;

 protected:
  void OnInitializing() override;

 private:
  void MarkReachedCells();
  bool IsReady() const;
  void SendWorkerAndStay();

  List<Location> EnumerateSelectedRange() const;
  List<Location> EnumerateDevelopmentRange() const;
  bool CanDevelop(const Location& cell) const;
  bool IsAdjacentToPassable(const Location& cell) const;
  bool IsAnyAdjacentToPassable() const;
  // The selection holds rock, and the workers have nothing to break it with.
  bool NeedsHeavyMachine() const;

  // The middle of the two buttons' top edge, for the cursor's cell at `cursor` on the screen.
  Point ButtonsPosition(Graphics& g, const Point& cursor) const;
  void DrawBusyWorkers(Graphics& g) const;
  void DrawPivots(Graphics& g, const List<Location>& range) const;
  void DrawWorkerHint(Graphics& g, const List<Location>& range) const;
  // Where the worker who shows the way stands, in the map's pixels, for the selection's cursor on `cursor`.
  PointF WorkerHintPoint(const Location& cursor) const;
  PointF WorkerHintPoint() const { return WorkerHintPoint(drag_.CursorLocation()); }
  // How far, in map pixels, a selection dragged to `held` has to move for that worker to stand clear of the bars.
  Point WorkerClearance(const Point& held) const;
  // The balloon row that the worker says, why the plot cannot be dug or what it needs; -1 for none.
  int HintBalloonId(const List<Location>& range) const;
  // Where the worker's balloon is drawn for a worker at `at`, in the map's pixels, moved into the view and clear of the
  // bars and the point column as the guests' balloons are; none while the worker says nothing.
  std::optional<RectangleF> HintBalloonArea(Graphics& g, const PointF& at, const List<Location>& range) const;

  Map& map_;
  Ref<SubFormBottomBarSub> bottomBar_;
  SelectionDrag drag_;
  int loopCounter_ = 0;
  // By cell index: whether the park reached the cell when the state began.
  List<bool> developementLabels_;
};

}  // namespace merrow
