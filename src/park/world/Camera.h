#pragma once

#include <optional>
#include <utility>

#include "framework/data/Location.h"
#include "framework/data/Size.h"
#include "framework/graphics/RectangleF.h"
#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
class Seb;
class TouchEvent;
}  // namespace velmo

namespace merrow {

class Entity;
class FacilityData;

// The view onto the map: what part of it shows and how large, and the touches and keys that move it. Positions are in
// view units, the scale is in percent.
class Camera : public Object {
 public:
  static constexpr int PINCH_SCALE_HIDE_FRAME = 40;
  static constexpr int PINCH_SCALE_PADDING = 40;
  static constexpr int CURSOR_HIDE_WAIT = 40;

  // Centred on a cell, with the cursor there.
  explicit Camera(const Location& cursor);

  // Once a displayed frame. True when the view or the cursor moved.
  bool Update();

  // The top-left corner and the size of what shows.
  PointF Position() const { return position_; }
  int GetGameWidth() const;
  int GetGameHeight() const;
  // Keeps the view's centre over the map, and puts the cursor there.
  void SetCameraPosition(float x, float y);
  void SetCameraPosition(const Point& position) { SetCameraPosition(position.X, position.Y); }

  // The cursor is stored in the park save. The first setter knows no limits.
  Point Cursor() const;
  void SetCursor(const Point& cursor);
  void SetCursor(int x, int y, bool updatesCameraPos);
  void SetCursor(const PointF& position, bool updatesCameraPos);
  void SetCursorToCenterOfScreen();

  // Zoom. Changing it keeps the view's centre.
  int Scale() const { return scale_; }
  void SetScale(int scale);
  // Brings a scale that is out of range back; true when it had to.
  bool UpdateScale();
  int GetScaleMin() const { return scaleMin_ - zoomOutScale_; }
  int GetScaleMax() const { return kScaleMax; }
  std::pair<int, int> GetScaleRange() const { return {GetScaleMin(), kScaleMax}; }
  void SetScaleMin(int scale);
  void EnableZoomOut(bool enabled);

  // Scripted moves, which centre a destination over some frames with the park screen locked. It then returns to its
  // main state, or to the one it was in.
  void StartMove(const PointF& destination, int movingLength, bool keepGameFormState,
                 std::function<void()> callback = nullptr);
  void StartMove(const Entity& destination, int movingLength, bool keepGameFormState);
  // Does nothing when the facility is not on the map. A ride is shown whole, as StartMoveToShow shows it.
  void StartMove(const FacilityData& facilityData, int frameLength, bool keepGameFormState);
  // A scripted move that centres a piece of the map of `extent` view units and zooms out on the way, as far as the
  // limits allow, until all of it shows clear of the bars and the buttons down the sides.
  void StartMoveToShow(const PointF& destination, const Size& extent, int movingLength, bool keepGameFormState);
  // The scale at which a piece of the map of `extent` view units, centred in the view, shows whole clear of the bars
  // and the buttons: the present one when it already does, else the largest smaller one, never below the minimum.
  int ScaleToShow(const Size& extent) const;
  // The same within `open`, the part of the view that the bars and buttons of the moment leave open.
  int ScaleToShow(const Size& extent, const Rect& open) const;
  // The same for a piece that stands about the view's centre unevenly: `reach` is how far it reaches from the centre
  // to each side at the normal zoom, in view units, left and top as negative numbers.
  int ScaleToShowAround(const RectangleF& reach, const Rect& open) const;
  // Brings a piece of the map, `piece` in view units, whole into `open`: the view zooms to `scale`, or out from it no
  // further than the piece needs and the limits allow, and then moves no further than it must, the piece in the
  // middle of `open` where it is still the larger. The cursor goes to the view's centre.
  void ShowWithin(const RectangleF& piece, const Rect& open, int scale);
  bool IsMoving() const { return destination_ != PointF::Null; }
  // For a move under way that a talk over the park will explain: the move ends with
  // `subject`, the piece of the map that it shows, in view units, standing in the part of the view that the talk leaves
  // clear, above the talk where it fits there, else below it, else beside it; where it fits none of those, the talk
  // stands lower or higher, against the bottom or the top of the open part of the view (TalkShiftY), and the subject
  // in the room that it leaves; and where even that is too small, where the talk covers least of it; always clear of
  // the bars and the buttons down the sides. Where it fits none of those rooms at the scale that the move ends at, the
  // move zooms out as far as it needs to fit the roomiest, but never below the minimum. The cursor stays on the
  // destination. Once that talk has come over the park and gone, the view glides back
  // to centre the destination at the move's own zoom, as the move alone would have left it; a screen that comes and
  // goes before it, such as another event's card or talk, leaves the room as it is.
  void LeaveRoomForTalk(const RectangleF& subject);
  // For a move under way that a talk will explain where the view has no room to leave it, or that looks at open ground:
  // the move ends where it would alone, and nothing glides after, but the map is held for the talk as for any look.
  void LookForTalk();
  // The talk that the look was for will not come: its script has ended without it.
  void ForgetTheTalk() { room_.reset(); }
  // The view stands where the park took it and not the player: a look for a talk is under way, or has ended and waits
  // for its talk, or the view glides back once that talk has gone. A press on the map then would pick what the park
  // happened to bring under the pointer, which the player did not aim at, so the plain park's map takes none. A look
  // that a press has put off gives the map back the view the player saw.
  bool HoldsTheMap() const { return (room_ && !putOff_) || (glide_ && glide_->isBackFromTalk); }
  // The talk that a room was left for is on its way: the next screen over the park is, or comes before, that talk.
  void OnTalkComing() {
    if (room_) room_->isTalkComing = true;
  }
  // Where the move under way centres the view.
  PointF MoveDestination() const { return destination_ + HalfViewAt(destinationScale_); }
  bool IsLeavingRoomForTalk() const { return room_.has_value(); }
  // How far down from the middle of the view, in its logical pixels, a talk that a look left room for stands; 0 where
  // it stands in the middle, as it does without such a look.
  int TalkShiftY() const { return room_ ? room_->talkShiftY : 0; }
  // Slides the map under the middle of the view until `centre` stands there, as far as the limits allow, over a few
  // frames: the park stays in its state, the cursor where it is. A touch, a drag, a pinch, an arrow step or a scripted
  // move stops it where it has got to.
  void GlideTo(const PointF& centre);
  // As GlideTo, until `position` stands at `onScreen`, a point of the park's view in its pixels.
  void GlideTo(const PointF& position, const Point& onScreen);
  // How far what is on the screen moves, were the view to glide to put `position` at `onScreen`: less than asked where
  // the edge of the map stops the view.
  Point GlideShift(const PointF& position, const Point& onScreen) const;
  bool IsGliding() const { return glide_.has_value(); }
  // One frame of the glide alone, for a park that stands still otherwise; true while it moved the view.
  bool UpdateGlide();
  // A move that a press met before the player could see it begin: the view goes back to where it was and the park to
  // the state that it was in, and the move waits, the park standing still, until ResumeMove starts it again from there.
  void PutOffMove();
  bool IsMovePutOff() const { return putOff_.has_value(); }
  // Whether the park stands in the state that the put-off move returns to. The press that put it off may have taken
  // the park elsewhere (a piece picked up, a build begun), and the move waits until the park is back, since it would
  // end in its own state, not in that one.
  bool CanResumeMove() const;
  void ResumeMove();
  // The player has moved on, by a tap on the map: what an earlier press was to open once its move, or a look that
  // took the move over, came to an end is no longer wanted. The moves themselves go on as they were.
  void ForgetWhatTheMoveOpens();

