#pragma once

#include <optional>

#include "framework/app/HandRest.h"
#include "framework/data/PointF.h"
#include "ui/widgets/Pos.h"
#include "ui/widgets/State.h"

namespace velmo {
class TouchEvent;
}

namespace merrow {

// The camera of an offscreen view. A drag pans it and a flick lets it glide; a pinch zooms about the middle of the
// view. Zooms are percent, and camera units are view pixels at 100 %.
class FormEditorCamera {
 public:
  // The limits of the offset at 100 %.
  static constexpr int MIN_CAMERA_X_IN_HOME = -180;
  static constexpr int MAX_CAMERA_X_IN_HOME = 180;
  static constexpr int MIN_CAMERA_Y_IN_HOME = -120;
  static constexpr int MAX_CAMERA_Y_IN_HOME = 240;
  static constexpr int MIN_CAMERA_SCALE = 50;
  static constexpr int MAX_CAMERA_SCALE = 200;
  // How much pinching is swallowed at 100 % and at either end.
  static constexpr int PINCH_SACLE_PADDING = 40;

  // Also stops the glide.
  void Init(int maxScale, int minScale);
  void Update();
  // Answers the place of a tap, in camera units.
  std::optional<Pos> OnTouchCamera(const TouchEvent& e);

  // --- The view

  int CamX() const { return ToInt(camX_); }
  int CamY() const { return ToInt(camY_); }
  float Scale() const { return scale_; }
  // In camera units.
  int GetGameWidth() const;
  int GetGameHeight() const;
  int GetOffscreenWidth() const;
  int GetOffscreenHeight() const;
  bool CheckViewArea(int x, int corrX) const { return x + corrX >= 0 && x <= GetGameWidth(); }

  float DragAddX() const { return addX_; }
  float DragAddY() const { return addY_; }
  bool IsTouchedScreen() const { return isTouchedScreen_; }
  bool IsTouchDragCamera() const { return isTouchDragCamera_; }

  // --- Placing it. These four act only while IsEnableMove is set, and do not limit y.

  void SetX(int x);
  void SetY(int y);
  // Centres the view on a point.
  void SetPos(int x, int y);
  void AddScale(int add);

  void AddCameraPosition(int addX, int addY);
  void SetScale(float scale);
  void UpdateLimitX();
  void UpdateLimitY();

  // --- Queued moves: add the points to visit, then start with EndAddState

  void AddStateMove(int x, int y) { moves_.Add({x, y}); }
  void EndAddState() { state_.Set(moves_.IsEmpty() ? STATE_STAY : STATE_MOVE); }
  bool IsStay() const { return state_.Get() == STATE_STAY; }

  // The y offset is stored, but starts from 0 again after loading.
  void SaveOrLoad(merrow::SaveOrLoad& stream);

  int MinScale = MIN_CAMERA_SCALE;
  int MaxScale = MAX_CAMERA_SCALE;
  bool IsEnableMove = true;

 private:
  enum StateId { STATE_STAY, STATE_MOVE };

  void AddX(int add);
  void AddY(int add);
  void Drag(const TouchEvent& e);
  void HoldStill(const TouchEvent& e);
  void Pinch(int pinch);
  void Glide();
  void StepMove();

  float camX_ = 0, camY_ = 0;
  float addX_ = 0, addY_ = 0;  // The last drag step, and then the speed of the glide.
  HandRest hand_;              // A hand that stopped before letting go leaves nothing to glide.
  float oldTouchCameraX_ = 0, oldTouchCameraY_ = 0;
  float scale_ = 100;
  bool isTouchedScreen_ = false;
  bool isTouchDragCamera_ = false;
  int pinchScaleValue_ = 100;
  int screenWidth_ = 0;

  State<StateId> state_{STATE_STAY};
  List<Pos> moves_;
  PointF moveStart_;
};

}  // namespace merrow
