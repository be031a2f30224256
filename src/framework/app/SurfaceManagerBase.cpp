/*
 * Runs all surfaces as one: it lays them out, dispatches input to their regions, brackets touch
 * registration and paints them. Surfaces are painted in list order, so later ones lie on top, and
 * most other passes go through the list backwards. For a dispatch, the regions of all surfaces are
 * merged into components_ and sorted by priority, so that one region can stop a touch for every
 * surface. Touches held back by PutOffTouches return when EndTouchRegist closes a registration.
 */
#include "framework/app/SurfaceManagerBase.h"

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceOverlays.h"
#include "framework/base/JObject.h"
#include "framework/base/Profiler.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

// True when the region's pad button was pressed. Its handler then hears of one click, and of nothing more.
bool ClickByPadButton(TouchComponent& c) {
  // The handler is called through a copy, which stays valid if the call changes the option.
  // Clearing it afterwards also drops a handler that was set during the call.
  const Ref<TouchOption> option = c.option;
  if (!option || !option->button || !option->onTouchEvent) return false;
  if (!Joystick::CheckKeyPulse(static_cast<Joystick::Buttons>(option->button[TouchOption::kButtonId]))) return false;
  const TouchOption::OnTouchEventDelegate handler = option->onTouchEvent;
  handler(*New<TouchEvent>(TouchEvent::TYPE_CLICK, &c));
  option->onTouchEvent = nullptr;
  return true;
}

}  // namespace

template <class Action>
void SurfaceManagerBase::ForSurfacesLastFirst(Action action) {
  // The reference keeps a surface alive if the action takes it off the list. Going backwards,
  // removing the current surface does not make the walk skip another.
  for (int i = surfaceList_.Count() - 1; i >= 0; --i) {
    const Ref<SurfaceBase> surface = surfaceList_[i];
    action(*surface);
  }
}

// --- Layout

void SurfaceManagerBase::DoAdjustSurfaceLayout() {
  AdjustSurfaceLayout();
  if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM) return;
  const Window& window = Window::Current();
  for (const Ref<SurfaceBase>& surface : surfaceList_) {
    // The shift is added to the position that AdjustSurfaceLayout leaves, so that call has to come
    // first and set positions afresh, or the shifts would add up. A window 1000 wide with an
    // application 600 wide moves each surface by 500 - 300 = 200.
    surface->x_ += window.Width() / 2 - IApplication::GetWidth() / 2;
    surface->y_ += window.Height() / 2 - IApplication::GetHeight() / 2;
  }
}

std::array<int, 4> SurfaceManagerBase::GetBoundingRect() const {
  if (surfaceList_.IsEmpty()) return {};
  // The inverted extremes give way to the first surface on all four sides. The result holds a
  // width and height, not the far corner: surfaces from 0 to 100 and from 80 to 200 give left 0
  // and width 200.
  Rectangle all{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const Ref<SurfaceBase>& s : surfaceList_) {
    all.Set(std::min(all.left, s->x_), std::min(all.top, s->y_), std::max(all.right, s->x_ + s->width_),
            std::max(all.bottom, s->y_ + s->height_));
  }
  return {all.left, all.top, all.Width(), all.Height()};
}

bool SurfaceManagerBase::IsDrawAutoSafeArea() {
  const Window& window = Window::Current();
  switch (Config::SAFEAREA_TYPE_BOTTOM) {
    case Config::SAFEAREA_B_NONE:
      return false;
    case Config::SAFEAREA_B_PORTRAIT:
      // A square window counts as portrait.
      return window.Height() >= window.Width();
    case Config::SAFEAREA_B_LANDSCAPE:
      return window.Width() > window.Height();
    default:
      return true;
  }
}

void SurfaceManagerBase::UpdateAutoSafeArea() {
  // GetAutoSafeArea reads this stored copy, so a turned window changes its result only after the
  // next update. Null makes every inset 0.
  safeArea_ = IsDrawAutoSafeArea() ? VelmoPlugin::GetSafeArea() : nullptr;
}