  // Visibility, by the size at the last Update. The forms with a position lift it by its height and count a touching
  // edge; the last form does neither.
  bool Contains(const PointF& position, Seb& seb, int anchor) const;
  bool Contains(const PointF& position, int width, int height) const;
  bool Contains(float x, float y, int width, int height) const {
    return x < position_.X + gameWidthCache_ && position_.X < x + width && y < position_.Y + gameHeightCache_ &&
           position_.Y < y + height;
  }
  Point ToScreenPosition(const PointF& position) const;
  Point ToScreenPosition(const Location& location) const;
  // A length on the map, such as a picture's height, as long as the zoom draws it on the screen.
  int ToScreenUnits(int viewUnits) const { return viewUnits * scale_ / kNormalScale; }

  // Whether a drag scrolls the view (else it moves the cursor), a tap selects, and the cursor jumps to a touch.
  bool SwipeEnabled() const { return swipeEnabled_; }
  void SetSwipeEnabled(bool enabled) { swipeEnabled_ = enabled; }
  bool ClickEnabled() const { return clickEnabled_; }
  void SetClickEnabled(bool enabled) { clickEnabled_ = enabled; }
  bool CursorToTouchEnabled() const { return cursorToTouchEnabled_; }
  void SetCursorToTouchEnabled(bool enabled) { cursorToTouchEnabled_ = enabled; }
  // Whether Left and Right are taken by something on the screen, and leave the cursor where it is.
  void SetSideKeysTaken(bool taken) { sideKeysTaken_ = taken; }

  // Takes every touch of the game view, and passes it to OnTouchCameraEvent in view units: (type, value, event).
  void OnTouchCamera(int type, int v, const TouchEvent& e);
  Signal<int, int, TouchEvent&> OnTouchCameraEvent;
  // Stops coasting, and notes the talk that a room was left for as it comes over the park.
  void OnTopFormChangedToSubForm() {
    touchCameraSpeed_ = {};
    if (room_ && room_->isTalkComing) room_->covered = true;
  }

  void DrawPinchScaleForDebug(Graphics& g);

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  static constexpr int kNormalScale = 100;
  static constexpr int kScaleMax = 200;
  static constexpr int kPinchValueMax = kScaleMax + PINCH_SCALE_PADDING;
  // The largest scale at which a piece that reaches `length` view units from a point at the normal zoom stays within
  // `room` logical pixels of it.
  static int FittingScale(int room, float length);

  struct CursorStep {
    Point offset;
    bool fromScreenEdge = false;
  };

