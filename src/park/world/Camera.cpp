#include "park/world/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/app/FormManagerBase.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/VelmoMath.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/util/Define.h"
#include "park/util/Easing.h"
#include "park/util/MathUtil.h"
#include "park/world/Entity.h"
#include "park/world/MapChip.h"

namespace merrow {
namespace {

// The map's diamond reaches this far to either side of x = 0, and this far down from y = 0.
constexpr int kMapHalfWidth = MapChip::Step.X * Define::MAP_WIDTH;
constexpr int kMapDepth = MapChip::Step.Y * (Define::MAP_WIDTH + Define::MAP_HEIGHT);

constexpr int kScaleMinForLooks = 50;
constexpr int kScaleMinForSpeed = 85;
constexpr int kZoomOutAllowance = 20;
// Displayed frames that a glide to a picked cell takes: long enough to be followed by the eye, short enough not to
// keep the player waiting for the row of buttons that stands under it.
constexpr int kGlideFrames = 12;

RectangleF AsEdges(const Rect& r) {
  return {static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(r.Right()),
          static_cast<float>(r.Bottom())};
}

// Where a span of this length that starts at `start` goes to lie within `from` to `to`: moved no further than it must,
// or in the middle where it is the longer.
float StartWithin(float start, float length, float from, float to) {
  if (length >= to - from) return (from + to - length) / 2;
  return std::clamp(start, from, to - length);
}

float CoveredArea(const RectangleF& a, const RectangleF& b) {
  const float across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const float down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return across > 0 && down > 0 ? across * down : 0;
}

RectangleF MovedTo(const RectangleF& box, float left, float top) {
  return {left, top, left + box.Width(), top + box.Height()};
}

// Logical pixels between the subject of a look for a talk and the talk, or the bars.
constexpr float kRoomBesideTalk = 4;

// Where a piece of the view goes to stand beside a talk, and how far down the talk moves to leave it that room.
struct ClearOfTalk {
  RectangleF box;
  float talkShiftY = 0;
};

// Where `box`, a piece of the view standing about its middle with its room round it, goes to stand so that a talk over
// `talk` leaves it clear, within `open`, what the bars and the buttons leave of the view: in the middle of the room
// above the talk where it fits there, else in that below it, else in the middle of the wider room beside it, at the
// height that it stood, else where the talk covers least of it, nearest to where it stood, and still clear of the bars
// and the buttons. Where the talk would cover some of the piece there, the talk moves down against the bottom of the
// open area, or up against its top where the box stood below the talk, and the box goes into the middle of the room
// that the talk leaves, where that holds it whole.
ClearOfTalk PlaceClearOfTalk(const RectangleF& box, const RectangleF& talk, const RectangleF& open) {
  const float width = box.Width(), height = box.Height();
  const float left = StartWithin(box.left, width, open.left, open.right);
  const float top = StartWithin(box.top, height, open.top, open.bottom);
  const float roomAbove = talk.top - open.top, roomBelow = open.bottom - talk.bottom;
  if (height <= roomAbove) return {MovedTo(box, left, talk.top - height - (roomAbove - height) / 2)};
  if (height <= roomBelow) return {MovedTo(box, left, talk.bottom + (roomBelow - height) / 2)};
  const float roomLeft = talk.left - open.left, roomRight = open.right - talk.right;
  const float roomBeside = std::max(roomLeft, roomRight);
  if (width <= roomBeside) {
    const float spare = (roomBeside - width) / 2;
    return {MovedTo(box, roomLeft >= roomRight ? talk.left - width - spare : talk.right + spare, top)};
  }
  // The talk covers least of it in one of these places across and down: where it stood, against a side of the open
  // area, or against a side of the talk; of those that it covers as little, the nearest.
  const std::array<float, 5> lefts{left, open.left, talk.left - width, talk.right, open.right - width};
  const std::array<float, 5> tops{top, open.top, talk.top - height, talk.bottom, open.bottom - height};
  std::vector<RectangleF> places;
  for (const float x : lefts) {
    for (const float y : tops) {
      places.push_back(
          MovedTo(box, StartWithin(x, width, open.left, open.right), StartWithin(y, height, open.top, open.bottom)));
    }
  }
  const auto covered = [&](const RectangleF& placed) { return CoveredArea(placed, talk); };
  const auto moved = [&](const RectangleF& placed) { return std::hypot(placed.left - box.left, placed.top - box.top); };
  const RectangleF least = *std::ranges::min_element(
      places, {}, [&](const RectangleF& placed) { return std::pair(covered(placed), moved(placed)); });
  const float roomOffTheTalk = open.Height() - talk.Height();
  const RectangleF piece{least.left + kRoomBesideTalk, least.top + kRoomBesideTalk, least.right - kRoomBesideTalk,
                         least.bottom - kRoomBesideTalk};
  if (covered(piece) == 0 || height > roomOffTheTalk) return {least};
  const float spare = (roomOffTheTalk - height) / 2;
  if (box.top + height / 2 <= talk.top + talk.Height() / 2)
    return {MovedTo(box, left, open.top + spare), open.bottom - talk.bottom};
  return {MovedTo(box, left, open.bottom - height - spare), open.top - talk.top};
}

// Room, in logical pixels, between a piece that the view is to show and the bars or the buttons.
constexpr int kRoomToShow = 8;

bool HasParkSave() { return AppData::Instance() && AppData::Instance()->save_; }

bool IsZoomOutAllowed() {
  return AppData::Instance() && AppData::Instance()->sysSave_ && S::Int(SYSSAVEI_ZOOM_OUT) == 0;
}

}  // namespace

Camera::Camera(const Location& cursor)
    : scaleMin_(HasParkSave() ? ScaleMinForQuality() : kScaleMinForSpeed),
      zoomOutScale_(IsZoomOutAllowed() ? kZoomOutAllowance : 0),
      gameWidthCache_(GetGameWidth()),
      gameHeightCache_(GetGameHeight()) {
  SetCursor(MapChip::ToIsometricViewCenter(cursor), true);
}

int Camera::ScaleMinForQuality() {
  return HasParkSave() && S::Int(SAVEI_QUALITY) != AppData::PRIORITY_DRAW ? kScaleMinForSpeed : kScaleMinForLooks;
}

bool Camera::Update() {
  gameWidthCache_ = GetGameWidth();
  gameHeightCache_ = GetGameHeight();
  if (IsMoving()) {
    UpdateMove();
    return true;
  }
  // The talk that the room was left for has come and gone.
  if (room_ && room_->covered) {
    const Room room = *std::exchange(room_, std::nullopt);
    if (room.isLeft) {
      GlideTo(PointF(room.destination));
      glide_->toScale = room.scale;
      glide_->isBackFromTalk = true;
    }
  }
  if (!isPinch_ && pinchScaleFrame_ < PINCH_SCALE_HIDE_FRAME) ++pinchScaleFrame_;
  const bool glided = UpdateGlide();
  return UpdateCursor() || glided;
}

void Camera::GlideTo(const PointF& centre) {
  glide_ = Glide{.from = PointF(ViewCenter()), .to = centre, .fromScale = scale_, .toScale = scale_};
}

void Camera::GlideTo(const PointF& position, const Point& onScreen) {
  const Size view = ParkHost::Current().ParkViewSize();
  GlideTo(position + PointF(ToViewUnits(view.Width / 2 - onScreen.X), ToViewUnits(view.Height / 2 - onScreen.Y)));
}

bool Camera::UpdateGlide() {
  if (!glide_) return false;
  ++glide_->frame;
  const PointF centre = Easing::CubicInOut(glide_->from, glide_->to, kGlideFrames, glide_->frame);
  if (glide_->fromScale != glide_->toScale) {
    scale_ = ToInt(Easing::CubicInOut(static_cast<float>(glide_->fromScale), static_cast<float>(glide_->toScale),
                                      kGlideFrames, glide_->frame));
  }
  PlaceWithinLimits(centre.X - GetGameWidth() / 2, centre.Y - GetGameHeight() / 2);
  if (glide_->frame >= kGlideFrames) glide_.reset();
  return true;
}

int Camera::GetGameWidth() const { return ToViewUnits(ParkHost::Current().ParkViewSize().Width); }

int Camera::GetGameHeight() const { return ToViewUnits(ParkHost::Current().ParkViewSize().Height); }

int Camera::HorizontalLimit() const { return kMapHalfWidth + GetGameWidth() / 2; }

Point Camera::ViewCenter() const {
  return {ToInt(position_.X) + GetGameWidth() / 2, ToInt(position_.Y) + GetGameHeight() / 2};
}

void Camera::PlaceWithinLimits(float x, float y) {
  const PointF place = WithinLimits(x, y);
  position_.X = place.X;
  position_.Y = place.Y;
}

PointF Camera::WithinLimits(float x, float y) const {
  const int height = GetGameHeight();
  PointF place;
  place.X = MathUtil::Clamp(x, -HorizontalLimit(), HorizontalLimit() - GetGameWidth());
  place.Y = MathUtil::ClampMax(MathUtil::ClampMin(y, -height / 2), kMapDepth + height / 2 - height);
  return place;
}

Point Camera::GlideShift(const PointF& position, const Point& onScreen) const {
  const Size view = ParkHost::Current().ParkViewSize();
  const PointF centre =
      position + PointF(ToViewUnits(view.Width / 2 - onScreen.X), ToViewUnits(view.Height / 2 - onScreen.Y));
  const PointF rest = WithinLimits(centre.X - GetGameWidth() / 2, centre.Y - GetGameHeight() / 2);
  return Point(position_ - rest) * scale_ / kNormalScale;
}

void Camera::SetCameraPosition(float x, float y) {
  PlaceWithinLimits(x, y);
  SetCursor(ViewCenter());
}

Point Camera::Cursor() const { return HasParkSave() ? Point(S::Int(SAVEI_CURSOR_X), S::Int(SAVEI_CURSOR_Y)) : Point(); }

void Camera::SetCursor(const Point& cursor) {
  if (!HasParkSave()) return;
  S::Int(SAVEI_CURSOR_X) = cursor.X;
  S::Int(SAVEI_CURSOR_Y) = cursor.Y;
}

void Camera::SetCursor(int x, int y, bool updatesCameraPos) {
  const int halfHeight = GetGameHeight() / 2;
  const Point cursor(MathUtil::Clamp(x, -HorizontalLimit(), HorizontalLimit()),
                     MathUtil::Clamp(y, -halfHeight, kMapDepth + halfHeight));
  SetCursor(cursor);
  if (updatesCameraPos) PlaceWithinLimits(cursor.X - GetGameWidth() / 2, cursor.Y - halfHeight);
}

void Camera::SetCursor(const PointF& position, bool updatesCameraPos) {
  SetCursor(ToInt(position.X), ToInt(position.Y), updatesCameraPos);
}

void Camera::SetCursorToCenterOfScreen() {
  const Point center = ViewCenter();
  SetCursor(center.X, center.Y, true);
}

void Camera::SetScale(int scale) {
  scale = MathUtil::Clamp(scale, GetScaleMin(), kScaleMax);
  if (scale == scale_) return;
  // The cursor stands apart from the view centre once it has moved over the map on its own, as when the player carries
  // a piece to place. The zoom then holds the cursor at its place on the screen, so that the piece stays in its cell.
  const Point cursor = Cursor();
  if (HasParkSave() && cursor != ViewCenter()) {
    const Point onScreen = ToScreenPosition(PointF(cursor));
    scale_ = scale;
    SetCameraPosition(cursor - Point(ToViewUnits(onScreen.X), ToViewUnits(onScreen.Y)));
    SetCursor(cursor);
    return;
  }
  const Point before(GetGameWidth(), GetGameHeight());
  scale_ = scale;
  const Point growth = Point(GetGameWidth(), GetGameHeight()) - before;
  SetCameraPosition(Point(position_) - growth / 2);
}

bool Camera::UpdateScale() {
  const int scale = MathUtil::Clamp(scale_, GetScaleMin(), kPinchValueMax);
  if (scale == scale_) return false;
  SetScale(scale);
  return true;
}

void Camera::SetScaleMin(int scale) {
  scaleMin_ = scale;
  RaiseScaleToMin();
}

void Camera::EnableZoomOut(bool enabled) {
  zoomOutScale_ = enabled ? kZoomOutAllowance : 0;
  RaiseScaleToMin();
}

void Camera::RaiseScaleToMin() {
  if (scale_ < GetScaleMin()) SetScale(GetScaleMin());
}

void Camera::StartMove(const PointF& destination, int movingLength, bool keepGameFormState,
                       std::function<void()> callback) {
  room_.reset();
  BeginMove(destination, movingLength, keepGameFormState, std::move(callback), scale_);
}

void Camera::StartMoveToShow(const PointF& destination, const Size& extent, int movingLength,
                             bool keepGameFormState) {
  room_.reset();
  BeginMove(destination, movingLength, keepGameFormState, nullptr, ScaleToShow(extent));
}

PointF Camera::HalfViewAt(int scale) {
  const Size view = ParkHost::Current().ParkViewSize();
  return PointF(ToViewUnits(view.Width, scale) / 2, ToViewUnits(view.Height, scale) / 2);
}

int Camera::ScaleToShow(const Size& extent) const { return ScaleToShow(extent, ParkHost::Current().OpenMapArea()); }

int Camera::FittingScale(int room, float length) {
  if (length <= 0) return kScaleMax;
  if (room <= 0) return 0;
  return static_cast<int>(std::floor(static_cast<double>(room) * kNormalScale / length));
}

int Camera::ScaleToShow(const Size& extent, const Rect& open) const {
  const float halfWidth = static_cast<float>(extent.Width) / 2, halfHeight = static_cast<float>(extent.Height) / 2;
  return ScaleToShowAround({-halfWidth, -halfHeight, halfWidth, halfHeight}, open);
}

int Camera::ScaleToShowAround(const RectangleF& reach, const Rect& open) const {
  const Size view = ParkHost::Current().ParkViewSize();
  const int middleX = view.Width / 2, middleY = view.Height / 2;
  // The piece stands about the view's centre, so on each side the open area's edge there bounds it.
  const int fits = std::min({FittingScale(middleX - open.Left() - kRoomToShow, -reach.left),
                             FittingScale(open.Right() - middleX - kRoomToShow, reach.right),
                             FittingScale(middleY - open.Top() - kRoomToShow, -reach.top),
                             FittingScale(open.Bottom() - middleY - kRoomToShow, reach.bottom)});
  return std::max(std::min(scale_, fits), std::min(scale_, GetScaleMin()));
}

void Camera::ShowWithin(const RectangleF& piece, const Rect& open, int scale) {
  const int fits = std::min(FittingScale(open.Width - 2 * kRoomToShow, piece.Width()),
                            FittingScale(open.Height - 2 * kRoomToShow, piece.Height()));
  SetScale(std::max(std::min(scale, fits), std::min(scale, GetScaleMin())));
  const auto perUnit = static_cast<float>(scale_) / kNormalScale;
  const RectangleF onScreen{(piece.left - position_.X) * perUnit, (piece.top - position_.Y) * perUnit,
                            (piece.right - position_.X) * perUnit, (piece.bottom - position_.Y) * perUnit};
  const RectangleF room{static_cast<float>(open.Left() + kRoomToShow), static_cast<float>(open.Top() + kRoomToShow),
                        static_cast<float>(open.Right() - kRoomToShow),
                        static_cast<float>(open.Bottom() - kRoomToShow)};
  const float left = StartWithin(onScreen.left, onScreen.Width(), room.left, room.right);
  const float top = StartWithin(onScreen.top, onScreen.Height(), room.top, room.bottom);
  SetCameraPosition(position_.X + (onScreen.left - left) / perUnit, position_.Y + (onScreen.top - top) / perUnit);
}

void Camera::BeginMove(const PointF& destination, int movingLength, bool keepGameFormState,
                       std::function<void()> callback, int scale) {
  oldScale_ = scale_;
  destinationScale_ = MathUtil::Clamp(scale, GetScaleMin(), kScaleMax);
  destination_ = destination - HalfViewAt(destinationScale_);
  glide_.reset();
  movingLength_ = movingLength;
  movingFrame_ = 0;
  oldPosition_ = position_;
  // A move that takes over another, under way or put off, and has nothing of its own to do at its end still does what
  // that one was to: the list that a Place button asked for opens when the look that the park took on the way ends.
  std::function<void()> earlier = std::exchange(callback_, nullptr);
  if (putOff_ && putOff_->callback) earlier = std::move(putOff_->callback);
  callback_ = callback ? std::move(callback) : std::move(earlier);
  // One that was put off is taken over too.
  putOff_.reset();

  // A move that takes over from another must not return to the moving state, which nothing would end.
  ParkHost& host = ParkHost::Current();
  if (!keepGameFormState) {
    oldGameFormState_ = ParkHost::STATE_MAIN;
  } else if (host.ParkState() != ParkHost::STATE_MOVE_CAMERA) {
    oldGameFormState_ = host.ParkState();
  }
  host.SetParkTouchEnabled(false);
  host.ChangeParkState(ParkHost::STATE_MOVE_CAMERA);
}

void Camera::LeaveRoomForTalk(const RectangleF& subject) {
  constexpr float kRoom = kRoomBesideTalk;
  const ParkHost& host = ParkHost::Current();
  const Rect talk = host.TalkArea();
  if (!IsMoving()) return;
  if (talk.Width <= 0 || talk.Height <= 0) return LookForTalk();
  const PointF destination = destination_ + HalfViewAt(destinationScale_);
  const RectangleF open = AsEdges(host.OpenMapArea()), covering = AsEdges(talk);
  // The move ends zoomed out, no further than the minimum, where the subject would fit the room above, below or beside
  // the talk only so.
  const float across = std::max(subject.right, destination.X) - std::min(subject.left, destination.X);
  const float down = std::max(subject.bottom, destination.Y) - std::min(subject.top, destination.Y);
  const auto fitting = [&](float width, float height) {
    constexpr int kRoomRound = static_cast<int>(2 * kRoom);
    return std::min(FittingScale(static_cast<int>(width) - kRoomRound, across),
                    FittingScale(static_cast<int>(height) - kRoomRound, down));
  };
  const int fits = std::max({fitting(open.Width(), covering.top - open.top),
                             fitting(open.Width(), open.bottom - covering.bottom),
                             fitting(std::max(covering.left - open.left, open.right - covering.right), open.Height())});
  const int ownScale = destinationScale_;
  if (fits < destinationScale_) {
    destinationScale_ = std::max(fits, std::min(destinationScale_, GetScaleMin()));
    destination_ = destination - HalfViewAt(destinationScale_);
  }
  // On the screen, at the scale that the move ends at: where the subject, with the destination and its room round it,
  // would stand with the destination in the middle of the view.
  const float perUnit = static_cast<float>(destinationScale_) / kNormalScale;
  const Size view = host.ParkViewSize();
  const PointF middle(static_cast<float>(view.Width) / 2, static_cast<float>(view.Height) / 2);
  const auto onScreen = [&](float at, float from, float centre) { return centre + (at - from) * perUnit; };
  const RectangleF centred{onScreen(std::min(subject.left, destination.X), destination.X, middle.X) - kRoom,
                           onScreen(std::min(subject.top, destination.Y), destination.Y, middle.Y) - kRoom,
                           onScreen(std::max(subject.right, destination.X), destination.X, middle.X) + kRoom,
                           onScreen(std::max(subject.bottom, destination.Y), destination.Y, middle.Y) + kRoom};
  const auto [placed, talkShiftY] = PlaceClearOfTalk(centred, covering, open);
  destination_ += PointF((centred.left - placed.left) / perUnit, (centred.top - placed.top) / perUnit);
  room_ = Room{.destination = Point(ToInt(destination.X), ToInt(destination.Y)),
               .scale = ownScale,
               .talkShiftY = ToInt(talkShiftY)};
}

void Camera::LookForTalk() {
  if (!IsMoving()) return;
  const PointF destination = MoveDestination();
  room_ = Room{.destination = Point(ToInt(destination.X), ToInt(destination.Y)),
               .scale = destinationScale_,
               .isLeft = false};
}

void Camera::PutOffMove() {
  if (!IsMoving()) return;
  putOff_ = PutOff{destination_ + HalfViewAt(destinationScale_), destinationScale_, movingLength_,
                   oldGameFormState_, std::exchange(callback_, nullptr)};
  destination_ = PointF::Null;
  scale_ = oldScale_;
  SetCameraPosition(oldPosition_.X, oldPosition_.Y);
  ParkHost::Current().SetParkTouchEnabled(true);
  ParkHost::Current().ChangeParkState(oldGameFormState_);
}

bool Camera::CanResumeMove() const {
  return putOff_ && ParkHost::Current().ParkState() == putOff_->returnState;
}

// The park is in the state that the move is to return to.
void Camera::ResumeMove() {
  if (!CanResumeMove()) return;
  PutOff move = *std::exchange(putOff_, std::nullopt);
  BeginMove(move.destination, move.movingLength, /*keepGameFormState=*/true, std::move(move.callback), move.scale);
}

void Camera::ForgetWhatTheMoveOpens() {
  callback_ = nullptr;
  if (putOff_) putOff_->callback = nullptr;
}

void Camera::StartMove(const Entity& destination, int movingLength, bool keepGameFormState) {
  StartMove(MapChip::ToSnappedIsometricViewCenter(destination.Position()), movingLength, keepGameFormState);
}

// A move that zooms glides the view's centre and its scale together, so the destination comes into the middle as the
// view widens about it.
void Camera::UpdateMove() {
  if (destinationScale_ == oldScale_) {
    const PointF position = Easing::CubicInOut(oldPosition_, destination_, movingLength_, movingFrame_);
    SetCameraPosition(position.X, position.Y);
  } else {
    const PointF center = Easing::CubicInOut(oldPosition_ + HalfViewAt(oldScale_),
                                             destination_ + HalfViewAt(destinationScale_), movingLength_, movingFrame_);
    scale_ = ToInt(Easing::CubicInOut(static_cast<float>(oldScale_), static_cast<float>(destinationScale_),
                                      movingLength_, movingFrame_));
    const PointF position = center - HalfViewAt(scale_);
    SetCameraPosition(position.X, position.Y);
    gameWidthCache_ = GetGameWidth();
    gameHeightCache_ = GetGameHeight();
  }
  if (movingFrame_ > movingLength_) {
    destination_ = PointF::Null;
    const std::function<void()> callback = std::exchange(callback_, nullptr);
    ParkHost::Current().SetParkTouchEnabled(true);
    ParkHost::Current().ChangeParkState(oldGameFormState_);
    // The state puts the cursor in the middle of the view, which a room left for a talk has moved off the destination.
    if (room_) SetCursor(room_->destination);
    if (callback) callback();
  }
  ++movingFrame_;
}

bool Camera::Contains(const PointF& position, Seb& seb, int anchor) const {
  auto [x, y, width, height] = seb.GetBoundingRect();
  if (anchor & Graphics::ANCHOR_CENTER) {
    x -= width / 2;
  } else if (anchor & Graphics::ANCHOR_RIGHT) {
    x -= width;
  }
  if (anchor & Graphics::ANCHOR_MIDDLE) {
    y -= height / 2;
  } else if (anchor & Graphics::ANCHOR_BOTTOM) {
    y -= height;
  }
  return Contains(position + PointF(x, y), width, height);
}

bool Camera::Contains(const PointF& position, int width, int height) const {
  return VelmoMath::CheckHitRect(position.X, position.Y - position.H, static_cast<float>(width),
                                 static_cast<float>(height), position_.X, position_.Y,
                                 static_cast<float>(gameWidthCache_), static_cast<float>(gameHeightCache_));
}

Point Camera::ToScreenPosition(const PointF& position) const {
  return Point(position - position_) * scale_ / kNormalScale;
}

Point Camera::ToScreenPosition(const Location& location) const {
  return ToScreenPosition(MapChip::ToIsometricViewCenter(location));
}

void Camera::DrawPinchScaleForDebug(Graphics& g) {
  const FormManagerBase* forms = FormManagerBase::TryGetInstance();
  if (!Config::DEBUG || (forms && forms->IsPause()) || !ParkHost::Current().IsKeypadShown()) return;
  if (!isPinch_ && pinchScaleFrame_ >= PINCH_SCALE_HIDE_FRAME) return;
  isPinch_ = false;

  constexpr int kTop = 14, kWidth = 25, kHeight = 14, kFontSize = 10;
  g.FillRect(0, kTop, kWidth, kHeight, Graphics::GetColorOfRGB(0, 0, 0, 128));
  g.PushFont(kFontSize);
  const ScopeGuard font([&] { g.PopFont(); });
  g.DrawString(Concat(scale_, u'%'), kWidth, kTop + 1, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP,
               Graphics::GetColorOfRGB(255, 255, 255));
}

void Camera::Serialize(OutputStream& stream) const {
  StreamUtil::WritePointF(stream, position_);
  StreamUtil::WriteInt(stream, scale_);
  StreamUtil::WriteInt(stream, pinchScaleValue_);
}

// The record keeps the view's top-left corner, which means another place on the map in a window of another size or
// shape: the same corner in a portrait window shows what lay to the left of and below what the player looked at in a
// landscape one. The cursor, kept in the park save, stands where the player last looked: the view's middle, which a
// drag, the arrows and every look that the park takes leave it at, or the cell that a tap last picked. So the park
// opens with the view centred on the cursor, as far as the map's limits allow, in any window; in the window that it was
// saved in, a cursor in the middle opens the view on the very corner that it was saved on. The record is read by the
// loader, away from the screens, so nothing here may ask the park screen what it is doing.
void Camera::Deserialize(InputStream& stream) {
  position_ = StreamUtil::ReadPointF(stream);
  scale_ = StreamUtil::ReadInt(stream);
  pinchScaleValue_ = StreamUtil::ReadInt(stream);
  if (!HasParkSave()) return;
  const Point cursor = Cursor();
  SetCursor(cursor.X, cursor.Y, true);
}

}  // namespace merrow
