/*
 * Slides the camera until a facility's camera position is at the middle of the view, then waits
 * briefly before showing the window again. Move sets both ends and the length of the glide. Update
 * advances it one frame per call and does nothing while totalSpan_ is zero.
 */
#include "screens/park/CameraController.h"

#include "framework/data/Graph.h"
#include "park/tables/FacilityData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "screens/park/GameForm.h"

namespace merrow {
namespace {

constexpr int kShortestSpan = 5, kLongestSpan = 50, kFarDistance = 1000;
constexpr int kPause = 4, kLongMove = 10, kPauseAfterLongMove = 12;
constexpr int kEdging = 50;

PointF HalfView(const GameForm& form) { return Point(form.GetGameWidth() / 2, form.GetGameHeight() / 2); }

}  // namespace

void CameraController::Move(const Entity& facilityEntity) {
  GameForm& form = GameForm::GetInstance();
  form.shouldDraw_ = true;
  targetPosition_ = FacilityData::GetCameraPositionIsometric(-1, facilityEntity);
  startPosition_ = form.GetWorld().GetCamera().Position();

  // The target is a view centre but the camera's position is the view's corner, so half a view is
  // added here and taken off in Update.
  const int distance = ToInt((targetPosition_ - (startPosition_ + HalfView(form))).Length());
  cameraSpan_ = Graph::Easing(kShortestSpan, kLongestSpan, kFarDistance, distance, 0);
  // A span of 9 ends on the 13th update, a span of 10 on the 22nd.
  totalSpan_ = cameraSpan_ + (cameraSpan_ < kLongMove ? kPause : kPauseAfterLongMove);
  frame_ = 0;
  setWindowVisible_(false);
}

void CameraController::Update() {
  if (!IsMoving()) return;
  GameForm& form = GameForm::GetInstance();
  if (frame_ <= cameraSpan_) {
    const PointF end = targetPosition_ - HalfView(form);
    form.GetWorld().GetCamera().SetCameraPosition(Graph::Easing(startPosition_.X, end.X, cameraSpan_, frame_, kEdging),
                                                  Graph::Easing(startPosition_.Y, end.Y, cameraSpan_, frame_, kEdging));
  }
  if (++frame_ < totalSpan_) return;

  // Cleared before the callback, so IsMoving is already false there and a Move begun from it is
  // kept.
  totalSpan_ = 0;
  form.shouldDraw_ = false;
  setWindowVisible_(true);
}

}  // namespace merrow