  static int ScaleMinForQuality();
  int ToViewUnits(int screenUnits) const { return ToViewUnits(screenUnits, scale_); }
  static int ToViewUnits(int screenUnits, int scale) { return DivideOrZero(screenUnits * kNormalScale, scale); }
  // Half of what shows at that scale, in view units.
  static PointF HalfViewAt(int scale);
  void BeginMove(const PointF& destination, int movingLength, bool keepGameFormState, std::function<void()> callback,
                 int scale);
  int HorizontalLimit() const;
  Point ViewCenter() const;
  void PlaceWithinLimits(float x, float y);
  // Where the view's top left would stand for a wish to put it at (x, y), kept within the map.
  PointF WithinLimits(float x, float y) const;
  void RaiseScaleToMin();
  void UpdateMove();

  bool UpdateCursor();
  // Moves the cursor to the neighbouring cell that a held arrow points to, as the key goes down and then as it repeats.
  void StepCellByKeys(const std::optional<Location>& step, int elapsedMs);
  // The joystick's step, or the screen edge's while a drag moves the cursor and no arrow is held.
  CursorStep ReadCursorStep(int elapsedMs, bool keysHeld) const;
  void ApplyCursorStep(const CursorStep& step);
  // Goes on with a flick for this many of the game's frames, the part of one included.
  void Coast(float frames);
  bool AcceptDrag(const TouchEvent& e);
  void OnDown(const TouchEvent& e, const Point& viewPoint);
  // `at` is the event's own time, in milliseconds of JSystem::UptimeMillis.
  void OnDrag(const Point& delta, int64_t at);
  void OnHold();
  void OnUp(const TouchEvent& e, const Point& delta);
  void OnClick();
  void OnPinch(int amount);

  PointF position_;
  int scale_ = kNormalScale;
  int scaleMin_;
  int zoomOutScale_;  // How far below scaleMin_ the player may go.
  int gameWidthCache_ = 0;
  int gameHeightCache_ = 0;

  bool swipeEnabled_ = true;
  bool clickEnabled_ = true;
  bool cursorToTouchEnabled_ = true;
  bool sideKeysTaken_ = false;

  int pinchScaleValue_ = kNormalScale + PINCH_SCALE_PADDING / 2;  // The scale, with a dead zone above 100.
  int pinchScaleFrame_ = PINCH_SCALE_HIDE_FRAME;
  bool isPinch_ = false;
  int64_t lastPinchTime_ = 0;

  static constexpr int kNoKeyHeld = -1;
  bool touchCursorRevision_ = false;  // The next key step starts from the view's centre.
  int keyHeldMs_ = kNoKeyHeld;        // How long the arrows have been held, less what their repeats used.
  int cursorPressCnt_ = 0;
  int cursorHideWait_ = 0;
  int64_t lastMoveCursorTime_ = 0;

  Point buildDown_;         // Where the touch went down, on screen.
  bool buildLock_ = false;  // The touch has not left that spot yet.
  bool touchDragCamera_ = false;
  bool dragged_ = false;
  int64_t dragStartTimeMillis_ = 0;  // The first drag step since the finger was last seen held.
  List<Point> touchCameraPoint_;  // The latest drag steps, newest first.
  PointF touchCameraSpeed_;       // In view units a frame of the game's 30 a second.
  PointF touchCameraDecimal_;     // Coasting not yet applied.
  float coastedOfFrame_ = 0;      // How much of the current frame's glide is done, from 0 to 1.
  int64_t lastCoastNanos_ = 0;

  PointF destination_ = PointF::Null;
  PointF oldPosition_;
  int oldScale_ = kNormalScale;          // The scale when the scripted move started,
  int destinationScale_ = kNormalScale;  // and the one that it ends at.
  int movingLength_ = 0;
  int movingFrame_ = 0;
  int oldGameFormState_ = 0;
  std::function<void()> callback_;
  struct PutOff {
    PointF destination;  // Centred, as StartMove takes it.
    int scale;
    int movingLength;
    int returnState;
    std::function<void()> callback;
  };
  std::optional<PutOff> putOff_;
  struct Glide {
    PointF from;  // The view's middle, as it began.
    PointF to;
    int fromScale = kNormalScale;  // The zoom, as it began,
    int toScale = kNormalScale;    // and as it ends.
    int frame = 0;
    bool isBackFromTalk = false;  // To where a look would have ended, had it left no room for its talk.
  };
  std::optional<Glide> glide_;
  // A look for a talk, from the move's start until the talk has come and gone.
  struct Room {
    Point destination;          // What the move centres without a talk,
    int scale = kNormalScale;   // at the zoom that it ends at without one.
    bool isTalkComing = false;  // The talk has been asked for.
    bool covered = false;       // The talk, or a screen after the ask, has come over the park since.
    bool isLeft = true;         // The move ends elsewhere, for the talk to leave room for what it shows.
    int talkShiftY = 0;         // How far down the talk stands from the middle of the view, to leave that room.
  };
  std::optional<Room> room_;
};

}  // namespace merrow
