#pragma once

#include <array>
#include <functional>

#include "framework/app/MeasuringTool.h"
#include "framework/base/Vocabulary.h"
#include "platform/KeyCode.h"

namespace velmo {

class Graphics;
class KeyEvent;
class SurfaceBase;
class TouchComponent;

// The canvas's surfaces, and everything that concerns them all at once. The game derives from it, fills the list and
// lays it out. Main thread only.
class SurfaceManagerBase : public Object {
 public:
  // In drawing order. The first one is the game view.
  List<Ref<SurfaceBase>>& GetSurfaceList() { return surfaceList_; }
  // The surface being drawn, or null.
  static SurfaceBase* CurrentSurface() { return currentSurface_; }

  // --- Layout

  virtual void AdjustSurfaceLayout() = 0;
  void DoAdjustSurfaceLayout();
  // x, y, width and height of all surfaces together, in screen pixels.
  std::array<int, 4> GetBoundingRect() const;

  // The band that keeps the game clear of the bottom edge of a display with a cut-out.
  static bool IsDrawAutoSafeArea();
  static void UpdateAutoSafeArea();
  // In pixels, by a SAFEAREA_ index of VelmoPlugin.
  static int GetAutoSafeArea(int safeIndex);

  // The window turns by itself, so there is nothing to do for these.
  void CheckScreenRotation(bool /*skip*/ = false) {}
  void DisposeRotatingBuffer() {}
  bool CheckRotatingBuffer() const { return false; }
  bool CheckNativeRotation() const { return true; }
  bool IsRotating() const { return false; }

  // --- Input

  // Turns the raw events since the last call into touch events and delivers them. Regions are tried by priority; among
  // equals, the one drawn last comes first.
  void DoEvents();
  // Whether a finger or the button went down since the last dispatch, on any surface.
  bool IsPressRecorded() const;
  // What came since the last dispatch waits for the one after the next paint, to meet the regions that it registers.
  void PutOffTouches();
  // Whether any surface still holds what it put off for the next paint.
  bool IsPuttingOffTouches() const;
  // Whether a region that takes right clicks lies at a screen point.
  bool CheckTouchRightComponent(int x, int y);
  // Whether any region of the last paint lies at a screen point, that is, whether a touch there would reach one.
  bool CheckTouchComponent(int x, int y);
  // Whether a region of the last paint that passes the test lies at a screen point.
  bool AnyComponentAt(int x, int y, const std::function<bool(const TouchComponent&)>& test);

  void OnKeyDown(int key);
  void OnKeyDown(KeyCode keyCode, const KeyEvent& evt);
  void OnKeyUp(int key);
  void OnKeyUp(KeyCode keyCode, const KeyEvent& evt);

  // --- The steps of a paint, in order

  void ClearTouchComponent();
  void BeginTouchRegist(Graphics& g);
  virtual void Draw(Graphics& g);
  void EndTouchRegist(Graphics& g);
  // Shows every region, for debugging. The game's manager overrides it to decide when.
  virtual void DrawComponents(Graphics& g);

  // Whether each surface is drawn as one batch.
  static void SetAutoGLRender(bool use, bool clipEnable);
  static bool IsAutoGLRender() { return autoGLRender_; }

 protected:
  List<Ref<SurfaceBase>> surfaceList_;

 private:
  template <class Action>
  void ForSurfacesLastFirst(Action action);
  void GatherComponents();
  static void DrawSurface(Graphics& g, SurfaceBase& surface);

  static inline bool autoGLRender_ = false;
  static inline bool autoGLRenderClipEnable_ = false;
  static inline SurfaceBase* currentSurface_ = nullptr;
  static inline Array<int> safeArea_;

  // The regions of all surfaces, the last to be tried first.
  List<Ref<TouchComponent>> components_;
  MeasuringTool measuringTool_;
};

}  // namespace velmo
