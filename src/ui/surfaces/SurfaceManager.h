#pragma once

#include "framework/app/SurfaceManagerBase.h"
#include "park/util/Merrow.h"

namespace merrow {

class GameBanner;

// Lays out and draws the screen's three surfaces: the game view, the pad in front of it, and the banner.
class SurfaceManager : public SurfaceManagerBase {
 public:
  // Makes the manager and its surfaces and hands them to the canvas, once.
  static void Setup();
  static void Teardown();
  static SurfaceManager& GetInstance() { return *instance_; }

  SurfaceManager();
  ~SurfaceManager() override;

  // While on, the view's height follows the viewport instead of the free space.
  void SetLayoutMode(bool on) { layoutMode_ = on; }
  bool IsLayoutMode() const { return layoutMode_; }

  void AdjustSurfaceLayout() override;
  void Draw(Graphics& g) override;
  void DrawComponents(Graphics& g) override;

 private:
  static void UpdateAdMobView();
  static int BandHeight(int spareHeight, int canvasHeight);
  void PlaceView(int width, int height, int band);

  static inline Ref<SurfaceManager> instance_;

  Ref<GameBanner> gban_;
  bool layoutMode_ = false;
};

}  // namespace merrow
