/*
 * Creates the game view, the pad and the banner, hands them to the canvas and fits them to the
 * screen. A layout pass sets the scales first, because the pixel sizes that follow are derived
 * from them. BandHeight then decides how much the pad keeps below the view, and PlaceView puts the
 * view into the rest. The pad itself spans the canvas above the banner. Touch effects are drawn
 * over the surfaces and moved on after each drawing.
 */
#include "ui/surfaces/SurfaceManager.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/data/Graph.h"
#include "framework/data/JarInflater.h"
#include "framework/data/Storage.h"
#include "framework/services/AdMobView.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "ui/forms/FormManager.h"
#include "ui/surfaces/GameBanner.h"
#include "ui/surfaces/GamePad.h"
#include "ui/surfaces/GameView.h"
#include "ui/surfaces/TouchEffect.h"

namespace merrow {
namespace {

// An advertisement of this size also shows in landscape.
constexpr int kSmartBanner = 4;

void LoadPictures() {
  // A failure is logged and setup goes on. If the view's pictures throw, the pad's are not loaded
  // either.
  try {
    const JarInflater pack(Storage::Read(Storage::MEDIA_RESOURCE, false, u"system.dat"));
    GameView::Load(pack);
    GamePad::Load(pack);
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

std::pair<int, int> SizeOf(const SurfaceBase& surface) { return {surface.GetWidth(), surface.GetHeight()}; }

// The device keeps its status bar only in portrait, and only if the player asked for it.
void UpdateFullscreen(bool landscape) {
  const bool wanted = landscape || (AppData::GetInstance().sysSave_ && S::Int(SYSSAVEI_SCREEN) == 0);
  Canvas& canvas = Canvas::GetInstance();
  if (wanted != canvas.IsFullscreen()) canvas.Fullscreen(wanted);
}

}  // namespace

void SurfaceManager::Setup() {
  if (instance_) return;
  instance_ = New<SurfaceManager>();
  Canvas::GetInstance().SetSurfaceManager(instance_);
  LoadPictures();
}

void SurfaceManager::Teardown() {
  // Effects hold bare pointers to surfaces, so they go first. The canvas lets go of the manager
  // before the manager is dropped, and the two surfaces it refers to are destroyed last.
  TouchEffectManager::GetInstance().Reset();
  if (Canvas* canvas = Canvas::TryGetInstance()) canvas->SetSurfaceManager(nullptr);
  instance_ = nullptr;
  GamePad::DestroyInstance();
  GameView::DestroyInstance();
}

SurfaceManager::SurfaceManager() : gban_(New<GameBanner>()) {
  surfaceList_ = {Ref<SurfaceBase>(&GameView::GetInstance()), Ref<SurfaceBase>(&GamePad::GetInstance()), gban_};
}

SurfaceManager::~SurfaceManager() = default;

void SurfaceManager::UpdateAdMobView() {
  VelmoService::GetInstance();
  Canvas::GetInstance().UpdateAdMobView();
}

void SurfaceManager::AdjustSurfaceLayout() {
  if (FormManager::GetInstance().GetFormsNum() == 0) return;
  GameView& view = GameView::GetInstance();
  GamePad& pad = GamePad::GetInstance();
  const Canvas& canvas = Canvas::GetInstance();
  // Kept for the comparison at the end, since the sizes are overwritten on the way.
  const auto viewSizeBefore = SizeOf(view), padSizeBefore = SizeOf(pad);
  UpdateAdMobView();

  const int screenWidth = IApplication::GetWidth(), screenHeight = IApplication::GetHeight();
  const bool hasBanner = Config::ADMOB_ENABLE && (screenHeight > screenWidth || Config::AD_SIZE == kSmartBanner);
  const int bannerHeight = hasBanner ? AdMobView::GetAdHeight() : 0;

  const Array<int> viewport = IApplication::GetViewport();
  view.SetScaleRatio(IApplication::GetScaleRatio(false));
  // Makes kDesignWidth pad units as wide as the viewport: a viewport half that wide halves the
  // scale.
  pad.SetScaleRatio(IApplication::GetScaleRatio(true) * viewport[0] / GamePad::kDesignWidth);
  // A provisional size. Its height tells BandHeight how much is spare, and PlaceView replaces it.
  view.SetSize(ToPixels(viewport[0], view.GetScaleRatio()), ToPixels(viewport[1], view.GetScaleRatio()));
  const int band = BandHeight(screenHeight - bannerHeight - view.GetHeight() - canvas.GetStatusBarHeight(),
                              canvas.GetHeight2() - bannerHeight);
  UpdateFullscreen(screenWidth > screenHeight - bannerHeight);

  const int width = canvas.GetWidth2(), height = canvas.GetHeight2() - bannerHeight;
  PlaceView(width, height, band);
  pad.SetSize(width, height);
  pad.SetLocation(0, 0);
  gban_->SetLocation(0, height);
  gban_->SetSize(screenWidth, bannerHeight);

  // Effects keep positions measured for the old size, so a resized surface loses its effects.
  if (SizeOf(view) != viewSizeBefore) TouchEffectManager::GetInstance().RemoveSurface(view);
  if (SizeOf(pad) != padSizeBefore) TouchEffectManager::GetInstance().RemoveSurface(pad);
}

// The pixels that the pad keeps to itself below the view. A stout screen gives it fewer.
int SurfaceManager::BandHeight(int spareHeight, int canvasHeight) {
  constexpr int kStoutBand = 65, kSlimAspect = 55, kAspectRange = 10;
  const GamePad& pad = GamePad::GetInstance();
  const auto pixels = [&](int units) { return ToPixels(units, pad.GetScaleRatio()); };
  if (pad.GetMode() == GamePad::MODE_FULL) return pixels(GamePad::SIZE_FULL);
  if (pad.GetMode() != GamePad::MODE_PLAIN) return 0;
  // Width in percent of height, and 0 for a canvas without height. A canvas of 1080 by 1920 gives
  // 56, which is 1 into the range of 10 between SIZE_PLAIN and kStoutBand.
  const int aspect = DivideOrZero(Canvas::GetInstance().GetWidth2() * 100, canvasHeight);
  const int most =
      Graph::Easing(pixels(GamePad::SIZE_PLAIN), pixels(kStoutBand), kAspectRange, aspect - kSlimAspect, 0);
  // The minimum wins even when nothing is spare, and the view then has to shrink.
  return std::max(std::min(spareHeight, most), pixels(GamePad::SIZE_PLAIN_MIN));
}

void SurfaceManager::PlaceView(int width, int height, int band) {
  GameView& view = GameView::GetInstance();
  if (GamePad::GetInstance().GetMode() == GamePad::MODE_OVERLAP) {
    view.SetSize(width, height);
    view.SetLocation(0, 0);
    return;
  }
  const int room = height - band;
  // Zero means no fixed height. A fixed one counts only while it is smaller than the room above
  // the band.
  const int fixed = layoutMode_ ? ToPixels(IApplication::GetViewport()[1], IApplication::GetScaleRatio(true)) : 0;
  view.SetHeight(fixed > 0 && fixed < room ? fixed : room);
  // Centred across, with its lower edge on the band: in a room of 1500, a view 1200 high starts at
  // 300.
  view.SetLocation((width - view.GetWidth()) / 2, std::max(0, room - view.GetHeight()));
}

void SurfaceManager::Draw(Graphics& g) {
  SurfaceManagerBase::Draw(g);
  TouchEffectManager::GetInstance().Draw(g);
  TouchEffectManager::GetInstance().Frame();
}

void SurfaceManager::DrawComponents(Graphics& g) {
  const GamePad& pad = GamePad::GetInstance();
  // Touch regions are shown only while that option is on and the pad or the view is being touched.
  if (pad.IsTouchRangeVisible() && (pad.IsTouch() || GameView::GetInstance().IsTouch())) {
    SurfaceManagerBase::DrawComponents(g);
  }
}

}  // namespace merrow
