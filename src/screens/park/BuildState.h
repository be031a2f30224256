#pragma once

#include <optional>

#include "park/components/MiniToastComponent.h"
#include "park/rules/BuildMode.h"
#include "park/world/Direction.h"
#include "screens/park/EditingSupport.h"
#include "screens/park/GameState.h"
#include "screens/park/SelectionDrag.h"

namespace merrow {

class BuildPlan;
class SubFormBottomBarSub;

// Lays one chip out on the map: the player drags it into place, turns it, changes its height and confirms. What may be
// built where, and at what price, is the plan's business; the state adds the keys, the sounds and the drawing.
class BuildState : public GameState {
 public:
  explicit BuildState(GameForm& form);
  ~BuildState() override;

  // The argument is the chip's row.
  void OnCreated(std::optional<int> arg) override;
  void Update() override;
  void Draw(Graphics& g) override;
  void DynamicRender(Graphics& g) override;
  List<Rect> InterfaceOnMap() const override;
  void OnTouchCamera(int type, int v, TouchEvent& e) override;
  void Finish() override;
  int GetChipAlpha(const ChipData& chipData, const Location& location) override;

  Location GetCursorLocation() const { return drag_.CursorLocation(); }
  bool IsDragging() const { return drag_.IsDragging(); }
  // What the buttons and prices beside the cursor cover on the screen, in view units.
  List<Rect> ButtonAreas() const;
  // The plan, at the cell where the cursor is now.
  BuildPlan& Plan() const;
  // What of the screen the piece at the cursor shows on as it is drawn, in view units, part by part: its picture, its
  // squares and the arrows before a ride's gates.
  List<Rect> ShownPiece() const;

 protected:
  void OnInitializing() override;

  // Takes the plan and enters its first mode.
  void Begin(Ref<BuildPlan> plan);
  virtual bool IsBackRequested();
  virtual bool IsConfirmPressed();
  virtual String GetExplain() const;
  virtual void OnBuild();
  virtual void DrawSelectionFrames(Graphics& g) const;

 private:
  void ChangeMode(BuildMode mode);
  void UpdateBottomBar();
  bool CoversPaths() const;
  bool IsInTheWay() const;
  String BlockedWayText() const;
  void UpdateProposal();
  void UpdateNormalState();
  void UpdateSelectStartPointState();
  void UpdateSelectEndPointState();
  bool UpdateHeightKeys();

  void Build();
  void OnBuilt();
  bool Raise();
  bool Lower();
  bool CanExecuteBuild() const;
  bool CanExecuteRaise() const;