int SurfaceManagerBase::GetAutoSafeArea(int safeIndex) {
  return safeArea_ ? safeArea_[safeIndex % VelmoPlugin::SAFEAREA_MAX] * VelmoPlugin::kPixelsPerPoint : 0;
}

// --- Input

void SurfaceManagerBase::GatherComponents() {
  components_.Clear();
  for (const Ref<SurfaceBase>& surface : surfaceList_) {
    for (int i = 0; i < surface->GetComponentLength(); ++i) components_.Add(surface->GetComponent(i));
  }
  // DoEvents walks this order from the back, and AnyComponentAt rebuilds the same list for its own
  // search.
  components_.SortBy([](const Ref<TouchComponent>& c) { return c->GetPriority(); });
}

// Every surface begins before any region is asked: DoBegin sets the lock that makes new records
// wait, and clears the task buffer that ProcessTouchDown then fills.
void SurfaceManagerBase::DoEvents() {
  for (const Ref<SurfaceBase>& surface : surfaceList_) surface->DoBegin();
  GatherComponents();
  for (const Ref<SurfaceBase>& surface : surfaceList_) surface->ProcessTouchDown();
  for (int i = components_.Count() - 1; i >= 0; --i) {
    const Ref<TouchComponent> c = components_[i];
    // Stops at the first region that keeps the touch or is clicked by its pad button; those behind
    // it, on whatever surface, get neither. A region that the touch misses or passes through still
    // has its pad button tested.
    if (c->surface_->DoEvent(*c) || ClickByPadButton(*c)) break;
  }
  // Each surface that began must also end, even when the walk above stopped early.
  ForSurfacesLastFirst([](SurfaceBase& surface) { surface.DoEnd(); });

  MoveSimulatedHousing();
  measuringTool_.Update(surfaceList_.IsEmpty() ? nullptr : surfaceList_.First().Get());
}

bool SurfaceManagerBase::IsPressRecorded() const {
  return surfaceList_.Any([](const Ref<SurfaceBase>& surface) { return surface->IsPressRecorded(); });
}

void SurfaceManagerBase::PutOffTouches() {
  for (const Ref<SurfaceBase>& surface : surfaceList_) surface->PutOffRecorded();
}

bool SurfaceManagerBase::IsPuttingOffTouches() const {
  return surfaceList_.Any([](const Ref<SurfaceBase>& surface) { return surface->IsPuttingOff(); });
}

// Denying the flag does not count here.
bool SurfaceManagerBase::CheckTouchRightComponent(int x, int y) {
  return AnyComponentAt(x, y, [](const TouchComponent& c) {
    return c.option && (c.option->flag & TouchOption::FLAG_RIGHT_CLICK);
  });
}

bool SurfaceManagerBase::CheckTouchComponent(int x, int y) {
  return AnyComponentAt(x, y, [](const TouchComponent&) { return true; });
}

// The point is in the coordinates of raw events, which DoEvent also hands to the surface's check
// without making them local.
bool SurfaceManagerBase::AnyComponentAt(int x, int y, const std::function<bool(const TouchComponent&)>& test) {
  GatherComponents();
  return components_.Any([&](const Ref<TouchComponent>& c) {
    return test(*c) && c->surface_->CheckTouchComponent(*c, static_cast<float>(x), static_cast<float>(y));
  });
}

// Unlike a touch, a key reaches every surface, since no answer is taken that could stop the walk.
void SurfaceManagerBase::OnKeyDown(int key) {
  ForSurfacesLastFirst([&](SurfaceBase& surface) { surface.OnKeyDown(key); });
}

void SurfaceManagerBase::OnKeyDown(KeyCode keyCode, const KeyEvent& evt) {
  ForSurfacesLastFirst([&](SurfaceBase& surface) { surface.OnKeyDown(keyCode, evt); });
}

void SurfaceManagerBase::OnKeyUp(int key) {
  ForSurfacesLastFirst([&](SurfaceBase& surface) { surface.OnKeyUp(key); });
}

