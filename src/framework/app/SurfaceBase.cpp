/*
 * Converts between screen pixels, a surface's local units and the units being drawn in, and runs
 * the surface's draw pass. Touches and the mouse cursor are made local by subtracting the
 * surface's corner and dividing by its percent scale; only the finger conversions add the touch
 * offset. While drawing, graphics_ points at the current target and windows_ holds the scales to
 * restore, so sizes asked for inside a shrunken window come out in that window's units. The
 * tracing at the end reads the same records and event buffer that a dispatch uses.
 */
#include "framework/app/SurfaceBase.h"

#include <algorithm>
#include <cstdlib>

#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/MotionEvent.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {

SurfaceBase::SurfaceBase() : multiTouchEnable_(Input::Current().IsMultiTouchEnabled()) {}

// --- Place, size and scale

void SurfaceBase::SetLocation(int x, int y) {
  x_ = x;
  y_ = y;
}

void SurfaceBase::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

// Outside a draw, or at the surface's own scale, these are plain local units. Inside a shrunken
// window the result grows: 800 pixels at 200 percent are 400 local units, but with the graphics at
// 100 percent they give 400 * 100 / 50 = 800.
int SurfaceBase::ToGameUnits(int pixels) const {
  const int local = ToWholeInt(static_cast<float>(pixels * 100) / scaleRatio_);
  if (!graphics_ || graphics_->GetScale() == scaleRatio_) return local;
  return ToInt(static_cast<float>(local * 100) / (graphics_->GetScale() * 100 / scaleRatio_));
}

SurfaceBase::LocalPoint SurfaceBase::ToLocal(double x, double y) const {
  return {ToInt((x - x_) / Scale()), ToInt((y - y_) / Scale())};
}

// Negative values move the touch up. With touchOffset_ at -18 and a resolution ratio of 100, a 160
// dpi window gives 160 * -18 / 320 = -9 pixels. A status bar at position 0 takes off its height as
// well, unless the canvas is fullscreen.
int SurfaceBase::GetTouchOffset() const {
  constexpr float kReferenceDpi = 320;
  int offset = 0;
  if (const IApplication* app = IApplication::TryGetInstance(); app && app->TouchOffset()) {
    offset = ToInt(Window::Current().Dpi() * static_cast<float>(touchOffset_) / kReferenceDpi *
                   IApplication::GetResolutionScaleRatio() / 100);
  }
  const Canvas& canvas = Canvas::GetInstance();
  if (!canvas.IsFullscreen() && canvas.GetStatusBarPosition() == 0) offset -= canvas.GetStatusBarHeight();
  return offset;
}

std::array<int, 2> SurfaceBase::ScreenTouchToLocal(int x, int y) const {
  const LocalPoint local = ToLocal(x, y + GetTouchOffset());
  return {local.x, local.y};
}

// Undoes ScreenTouchToLocal, apart from rounding, so the offset added there is subtracted here.
std::array<int, 2> SurfaceBase::LocalTouchToScreen(int x, int y) const {
  return {ToInt(x * Scale() + x_), ToInt(y * Scale() + y_ - GetTouchOffset())};
}

// Adds no touch offset: the caller's point is tested as it stands. The right and bottom edges lie
// outside the region.
bool SurfaceBase::CheckTouchComponent(const TouchComponent& c, float x, float y) const {
  const LocalPoint at = ToLocal(x, y);
  return CheckHitPointRect(at.x, at.y, c.x, c.y, c.width, c.height);
}

Point SurfaceBase::GetMouseCursor() const {
  Point cursor = IApplication::GetMouseCursor();
  // Returned before the conversion, so that callers can still test empty_.
  if (cursor.empty_) return cursor;
  cursor.X = ToInt(static_cast<float>((cursor.X - x_) * 100) / scaleRatio_);
  cursor.Y = ToInt(static_cast<float>((cursor.Y - y_) * 100) / scaleRatio_);
  return cursor;
}

Point SurfaceBase::GetMouseCursor(int viewX, int viewY, int cursorX, int cursorY, int camX, int camY, int zoom) const {
  // Tested first, so a held button gives the empty point even when there is no mouse cursor to
  // fall back from.
  if (Input::Current().GetMouseButton(0)) return Point::Null;
  const Point mouse = GetMouseCursor();
  if (mouse.empty_) return {cursorX, cursorY};
  // With the view at 100, the camera at 50 and a zoom of 200, a mouse at 300 gives 50 + 200 * 100
  // / 200 = 150.
  return {camX + Divide((mouse.X - viewX) * 100, zoom), camY + Divide((mouse.Y - viewY) * 100, zoom)};
}

// --- Displays with a cut-out

bool SurfaceBase::IsBezelless() const {
  const Canvas& canvas = Canvas::GetInstance();
  // On a canvas taller than wide, only a surface that reaches the bottom edge counts; otherwise
  // the surface's place doesn't matter.
  return VelmoPlugin::IsBezelless() && (canvas.GetWidth() >= canvas.GetHeight() || y_ + height_ >= canvas.GetHeight());
}

Alignment SurfaceBase::GetSensorHousing() const {
  return IsBezelless() ? VelmoPlugin::GetSensorHousing() : Alignment::None;
}