  // Which side of the piece the build row stands on: under it, at its own place under the cursor or lowered under the
  // whole piece, beside it to the right or to the left, or over it.
  enum class RowSide { Under, Right, Left, Over };
  // Where the buttons and prices beside the cursor stand on the screen: the column that the build row is centred on and
  // the line that it hangs from, the line and the column of the height buttons, what they all cover, and the side of
  // the piece that the row stands on.
  struct ButtonsPlace {
    int column, row, above, heightColumn;
    List<Rect> areas;
    RowSide side = RowSide::Under;
  };
  ButtonsPlace PlaceButtons() const;
  // Turns the piece, and remembers where the build row stood as it turned.
  void Turn();
  // Where the build row stood as the piece last turned, from the cursor's point: only while the piece has neither
  // moved nor changed since, nor the view zoomed.
  std::optional<Point> RowKeptOnTheTurn() const;
  // Where the build row stood, from the cursor's point, and on which side of the piece, in the last update while the
  // hand carried the piece facing that way at that zoom.
  struct HeldRow {
    int chipId;
    Direction facing;
    int zoom;
    Point offset;
    RowSide side;
  };
  // That place, only while the hand still carries the piece, and it faces the same way at the same zoom.
  const HeldRow* RowKeptInTheHand() const;
  // Remembers where the build row stands while the hand carries the piece, and forgets it once the piece is let go.
  void KeepTheRowInTheHand();
  // What the rides, stalls and other facilities already built show of themselves on the screen, in view units, of
  // those that reach into `within`: the pictures of a ride's pieces and of the others, but for what stands on the cells
  // of the piece being placed, which it is drawn over. Each is told apart as beside the piece or further off.
  List<StandingPicture> StandingPictures(const Rect& within) const;
  // What the piece pictured at the cursor covers on the screen, part by part over its cells, with the arrows before a
  // ride's gates.
  List<Rect> PieceAreas() const;
  // Those of the piece in each way that it can turn to, one after the other.
  List<Rect> PieceAreasInEveryFacing() const;
  // Those of the parts of a ride that is built part by part; none for other pieces.
  List<Rect> PartsOnScreen() const;
  // The arrows that lie before a ride's way in and way out, pointing in and out; none for other pieces.
  struct GateArrow {
    Location cell;
    Direction pointing;
  };
  List<GateArrow> EntranceArrows() const;
  // What an arrow before a ride's gate covers on the screen: its picture and the rectangle about its cell.
  Rect ArrowOnScreen(const GateArrow& arrow) const;
  // Zooms the view out as far as it must, and may, for the piece at the cursor, its squares, its picture and the
  // arrows before its gates, to show whole in the part of the view that placing leaves open. The zoom comes back as the
  // state ends.
  void ZoomOutToShowThePiece();
  // What the piece at the cursor shows on, in view units on the map, as one box.
  RectangleF SiteOnMap() const;
  // What of the view the bars leave open to the map while a piece is placed: those along the top, the point column
  // down the left side and the bar at the foot that names the piece. The main state's menu down the right side is away
  // meanwhile.
  Rect OpenWhilePlacing() const;
  // What of the view the main state's bars and menu leave open to the map once a piece is built, and a ticket of a new
  // entrance fee that is still to show.
  static Rect OpenOnceBuilt();
  // The rectangle about a cell's diamond on the screen.
  Rect CellOnScreen(const Location& cell) const;
  void DrawButtons(Graphics& g, const ButtonsPlace& place) const;
  void DrawToastOver(Graphics& g, const Location& cell, MiniToastType type, int value) const;
  // A box on the map, in map pixels, as the camera shows it on the screen.
  Rect OnScreen(const RectangleF& onMap) const;
  void DrawBuildCost(Graphics& g, int x, int y) const;
  bool IsBlinkOn() const;
  // The piece shows again whenever it comes to another cell or height, turns, or is held by the hand.
  void FollowThePiece();
  void DrawEntranceExpansionFrame(Graphics& g) const;
  void DrawMapChip(Graphics& g) const;
  void DrawSimpleMapChip(Graphics& g, const Location& loc) const;
  void DrawMultiMapChips(Graphics& g) const;
  void DrawComplexMapChip(Graphics& g) const;
  void DrawSelectedRect(Graphics& g) const;
  void DrawCoursePivots(Graphics& g) const;
  void DrawAttractionEntranceArrows(Graphics& g) const;
  void DrawAdditionalPopularity(Graphics& g) const;
  void DrawPopularity(Graphics& g) const;
  void DrawNoLoadMark(Graphics& g) const;

  // Where the last picture of the map showed the popularity tag, in screen coordinates; none while it shows none.
  mutable std::optional<Rect> tagShown_;
  Ref<BuildPlan> plan_;
  Ref<SubFormBottomBarSub> bottomBar_;
  SelectionDrag drag_;
  int loopCounter_ = 0;
  PlacingBlink blink_;
  Location shownAt_;
  Direction shownFacing_ = Direction::Right;
  // Where the build row stood, from the cursor's point, as the piece on that cell turned to that facing at that zoom.
  struct TurnedRow {
    Location cursor;
    int chipId;
    Direction facing;
    int zoom;
    Point offset;
    bool IsFor(const BuildPlan& plan, int scale) const;
  };
  std::optional<TurnedRow> turnedRow_;
  std::optional<HeldRow> heldRow_;
  // The zoom before and after the view zoomed out to show the piece.
  struct ZoomedOut {
    int from, to;
  };
  std::optional<ZoomedOut> zoomedOut_;
  // A piece was built in this update.
  bool built_ = false;
};

}  // namespace merrow
