/*
 * Keeps the single canvas, brackets each paint pass and answers for the screen's size. A pass
 * takes a context, prepares the mesh managers and resets the render state; finishing ends the
 * meshes and then gives the screen's context back. `graphics_` is set just while a pass on the
 * screen is open, which is how a second one is refused. The depth precision used for drawing is
 * settled by a small test rendering, run from the application's update.
 */
#include "framework/app/Canvas.h"

#include <cmath>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/Keypad.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/Offscreen.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Font.h"

namespace velmo {
namespace {

constexpr int kAllMeshes = -1;
constexpr int kFullDepthBits = 24;
constexpr int kLowDepthBits = 16;

// Never destroyed at exit, when the drawing layer may be gone already.
Canvas* instance = nullptr;

template <class Action>
void ForMeshManagers(Graphics& g, int meshId, Action action) {
  for (int id = 0; id < g.meshManList_.Count(); ++id) {
    // Slots without a manager are skipped.
    if ((meshId == kAllMeshes || meshId == id) && g.meshManList_[id]) action(*g.meshManList_[id]);
  }
}

void SetDepthBits(int bits) { Offscreen::DepthBits = Graphics::DepthBits = bits; }

// Draws red and green pictures in turn, each a row lower. Where depths are too coarse, one fails to cover the last.
bool CanTellNeighbouringDepths() {
  constexpr int kSize = 32;
  const auto make = [] { return Image::CreateImage(kSize, kSize, ImageFormat::RGB24); };
  const Ref<Image> target = make();
  const Ref<Image> stripes[] = {make(), make()};
  const ScopeGuard dispose([&] {
    for (const Ref<Image>& image : {stripes[1], stripes[0], target}) image->Dispose();
  });
  stripes[0]->Clear(Graphics::RED);
  stripes[1]->Clear(Graphics::LIME);
  Offscreen::Render(*target, [&](Graphics& g, Offscreen& offscreen) {
    offscreen.Clear(0, 0, 0, 255);
    for (int row = 0; row < kSize; ++row) g.DrawImage(stripes[row % 2], 0, row);
    return true;
  });

  const auto colorOf = [&](int row) { return target->GetRGBPixel(kSize / 2, row) & ~Graphics::BLACK; };
  // The null GPU draws nothing, and a headless run has to take the same paths as a real one.
  if (colorOf(0) == 0) return true;
  // Each picture starts one row below the last, so row r should show the top of picture r and the
  // colours should alternate. Two equal neighbours mean that a later picture lost to an earlier
  // one.
  for (int row = 1; row < kSize; ++row) {
    if (colorOf(row) == colorOf(row - 1)) return false;
  }
  return true;
}

}  // namespace

Canvas& Canvas::GetInstance() {
  if (!instance) {
    // The pointer is set before Init runs, so code that Init calls can ask for the instance
    // without making a second one.
    instance = new Canvas;
    instance->Init();
  }
  return *instance;
}

Canvas* Canvas::TryGetInstance() { return instance; }

void Canvas::DestroyInstance() {
  // The pointer is already null while the destructor runs, so TryGetInstance finds nothing then.
  // The browser frame is static, outlives the object and has to be reset by hand.
  delete std::exchange(instance, nullptr);
  lastOpenBrowserFrame_ = -1;
}

Canvas::Canvas() : keypad_(New<Keypad>()), bootFirstDebug_(Config::DEBUG) {}

Canvas::~Canvas() = default;

void Canvas::Init() {
  BuildKeyTable();
  defaultFont_ = New<Font>();
  for (const String& label : List<String>{u"戻る", u"Back", u"中止", u"Cancel", u"ｷｬﾝｾﾙ"}) RegistBackSoftLabel(label);
  for (const String& label : List<String>{u"メニュー", u"ﾒﾆｭｰ", u"Menu"}) RegistMenuSoftLabel(label);
  InitJoystick();
  InitScreenCursor();
  const PixelSize screen = Window::Current().ScreenSize();
  screenPointer_ = screenCursor_ = {static_cast<float>(screen.width / 2), static_cast<float>(screen.height / 2)};
  resetJoystickState();
  InitTouchEffect();
  keyStateSelectToAButton_ = Config::USE_FORMEDITOR || Config::FRAMEWORK;
  if (Config::ENGINE_EDITOR) LoadEditorPad();
  UpdateAdMobView();
  IApplication::RunOnUpdate(ProbeDepth);
}

void Canvas::ProbeDepth() {
  const bool offered = VelmoPlugin::SupportsDepth24() && !Config::LOWDEPTH_TEST;
  // The high precision is set before the test, because the test must draw with what it judges. If
  // it is not offered, the test is skipped and the low one is taken.
  if (offered) SetDepthBits(kFullDepthBits);
  if (!offered || !CanTellNeighbouringDepths()) SetDepthBits(kLowDepthBits);
}

FormBase* Canvas::TopForm() {
  const FormManagerBase* manager = IApplication::FindFormManager();
  return manager ? manager->GetTopForm().Get() : nullptr;
}

// --- Painting

Graphics* Canvas::TakeContext(Graphics* g) {
  if (g) return g;
  // The screen is already being painted. A context that the caller brought is not affected by this
  // and is never stored in `graphics_`.
  if (graphics_) return nullptr;
  if (!graphicsBuffer_) graphicsBuffer_ = New<Graphics>();
  graphicsBuffer_->Init(nullptr);
  return graphics_ = graphicsBuffer_.Get();
}

Graphics* Canvas::StartPass(Graphics& g, int meshId) {
  g.ResetRender();
  g.SetFont(defaultFont_);
  if (meshId != kAllMeshes && !g.IsRenderGUIMode()) g.SetCurrentMeshManager(meshId);
  Graphics::current_ = &g;
  return &g;
}

Graphics* Canvas::BeginPaint(Graphics* g, int meshId) {
  g = TakeContext(g);
  if (!g) return nullptr;
  // Begins the meshes of the chosen managers before the render state is reset. In GUI mode the
  // mesh managers are left out here, and FinishPass leaves them out too.
  if (!g->IsRenderGUIMode()) ForMeshManagers(*g, meshId, [](MeshManager& meshes) { meshes.BeginMesh(); });
  return StartPass(*g, meshId);
}

// Unlike BeginPaint it does not call BeginMesh, so the meshes already built stay as they are to be
// altered.
Graphics* Canvas::BeginAlterStaticRender(Graphics* g, int meshId) {
  g = TakeContext(g);
  return g ? StartPass(*g, meshId) : nullptr;
}

void Canvas::FinishPass(Graphics& g, int meshId, void (MeshManager::*end)()) {
  // Runs after everything below, even if that throws. Without it `graphics_` would stay set and
  // every later screen pass would be refused. A caller's own context is not disposed.
  const ScopeGuard release([&] {
    if (&g == graphics_) std::exchange(graphics_, nullptr)->Dispose(true);
  });
  if (!g.IsRenderGUIMode()) {
    ForMeshManagers(g, meshId, std::mem_fn(end));
    // Changes are cleared in all managers, even when the pass was for just one.
    ForMeshManagers(g, kAllMeshes, std::mem_fn(&MeshManager::ClearChanges));
  }
  g.EndGLRender(true);
}

void Canvas::EndPaint(Graphics* g, int meshId) { FinishPass(Require(g), meshId, &MeshManager::EndMesh); }

void Canvas::EndAlterStaticRender(Graphics* g, int meshId) {
  FinishPass(Require(g), meshId, &MeshManager::EndAlterRender);
}

void Canvas::PaintScreen(const std::function<void(Graphics&)>& drawing) {
  Graphics* g = BeginPaint(nullptr, kAllMeshes);
  if (!g) return;
  const ScopeGuard end([&] { EndPaint(g, kAllMeshes); });
  drawing(*g);
}

// --- The screen

int Canvas::GetWidth() const { return VelmoPlugin::GetWidth(); }

int Canvas::GetHeight() const {
  // NaN means that no ratio is set. Otherwise the height follows from the width:
  // SetAspectRatio(16, 9) stores 56.25, and a width of 1280 then gives 720.
  if (std::isnan(aspectRatio_)) return VelmoPlugin::GetHeight();
  return ToWholeInt(aspectRatio_ * static_cast<float>(GetWidth()) / 100);
}

void Canvas::SetAspectRatio(int width, int height) {
  aspectRatio_ = static_cast<float>(height) * 100 / static_cast<float>(width);
}

int Canvas::GetStatusBarHeight() const { return VelmoPlugin::GetStatusBarHeight(); }

int Canvas::GetStatusBarPosition() const { return VelmoPlugin::GetStatusBarPosition(); }

bool Canvas::IsFullscreen() const { return VelmoPlugin::IsFullscreen(); }

// Ignored while the form manager is capturing. Without a form manager the request goes through.
void Canvas::Fullscreen(bool enable) {
  const FormManagerBase* manager = IApplication::FindFormManager();
  if (!manager || !manager->IsCapturing()) VelmoPlugin::Fullscreen(enable);
}

void Canvas::SetSurfaceManager(Ref<SurfaceManagerBase> manager) { surfaceManager_ = std::move(manager); }

SurfaceManagerBase* Canvas::GetSurfaceManager() const { return surfaceManager_.Get(); }

}  // namespace velmo
