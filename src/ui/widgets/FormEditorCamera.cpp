/*
 * Pans, zooms and glides a view by touch, and walks it through queued points. OnTouchCamera moves
 * the camera at once during a drag and leaves the last step in addX_ and addY_, which Update then
 * wears down as the glide. While moves are queued and started, Update steps along them instead of
 * gliding. The offset's limits depend on the zoom, so a change of scale_ has to be followed by
 * limiting the offset again.
 */
#include "ui/widgets/FormEditorCamera.h"

#include <cmath>

#include "framework/app/TouchEvent.h"
#include "platform/Input.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

constexpr float kFriction = 0.9f;
constexpr float kLeastSpeed = 0.25f;
constexpr int kMoveFrames = 30;

// Zooming in widens the lower limit and narrows the upper one. For x at 200 % the range is -180 -
// 60 = -240 to 180 * 100 / 200 = 90; at 50 % it is -150 to 360.
float Limit(float offset, int minAtHome, int maxAtHome, float scale) {
  constexpr int kReachPerZoom = 60;
  const float min = minAtHome - (scale / 100 - 1) * kReachPerZoom;
  return std::max(min, std::min(offset, maxAtHome * 100 / scale));
}

float Slowed(float speed) {
  speed *= kFriction;
  // Multiplying alone would never reach 0, so a small speed is cut off.
  return std::abs(speed) <= kLeastSpeed ? 0 : speed;
}

// The offset that puts a cell at this point in the middle of the view.
Pos Centering(Pos point) {
  // In a view 240 wide, a point at x = 100 gives (240 - 32) / 2 - 100 = 4. The offset falls as the
  // point moves right.
  constexpr int kCellSize = 32;
  return {(View::Width() - kCellSize) / 2 - point.x, (View::Height() - kCellSize) / 2 - point.y};
}

}  // namespace

// Leaves the zoom as it is, even outside the new range, until the next SetScale.
void FormEditorCamera::Init(int maxScale, int minScale) {
  MaxScale = maxScale;
  MinScale = minScale;
  addX_ = addY_ = 0;
}

// A view 240 wide at 200 % shows 120 camera units, and its offscreen width is 480.
int FormEditorCamera::GetGameWidth() const { return ToInt(View::Width() * 100 / scale_); }
int FormEditorCamera::GetGameHeight() const { return ToInt(View::Height() * 100 / scale_); }
int FormEditorCamera::GetOffscreenWidth() const { return ToInt(scale_ * View::Width() / 100); }
int FormEditorCamera::GetOffscreenHeight() const { return ToInt(scale_ * View::Height() / 100); }

void FormEditorCamera::UpdateLimitX() { camX_ = Limit(camX_, MIN_CAMERA_X_IN_HOME, MAX_CAMERA_X_IN_HOME, scale_); }
void FormEditorCamera::UpdateLimitY() { camY_ = Limit(camY_, MIN_CAMERA_Y_IN_HOME, MAX_CAMERA_Y_IN_HOME, scale_); }

void FormEditorCamera::SetX(int x) {
  if (!IsEnableMove) return;
  camX_ = x;
  UpdateLimitX();
}

void FormEditorCamera::SetY(int y) {
  if (IsEnableMove) camY_ = y;
}

void FormEditorCamera::SetPos(int x, int y) {
  const Pos offset = Centering({x, y});
  SetX(offset.x);
  SetY(offset.y);
}

void FormEditorCamera::AddScale(int add) {
  if (IsEnableMove) SetScale(scale_ + add);
}

void FormEditorCamera::SetScale(float scale) {
  scale_ = std::max<float>(MinScale, std::min<float>(scale, MaxScale));
  // An offset that was allowed before may not be now: x = 180 at 100 % is brought back to 90 at
  // 200 %.
  UpdateLimitX();
  UpdateLimitY();
}

void FormEditorCamera::AddCameraPosition(int addX, int addY) {
  AddX(addX);
  AddY(addY);
}

void FormEditorCamera::AddX(int add) {
  if (add == 0) return;
  camX_ += add;
  UpdateLimitX();
}

void FormEditorCamera::AddY(int add) {
  // A step of 0 is not skipped as in AddX. The glide therefore also brings a y that SetY placed
  // out of range back within its limits.
  camY_ = CamY() + add;
  UpdateLimitY();
}

