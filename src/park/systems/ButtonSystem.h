#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "park/world/SystemBase.h"

namespace velmo {
class TouchOption;
}

namespace merrow {

class ChipData;

// The row of buttons that a tap on the map brings up for whatever stands there, and the drawing of all map buttons.
class ButtonSystem : public SystemBase {
 public:
  // Each is also its frame in the button sheet, and its index in Define::BUILD_BUTTON_TEXTS.
  static constexpr int BUTTON_ID_SELECT = 0;
  static constexpr int BUTTON_ID_INFO = 1;
  static constexpr int BUTTON_ID_MODORU = 2;
  static constexpr int BUTTON_ID_ROTATE = 3;
  static constexpr int BUTTON_ID_EXPAND = 4;
  static constexpr int BUTTON_ID_DESTROY = 5;
  static constexpr int BUTTON_ID_RAISE = 6;
  static constexpr int BUTTON_ID_LOWER = 7;
  static constexpr int BUTTON_ID_PLACE = 8;
  static constexpr int BUTTON_ID_ENTRANCE = 9;
  static constexpr int BUTTON_ID_DESTROY_PASSAGE = 10;
  static constexpr int BUTTON_ID_PLACE_PASSAGE = 11;
  static constexpr int BUTTON_ID_SKIP_TIME = 12;
  static constexpr int BUTTON_ID_NEXT_WORKER = 13;
  static constexpr int BUTTON_ID_RECOMMENDED = 14;
  static constexpr int BUTTON_ID_ATTRACTION_ENTRANCE = 15;
  static constexpr int BUTTON_ID_REPLACE = 16;
  static constexpr int BUTTON_ID_END = 17;

  static constexpr int BUTTON_WIDTH = 36;
  static constexpr int BUTTON_HEIGHT = 36;
  static constexpr int BUTTON_MARGIN = 6;
  static constexpr int BUTTON_SCALE_RATE = 150;
  // The bar behind the second line of an English label.
  static constexpr float EN_BUTTON_TEXT_X = 15.0f;
  static constexpr float EN_BUTTON_TEXT_Y = 20.0f;
  static constexpr float EN_BUTTON_TEXT_W = 30.1f;
  static constexpr float EN_BUTTON_TEXT_H = 4.0f;

  // A button and what it acts on.
  struct ButtonParam {
    int ButtonId = 0;
    velmo::Location Location;
    int ChipDataId = 0;
    Ref<merrow::Entity> Entity = nullptr;
    bool IsDynamic = false;  // It stands on the map, and not on the screen.
    bool Enabled = true;
  };

  // --- The row
  // For what is drawn at a point of the map, in view units: the building whose picture covers it, or else its ground.
  void UpdateButtons(const Point& position);
  // The first of each kind wins.
  void AddButton(int buttonId, const Location& cell, int chipDataId, Entity* entity = nullptr, bool enabled = true);
  void ClearButtons();
  bool IsShowing(int buttonId) const;
  // The row stands on the screen, for the player to use or let go of.
  bool IsRowShown() const { return hideCounter_ >= 1 && !buttonParams_.IsEmpty(); }
  // Steps since the row came up.
  int RowSteps() const { return buttonEasingFrame_; }
  // A row that a look of the park's took off the screen as it began is let go of for good: it does not come back
  // should the hand put the look off. False when no row stands aside.
  bool LetGoOfTheRowAside() { return std::exchange(rowAside_, std::nullopt).has_value(); }
  // From left to right.
  List<ButtonParam> OrderedButtons() const;
  // The zones whose walls stand in front of the cell.
  List<ZoneComponent*> SearchZoneRightAndDown(const Location& cell) const;