Padding SurfaceBase::GetBezellessSafeArea() const {
  // The device's inset leaves this many points more than the housing needs.
  constexpr int kHousingSlack = 14;
  Padding padding;
  if (!IsBezelless()) return padding;

  const Array<int> safe = VelmoPlugin::GetSafeArea();
  const auto toLocal = [&](int points) {
    return ToInt(static_cast<float>(points * VelmoPlugin::kPixelsPerPoint * 100) / scaleRatio_);
  };
  // An inset of 44 points leaves 30 to convert; one below the slack gives 0 instead of a negative
  // margin.
  const auto besideHousing = [&](int side) { return toLocal(std::max(safe[side] - kHousingSlack, 0)); };
  const Alignment housing = GetSensorHousing();
  if (housing == Alignment::Right) padding.Right = besideHousing(VelmoPlugin::SAFEAREA_RIGHT);
  if (housing == Alignment::Left) padding.Left = besideHousing(VelmoPlugin::SAFEAREA_LEFT);
  const Window& window = Window::Current();
  // The bottom margin applies only in a window wider than high, whichever side the housing is on.
  // The top is never set here.
  if (window.Width() > window.Height()) padding.Bottom = toLocal(safe[VelmoPlugin::SAFEAREA_BOTTOM]);
  return padding;
}

// --- Drawing

void SurfaceBase::OnDraw(Graphics& g) {
  graphics_ = &g;
  windows_.Clear();
  // Runs on every way out of Draw, so graphics_ never outlives the pass it belongs to.
  const ScopeGuard finish([this] {
    graphics_ = nullptr;
    windows_.Clear();
  });
  Draw(g);
}

void SurfaceBase::BeginWindow(Graphics& g) {
  const Array<int> viewport = IApplication::GetViewport();
  BeginWindow(g, viewport[0], viewport[1]);
}

void SurfaceBase::BeginWindow(Graphics& g, int viewWidth, int viewHeight) {
  // The tighter direction decides, and 100 caps it so that a small view is never enlarged. A game
  // area of 400 by 300 with a view of 800 by 300 gives min(100, 50, 100) = 50, which at a surface
  // scale of 200 sets the graphics to 100.
  const int percent =
      std::min({100, Divide(GetGameWidth() * 100, viewWidth), Divide(GetGameHeight() * 100, viewHeight)});
  if (percent == 100) return;
  // The old scale must be saved before the next line replaces it.
  windows_.Add({&g, g.GetScale()});
  g.Scale(scaleRatio_ * static_cast<float>(percent) / 100);
}

void SurfaceBase::EndWindow() {
  // A view that already fitted saved no scale, so there may be nothing to restore.
  if (windows_.IsEmpty()) return;
  const ScaledWindow window = windows_.TakeLast();
  window.graphics->Scale(window.scaleBefore);
}

// --- Tracing

bool SurfaceBase::IsTracing() {
  // The environment is read at the first call only; setting the variable later has no effect.
  static const bool tracing = std::getenv("MERROW_TRACE_TOUCH") != nullptr;
  return tracing;
}

void SurfaceBase::Trace(const String& what) const {
  const FormManagerBase* forms = FormManagerBase::TryGetInstance();
  const Ref<FormBase> top = forms ? forms->GetTopForm() : nullptr;
  Log::DebugLog(Concat(u"touch frame ", IApplication::TotalFrames(), u" at ", JSystem::CurrentTimeMillis(), u" under ",
                       top ? top->GetTypeName() : String(u"no form"), u": ", what));
}

// Moves are many and say little; a press, a release and the fingers of a pinch are told, as the game's own surface
// sees them, since every surface hears them all.
void SurfaceBase::TraceRaw(const MotionEventRecord& record, const char16_t* fate) {
  const int action = record.GetAction();
  if (action == MotionEvent::ACTION_MOVE || !IsGameSurface()) return;
  // All remaining actions share the last name, which is why the number is printed too.
  const char16_t* name = action == MotionEvent::ACTION_DOWN     ? u"press"
                         : action == MotionEvent::ACTION_UP     ? u"release"
                         : action == MotionEvent::ACTION_CANCEL ? u"cancel"
                                                                : u"finger";
  const LocalPoint at = ToLocal(record);
  Trace(Concat(u"raw ", name, u" (", action, u") at ", at.x, u",", at.y, u": ", fate));
}

// A press or release that no region of the game's own surface took.
void SurfaceBase::TraceUnmet() {
  const int action = last_.GetAction();
  if (last_.IsEmpty() || (action != MotionEvent::ACTION_DOWN && action != MotionEvent::ACTION_UP)) return;
  // An empty taskBuffer_ means that no region built an event. DoEnd calls this before it can clear
  // last_, which supplies the action and position.
  if (!taskBuffer_.IsEmpty() || !IsGameSurface()) return;
  const LocalPoint at = ToLocal(last_);
  Trace(Concat(action == MotionEvent::ACTION_DOWN ? u"press" : u"release", u" at ", at.x, u",", at.y,
               u" met none of ", components_.Count(), u" regions"));
}

}  // namespace velmo