std::optional<Pos> FormEditorCamera::OnTouchCamera(const TouchEvent& e) {
  switch (e.type) {
    case TouchEvent::TYPE_DOWN:
      isTouchedScreen_ = true;
      isTouchDragCamera_ = false;
      addX_ = addY_ = 0;
      oldTouchCameraX_ = e.x;
      oldTouchCameraY_ = e.y;
      break;
    case TouchEvent::TYPE_UP:
      // A release with no drag since the press is a tap. At 200 %, a touch at 100 answers 50.
      if (isTouchedScreen_ && !isTouchDragCamera_) return Pos::Truncated(e.x * 100 / scale_, e.y * 100 / scale_);
      // Has to come before the flags are cleared, since it acts only on a drag.
      HoldStill(e);
      isTouchedScreen_ = isTouchDragCamera_ = false;
      break;
    case TouchEvent::TYPE_MOVE:
    case TouchEvent::TYPE_GRID_DRAG:
      // With a second finger down the moves do not pan.
      if (isTouchedScreen_ && Input::Current().TouchCount() <= 1) Drag(e);
      break;
    case TouchEvent::TYPE_ON:
      HoldStill(e);
      break;
    case TouchEvent::TYPE_LOST:
      isTouchedScreen_ = false;
      break;
    case TouchEvent::TYPE_PINCH:
      Pinch(e.pinch);
      break;
  }
  return {};
}

// The first move only starts the drag.
void FormEditorCamera::Drag(const TouchEvent& e) {
  // Screen pixels become camera units: 20 pixels at 200 % are a step of 10.
  addX_ = (e.x - std::exchange(oldTouchCameraX_, e.x)) * 100 / scale_;
  addY_ = (e.y - std::exchange(oldTouchCameraY_, e.y)) * 100 / scale_;
  hand_.Moved(e.time);
  if (std::exchange(isTouchDragCamera_, true)) AddCameraPosition(ToInt(addX_), ToInt(addY_));
}

// The last step of the drag is the speed that the release leaves, until the hand has stopped: timed by the events, so
// that a hand that lets go a moment after its last move glides alike at any pace of frames.
void FormEditorCamera::HoldStill(const TouchEvent& e) {
  if (isTouchDragCamera_ && hand_.HasRested(e.time)) addX_ = addY_ = 0;
}

void FormEditorCamera::Pinch(int pinch) {
  // Runs past both ends by the padding, 10 to 240 with the default limits, so that pinching back
  // from an end must first use up the excess.
  pinchScaleValue_ =
      std::max(MinScale - PINCH_SACLE_PADDING, std::min(pinchScaleValue_ + pinch, MaxScale + PINCH_SACLE_PADDING));
  // Values from 101 to 140 all ask for 100 %, and 240 asks for 200. Those below the least zoom are
  // caught by SetScale.
  const int asked = pinchScaleValue_ <= 100 ? pinchScaleValue_ : std::max(100, pinchScaleValue_ - PINCH_SACLE_PADDING);

  // Taken with the old zoom, before SetScale changes the offscreen size. With a view 240 wide and
  // x at 0, the middle is 120, and going to 200 % puts x at 120 - 240 = -120.
  const Pos middle = Pos::Truncated(camX_ + GetOffscreenWidth() / 2, camY_ + GetOffscreenHeight() / 2);
  SetScale(asked);
  camX_ = middle.x - GetOffscreenWidth() / 2;
  camY_ = middle.y - GetOffscreenHeight() / 2;
  UpdateLimitX();

  isTouchedScreen_ = false;  // So that a pinch never ends as a tap,
  addX_ = addY_ = 0;         // nor leaves the step of the drag before it to glide on after the release.
}

void FormEditorCamera::Update() {
  IsStay() ? Glide() : StepMove();
  // The width shown changes with the view as well as with the zoom, and x must then be limited
  // anew.
  if (std::exchange(screenWidth_, GetGameWidth()) != GetGameWidth()) UpdateLimitX();
}

void FormEditorCamera::Glide() {
  // Drag has already applied the step, and slowing it here would spoil the speed for the release.
  if (isTouchDragCamera_) return;
  addX_ = Slowed(addX_);
  addY_ = Slowed(addY_);
  AddCameraPosition(ToInt(addX_), ToInt(addY_));
}

void FormEditorCamera::StepMove() {
  if (state_.IsInit()) moveStart_ = {camX_, camY_};
  // First needs a point in the list, which holds because EndAddState enters STATE_MOVE only when
  // there is one. Working out the end each time follows a view that changes size on the way.
  const Pos end = Centering(moves_.First());
  camX_ = MyMath::GetPosByCos(kMoveFrames, state_.counter_, moveStart_.X, static_cast<float>(end.x));
  camY_ = MyMath::GetPosByCos(kMoveFrames, state_.counter_, moveStart_.Y, static_cast<float>(end.y));
  if (!state_.Wait(kMoveFrames)) return;
  // The point reached must go first, because EndAddState decides by what is left whether to move
  // on or stay.
  moves_.RemoveAt(0);
  EndAddState();
}

void FormEditorCamera::SaveOrLoad(merrow::SaveOrLoad& stream) {
  stream.Set(camX_);
  stream.Set(camY_);
  stream.Set(scale_);
  stream.Set(pinchScaleValue_);
  // The stored y is still read above, so that the values after it are read from their right
  // places.
  if (stream.IsLoading()) camY_ = 0;
}

}  // namespace merrow