  // --- The key focus on the row, for a player at the keyboard. A new row holds it on its Details button, or on its
  // leftmost one when it has none, and shows it from the start, so that the first Enter presses the button that the
  // player sees framed, and one Enter too many opens a page instead of taking the player into removing or spending.
  // By `step` buttons along the row, stopping at its ends.
  void MoveFocus(int step);
  // Acts as a touch on the focused button would.
  void PressFocused();
  // Where a new row's focus stands, counted from the left.
  int FirstFocus() const;
  // Where the focused button stands on the screen; empty while the row is not drawn.
  std::optional<Rect> FocusedArea() const;

  // --- The badge of a kind that the player has never used. That for recommending counts only with a ticket in hand.
  bool ShouldDrawNew(int buttonId) const;
  void DeleteNew(int buttonId);

  // --- Drawing. (x, y) is the middle of the top edge.
  // Its touch comes back as a TouchButtonEvent. `size` is in percent of its own size, and its touch region grows with
  // it; `scale` is the pop of a row as it comes, which the region does not follow.
  static void DrawButton(Graphics& g, const ButtonParam& param, int x, int y, bool enabled = true, float scale = 1,
                         int size = 100);
  static void DrawButton(Graphics& g, int touchId, int x, int y, int frame, int value, bool isDynamic,
                         const Ref<TouchOption>& option, float scale, bool enabled, int size = 100);
  // What a button drawn at (x, y) at its full pop covers, with its label, at `size` percent of its own size.
  static Rect DrawnArea(int x, int y, int size = 100);
  // What the key focus frames of a button drawn at (x, y).
  static Rect FaceArea(int x, int y);
  // Its touch presses a key.
  static void DrawClickButton(Graphics& g, int x, int y, int frame, int keyId, bool isDynamic, bool enabled = true,
                              int joystickIndex = 0);

  void OnCreate() override;
  void OnUpdate(int frameCount) override;
  void OnDraw(Graphics& g) override;
  // Where the middle of the name of the row's facility stands, for a name box of that size in a view of that size,
  // with the map's marker at `marker` and the boards and marks over the buildings at `badges`, all on the screen.
  // `lift` over its place at the foot of the view, with its row.
  static Point NamePlace(const Size& view, const Size& box, const Rect& marker, const List<Rect>& badges = {},
                         int lift = 0);
  // How far the name at `name` steps aside from the notices at the top left that it meets, in the open part of the view
  // `open`: right of them, as near as it may, or where the view has no room for it there, down below them; not at all
  // where it meets none.
  static Point NameShiftClearOf(const Rect& name, const List<Rect>& notices, const Rect& open);
  // Where a picked cell's middle comes to stand on the screen, in a view of that size, for a cell whose lowest corner
  // is drawn `cellFoot` below its middle.
  static Point PickedCellPlace(const Size& view, int cellFoot);
  // How far over `from` a picked cell's place rises, by whole steps of `step` up to `most`, for the first rise at which
  // `isClear` holds; none when it holds at none of them.
  static std::optional<int> RiseToClear(int most, int step, const std::function<bool(int)>& isClear);
  // How far the last picked cell rose over its place at the foot of the view to bring its name and row off a facility
  // beside it, on the screen; 0 when it did not, and negative where it came lower to give them room over it.
  int PickedCellRise() const { return pickedCellRise_; }
  // How far the row and its name stand over their place at the foot of the view, to stand by the picked cell.
  int RowLift() const { return rowLift_; }
  // Where the row and the name above it were drawn last, on the screen; empty while they are not shown.
  const List<Rect>& DrawnAreas() const { return drawnAreas_; }
  // What the row covers on the screen from where it is now until it stands at rest, its faces whole and the room of
  // their badges over them, and its name where this frame draws it; empty while it is not drawn. It is known before
  // the row is drawn in a frame, so that the labels over the map drawn first keep out of it from the row's first frame.
  List<Rect> CoveredAreas(Graphics& g) const;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  void ShowButtonsFor(const Location& cell);