void SurfaceManagerBase::OnKeyUp(KeyCode keyCode, const KeyEvent& evt) {
  ForSurfacesLastFirst([&](SurfaceBase& surface) { surface.OnKeyUp(keyCode, evt); });
}

// --- Painting

void SurfaceManagerBase::ClearTouchComponent() {
  ForSurfacesLastFirst([](SurfaceBase& surface) { surface.ClearTouchComponent(); });
}

void SurfaceManagerBase::BeginTouchRegist(Graphics& g) {
  // Must come before the surfaces begin, because they lock the options of running gestures again.
  TouchOption::UnlockAll();
  ForSurfacesLastFirst([&](SurfaceBase& surface) { surface.BeginTouchRegist(g); });
}

void SurfaceManagerBase::EndTouchRegist(Graphics& g) {
  ForSurfacesLastFirst([&](SurfaceBase& surface) {
    surface.EndTouchRegist(g);
    // Comes after the surface has closed its registration, so that a press put off earlier meets
    // the regions of this paint.
    surface.RecordPutOff();
  });
}

void SurfaceManagerBase::SetAutoGLRender(bool use, bool clipEnable) {
  autoGLRender_ = use;
  autoGLRenderClipEnable_ = clipEnable;
}

void SurfaceManagerBase::Draw(Graphics& g) {
  // The loop copies the reference, so a surface that leaves the list while it draws lives until
  // its drawing is done. What follows is painted over the surfaces.
  for (Ref<SurfaceBase> surface : surfaceList_) DrawSurface(g, *surface);
  if (IsDrawAutoSafeArea()) DrawSafeAreaBand(g, GetAutoSafeArea(VelmoPlugin::SAFEAREA_BOTTOM));
  DrawSimulatedCutOut(g);
  if (surfaceList_.IsEmpty()) return;
  SurfaceBase& view = *surfaceList_.First();
  if (measuringTool_.IsShown()) DrawInside(g, view, [&] { measuringTool_.Draw(g, view); });
  DrawTimeSkip(g, view);
}

void SurfaceManagerBase::DrawSurface(Graphics& g, SurfaceBase& surface) {
  const auto sample =
      Profiler::Enabled() ? Profiler::BeginSample(SimpleClassName(typeid(surface))) : Profiler::Controller();
  g.ResetRender();
  // Read once, because OnDraw may call SetAutoGLRender, and a batch that was begun must be ended
  // whatever the setting is by then.
  const bool batched = autoGLRender_;
  if (batched) g.BeginGLRender(autoGLRenderClipEnable_);
  const ScopeGuard endBatch([&] {
    if (batched) g.EndGLRender(false);
  });
  // Declared after the guard, so the previous current surface is restored before the batch ends.
  const ScopedValue drawing(currentSurface_, &surface);
  surface.OnDraw(g);
}

void SurfaceManagerBase::DrawComponents(Graphics& g) {
  constexpr int kFillAlpha = 32;
  for (const Ref<SurfaceBase>& surface : surfaceList_) {
    // The ratio is a percentage: at 150, a region at x 20 on a surface at x 100 is drawn at 130.
    const double scale = static_cast<double>(surface->scaleRatio_) / 100;
    for (int i = surface->GetComponentLength() - 1; i >= 0; --i) {
      const Ref<TouchComponent> c = surface->GetComponent(i);
      const int x = surface->x_ + ToInt(scale * c->x);
      const int y = surface->y_ + ToInt(scale * c->y);
      const int width = ToInt(scale * c->width);
      const int height = ToInt(scale * c->height);
      // The fill is additive, so overlapping regions show up brighter.
      g.SetRenderMode(Graphics::OP_ADD, kFillAlpha);
      g.FillRect(x, y, width, height, Graphics::AQUA);
      g.SetRenderMode();
      g.DrawRect(x, y, width - 1, height - 1, Graphics::RED);
    }
  }
}

}  // namespace velmo