  // The game view's kinds of touch region.
  static constexpr int kTouchIdKeyClick = 5;
  static constexpr int kTouchIdButton = 39;
  // By button id; the highest stands leftmost.
  static constexpr std::array<int, BUTTON_ID_END> OrderTable{9, 6, 11, 12, 1, 7, 13, 14, 0, 2, 4, 3, 16, 15, 8, 10, 5};

  // Where the row is drawn now: the middle of the top edge of its leftmost button, and where that comes to rest.
  struct RowPlace {
    Point first;
    Point rest;
  };
  std::optional<RowPlace> Place() const;
  struct NameBox;
  // The name of the row's facility where it stands now, measured with `g`.
  std::optional<NameBox> LayOutName(Graphics& g) const;
  // The name as it would stand were the map moved by `shift` on the screen, the marker and the badges with it, and the
  // row `lift` over its place at the foot of the view.
  std::optional<NameBox> LayOutName(Graphics& g, const Point& shift, int lift) const;
  // What the row covers at rest, with the room of its NEW badges over it.
  Rect RowAtRest(const RowPlace& place) const;
  // Once the row of a picked cell is first drawn, and its name can be measured: the name and the row stand just under
  // the cell, at the foot of the view or higher where the edge of the map keeps the cell from coming down to them;
  // where a ride, stall or other facility beside the cell would lie under them or between them and the cell, they stand
  // just over what stands on the cell instead; where neither is clear, the glide takes the cell higher, as little as
  // clears them with nothing between, and as far as the edge of the map lets it; and where that is not clear either,
  // it takes the cell lower, as little as lets them stand clear just over what stands on it. Where none of these is
  // clear, they stand just under or just over the cell, where they hide the least of what stands around it. What
  // stands on the cell itself may lie under its own row.
  void ClearThePickedCell(Graphics& g);
  bool IsWaitingForPlayer() const;
  void AddBuildingButtons(const Location& cell, Entity& building);
  void AddAttractionButtons(const Location& cell, const AttractionComponent& attraction);
  void AddMapChipButtons(const Location& cell, Entity& chip);
  void AddZoneButtons(const Location& cell, const ChipData& chipData, int sebLayer);
  void AddCourseButtons(const Location& cell, Entity& chip);
  void VisitStaffHouse(Entity& house) const;
  void SetWallAlpha(const ZoneComponent& zone, int alpha) const;
  void RestoreWalls();
  void Press(int buttonId, ChipData& chipData, Entity* entity, const Location& cell);
  void Act(int buttonId, ChipData& chipData, Entity* entity, const Location& cell);

  void OnTouchCamera(const TouchCameraEvent& ev);
  void OnDragCamera(const DragCameraEvent&) { ClearButtons(); }
  void OnTouchButton(const TouchButtonEvent& ev);
  // A look that the park takes by itself puts the row aside while it glides, and a look put off for the hand gives it
  // back as it stood, so that a click begun on one of its buttons ends on it; any other change of state lets it go.
  void OnGameStateChanged(const GameStateChangedEvent& ev);

  List<ButtonParam> buttonParams_;  // In the order of adding.
  List<Rect> drawnAreas_;
  int hideCounter_ = 0;  // Steps until the row goes.
  int buttonEasingFrame_ = 0;
  List<bool> newFlags_;
  List<int> lastZoneChipDataIds_;  // The zones whose walls are see-through.
  bool isJoystickMode_ = false;    // The row then stays.
  int focus_ = 0;                  // In the row's order from the left.
  // The cell that a tap picked, whose glide the row's first drawn frame may take higher.
  std::optional<Location> pickedToClear_;
  int pickedCellRise_ = 0;
  // How far the row and its name stand over their place at the foot of the view, to stand by the picked cell.
  int rowLift_ = 0;

  // The row as it stood when a look began, until the look either glides on or is put off.
  struct RowAside {
    List<ButtonParam> buttons;
    int hideCounter = 0;
    int easingFrame = 0;
    int focus = 0;
  };
  std::optional<RowAside> rowAside_;
};

}  // namespace merrow
