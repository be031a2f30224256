// The standard looks of touch regions, the marker, and the drawing of the view itself.
#include <cmath>
#include <numbers>

#include "framework/app/IApplication.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "framework/text/Font.h"
#include "park/world/Toast.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/MyFormBase.h"
#include "ui/surfaces/GamePad.h"
#include "ui/surfaces/GameView.h"
#include "ui/surfaces/TouchEffect.h"

namespace merrow {
namespace {

constexpr auto Rgb = [](int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); };
constexpr int kHighlight = Rgb(239, 154, 22);

// The plus and minus pictures stand this far inside the side of their region.
constexpr int kPlusMinusInset = 15;

// A track bar is a groove with its ends cut back by a pixel; only the knob on it takes touches.
constexpr int kGrooveThickness = 4;
constexpr int kGroove = Rgb(30, 30, 30);
// The area runs from 15 left of the knob's position to 17 right of it, so it moves along the
// groove as the value changes.
constexpr int kKnobTouchLeft = 15;
constexpr int kKnobTouchWidth = 32;

// Scroll bars. A bar at rest takes touches on its knob; a held one reaches far above, below and beside it, so that the
// drag goes on when the finger strays.
// The types of DrawVerticalScroll.
constexpr int kGreenScrollBar = 0;
constexpr int kWoodenScrollBar = 1;
constexpr int kKnobTouchBarWidth = 5;
constexpr int kHeldBarReachLeft = 30;
constexpr int kHeldBarWidth = 125;
// These two are vertical positions in the drawing's own coordinates and not relative to the bar: a
// held bar takes touches from -1000 up to 1000, wherever it stands.
constexpr int kHeldBarTop = -1000;
constexpr int kHeldBarHeight = 2000;
constexpr int kGreenBarOutline = Rgb(227, 227, 227);
constexpr int kGreenKnobBorder = Rgb(17, 144, 37);
constexpr int kGreenKnobFill = Rgb(0, 235, 48);
constexpr int kWoodenBarBack = Rgb(168, 95, 80);
constexpr int kWoodenBarRail = Rgb(202, 150, 66);
constexpr int kWoodenKnob = Rgb(255, 178, 16);
constexpr int kWoodenKnobHeld = Rgb(240, 130, 0);

// An arrow takes touches this far around its picture, and further on the side that it points to.
constexpr int kArrowReach = 10;
constexpr int kArrowPointedReach = 30;

// Highlights, in frames of the view's loop: the pulse of a choice that is not the current one runs through half a sine
// wave, and the outline of a touchable rectangle shifts by a pixel and back.
constexpr int kPulseFrames = 45;
// 45 frames at 4 degrees make 180, so the sine never goes negative and the pulse is near zero when
// the loop starts over. Change both constants together.
constexpr int kPulseDegreesPerFrame = 4;
constexpr int kPulseStrength = 96;
constexpr int kOutlineShiftFrames = 12;
constexpr int kTouchLightWeight = 64;

// The selection marker: a frame of two ends and a middle just outside its rectangle, and an echo of it that moves out a
// pixel a phase and fades. Large rectangles are marked inside their edge, and more slowly.
constexpr int kMarkerOutset = 3;
constexpr int kMarkerEndWidth = 5;
constexpr int kLargeMarkedSide = 31;
constexpr int kLargeMarkerInsetX = 4;
constexpr int kLargeMarkerInsetY = 3;
constexpr int kMarkerPhases = 6;
constexpr int kMarkerFramesPerPhase = 2;
constexpr int kLargeMarkerFramesPerPhase = 3;
constexpr int kMarkerFadePerPhase = 32;

// The frame rate that debugging builds show.
constexpr int kFrameRateFontSize = 20;
constexpr int kFrameRateY = 120;
constexpr int kDebugInfoHeight = 24;
constexpr int kDebugInfoShade = 128;

constexpr TextureTable::File FILENAMES[] = {{u"buttoneffect.png", 128}, {u"notes.png", 63}, {u"touch_effect.png", 80}};
// The order must follow the TEX_ values of GameView, which are used as indexes here. Each right
// arrow must also come straight after its left one, because DrawArrow adds 1 to get it.
constexpr TextureTable::Texture TEXTURES[] = {
    {0, -5, -8, 0, 57, 15, 20},     // TEX_LEFT_ARW
    {0, -4, -8, 15, 57, 15, 20},    // TEX_RIGHT_ARW
    {0, -9, -12, 31, 57, 20, 26},   // TEX_LEFT_ARW_L
    {0, -6, -12, 52, 57, 20, 26},   // TEX_RIGHT_ARW_L
    {0, -11, -11, 1, 85, 22, 21},   // TEX_MINUS
    {0, -11, -11, 24, 85, 22, 21},  // TEX_PLUS
    {0, -14, -14, 47, 85, 28, 28},  // TEX_MINUS_L
    {0, -14, -14, 76, 85, 28, 28},  // TEX_PLUS_L
    {0, 0, 0, 70, 1, 7, 26},        // TEX_MARKER_LEFT
    {0, 0, 0, 78, 1, 8, 26},        // TEX_MARKER_CENTER
    {0, 0, 0, 87, 1, 7, 26},        // TEX_MARKER_RIGHT
    {0, -2, -13, 73, 57, 9, 23},    // TEX_TRACK_BAR
    {1, 0, 0, 0, 0, 63, 22},        // TEX_NOTES
    {2, 0, 0, 0, 0, 80, 80},        // TEX_TOUCH
};

// Only the middle piece stretches sideways; the ends keep their width. A rectangle at X 10 with
// width 20 and no spread gives the left end at 7, the middle from 12 to 28 and the right end up to
// 33.
void DrawMarkerFrame(Graphics& g, const Rect& r, int spread) {
  const int outset = kMarkerOutset + spread;
  const int left = r.X - outset, top = r.Y - outset, height = r.Height + 2 * outset;
  const int middle = left + kMarkerEndWidth, right = r.Right() + outset - kMarkerEndWidth;
  GameView::DrawScaledImage(g, left, top, kMarkerEndWidth, height, GameView::TEX_MARKER_LEFT);
  GameView::DrawScaledImage(g, middle, top, right - middle, height, GameView::TEX_MARKER_CENTER);
  GameView::DrawScaledImage(g, right, top, kMarkerEndWidth, height, GameView::TEX_MARKER_RIGHT);
}

}  // namespace

// The table is built on the first call and then shared, so the static drawing methods and Load
// work without an instance of the view.
TextureTable& GameView::Textures() {
  static TextureTable table(FILENAMES, TEXTURES, 0.75f);
  return table;
}

// --- Standard looks. Each may also change the area that takes touches.

void GameView::DrawLook(Graphics& g, int id, Rect& area, int value, const Option& opt) {
  const int middle = area.Y + area.Height / 2;
  switch (id) {
    case ID_TRACKBAR:
      // Track bars and scroll bars read their settings from the option, so these kinds must be
      // registered with one; the plus and minus looks do without.
      return DrawTrackBar(g, area, value, *opt);
    case ID_PLUS:
      return DrawImage(g, area.X + kPlusMinusInset, middle, CheckTouch(id, value) ? TEX_PLUS_L : TEX_PLUS);
    case ID_MINUS:
      return DrawImage(g, area.Right() - kPlusMinusInset, middle, CheckTouch(id, value) ? TEX_MINUS_L : TEX_MINUS);
    case ID_PLUS2:
      return DrawImage(g, area.Center().X, middle, CheckFirstTouch(id, value) ? TEX_PLUS_L : TEX_PLUS);
    case ID_MINUS2:
      return DrawImage(g, area.Center().X, middle, CheckFirstTouch(id, value) ? TEX_MINUS_L : TEX_MINUS);
    default:
      if (IsScrollBar(id)) DrawScrollBar(g, id, area, value, *opt);
  }
}

void GameView::DrawTrackBar(Graphics& g, Rect& area, int value, const TouchOption& opt) {
  const int y = area.Y + (area.Height - kGrooveThickness) / 2;
  g.FillRect(area.X + 1, y, area.Width - 2, kGrooveThickness, kGroove);
  g.FillRect(area.X, y + 1, area.Width, kGrooveThickness - 2, kGroove);
  // The columns count the stops, so there is one gap fewer than columns. With width 102 and 11
  // columns a gap is 10, and value 10 puts the knob 100 to the right. A single column makes the
  // divisor 0, which a plain division could not take.
  const int knobX = area.X + Get(value) * DivideOrZero(area.Width - 2, opt.dragCell[TouchOption::kCellColumns] - 1);
  DrawImage(g, knobX, y + kGrooveThickness / 2, TEX_TRACK_BAR);
  area = {knobX - kKnobTouchLeft, area.Y, kKnobTouchWidth, area.Height};
}

void GameView::DrawScrollBar(Graphics& g, int id, Rect& area, int value, TouchOption& opt) {
  const ScrollArguments list(opt);
  // A list that fits entirely is never in use, even while its bar is touched. This also keeps the
  // divisor of the drag step below above zero.
  const bool inUse = CheckFirstTouch(id, value) && list.visibleRows < list.rows;
  if (inUse) ClearMarker();
  // Set before the early return, so that it also holds for ID_VSCROLLBAR3, which draws nothing and
  // keeps its whole area for touches.
  addScrollMargin_ = opt.Check(TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN);
  if (id == ID_VSCROLLBAR3) return;

  const int type = id == ID_VSCROLLBAR ? kGreenScrollBar : kWoodenScrollBar;
  // DrawVerticalScroll takes the highest position, not a count, hence rows - 1. It adds the one
  // back when it divides up the bar.
  const std::optional<Knob> knob = DrawVerticalScroll(g, area.X, area.Y, area.Width, area.Height, Get(value),
                                                      list.rows - 1, list.visibleRows, inUse, type);
  // Without a knob the area stays as it came in, so the whole bar takes touches.
  if (!knob) return;
  if (!inUse) {
    area = {area.X, knob->top, kKnobTouchBarWidth, knob->length};
    return;
  }
  // The area set at the end reaches past the view and over other regions, so the held bar needs
  // priority and must be exempt from the screen limit.
  opt.Flag(TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT);
  if (list.visibleRows == 1) {
    // The cell is the bar itself with the drawing origin added. It has to be taken here, before
    // the area is replaced by the oversized one.
    opt.dragCell = {area.X + g.GetOriginX(), area.Y + g.GetOriginY(), area.Width, area.Height, 0, list.rows};
  } else {
    // Pixels of knob travel for each row scrolled. A wooden bar 100 high with 20 rows, 5 of them
    // visible, has a knob of 25 at the top, so a row is 75 / 15 = 5 pixels. When the knob leaves
    // no travel, 1 keeps the step positive.
    const float step = static_cast<float>(area.Height - knob->length) / (list.rows - list.visibleRows);
    opt.dragGridH = step > 0 ? step : 1;
  }
  area = {area.X - kHeldBarReachLeft, kHeldBarTop, kHeldBarWidth, kHeldBarHeight};
}

std::optional<GameView::Knob> GameView::DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value,
                                                           int maximum, int largeChange, bool touch, int type) {
  if (type == kGreenScrollBar) {
    // The knob below is laid out with the changed x and h too, so on the green bar it runs on a
    // track two pixels shorter.
    ++x;
    h -= 2;
    g.DrawRect2(x, y, w, h, kGreenBarOutline);
    g.FillRect(x + 1, y + 1, w - 2, h - 2, Graphics::BLACK);
  } else {
    g.FillRect(x, y - 1, w + 2, h + 2, kWoodenBarBack);
    g.FillRect(x + w / 2, y, 1, h - 2, kWoodenBarRail);
    g.FillRect(x, y, w, 1, kWoodenBarRail);
    g.FillRect(x, y + h - 3, w, 1, kWoodenBarRail);
  }

  // At least 1, so the divisions below never meet zero, and at least largeChange, so the knob is
  // never longer than the bar. With 3 rows and room for 5 there are 5 positions.
  const int positions = std::max({maximum, largeChange - 1, 0}) + 1;
  const int top = y + value * h / positions;
  // The knob stops a pixel short of the bar's end. With h 100, 20 positions and largeChange 5,
  // value 15 puts the top at 75 and cuts the length from 25 to 24. A value past the end makes the
  // length negative, and then only the bar is drawn.
  const int length = std::min(largeChange * h / positions, y + h - 1 - top);
  if (length < 1) return std::nullopt;

  int border = 0, fill = 0;
  if (type == kGreenScrollBar) border = kGreenKnobBorder, fill = kGreenKnobFill;
  // Only the wooden knob shows that it is held; the green one ignores `touch`.
  if (type == kWoodenScrollBar) border = fill = touch ? kWoodenKnobHeld : kWoodenKnob;
  g.DrawRect2(x + 1, top + 1, w - 2, length - 1, border);
  g.DrawRect2(x + 2, top + 2, w - 4, length - 3, fill);
  return Knob{top, length};
}

// Draws an arrow centred on the sheet frame that stands for it, and moves `at` there.
Rect GameView::DrawArrow(Graphics& g, int id, Point& at, const Rect& bounds, int frame, int value) {
  // Frames 0 and 3 of the sheet stand for left arrows, and other frames are taken as right arrows.
  const bool pointsLeft = frame == 0 || frame == 3;
  const int imgId = (CheckTouch(id, value) ? TEX_LEFT_ARW_L : TEX_LEFT_ARW) + (pointsLeft ? 0 : 1);
  const RectF picture = GetImageRect(imgId);
  // Both rectangles are relative to `at`, so adding the difference of their centres puts the
  // picture's centre on the frame's. With centres 12 and 2, `at` moves by 10.
  at.X += ToInt(bounds.Center().X - picture.Center().X);
  at.Y += ToInt(bounds.Center().Y - picture.Center().Y);
  DrawImage(g, at.X, at.Y, imgId);

  const Rect area(RectF(picture.X + at.X, picture.Y + at.Y, picture.Width, picture.Height));
  if (id == ID_DLGPAGE) return area;
  // The two arrow press kinds fix the side by their id, whatever the picture shows; other kinds
  // follow the picture.
  const bool reachesLeft = id == ID_ARROWPRESS_L || (id != ID_ARROWPRESS_R && pointsLeft);
  const int reachLeft = reachesLeft ? kArrowPointedReach : kArrowReach;
  // The width always grows by 40, and the left reach decides where it goes. A picture from 100 to
  // 115 takes touches from 70 to 125 when reaching left, and from 90 to 145 when reaching right.
  return {area.X - reachLeft, area.Y - kArrowReach, area.Width + kArrowPointedReach + kArrowReach,
          area.Height + 2 * kArrowReach};
}

// `area` already has the origin in it.
void GameView::DrawHighlights(Graphics& g, int id, const Rect& area, Point origin, int value, const TouchOption& opt) {
  // The area is already absolute, so the origin is set to zero to keep it from being added twice.
  g.PushOrigin(0, 0);
  const ScopeGuard restore([&] { g.PopOrigin(); });
  const auto fill = [&](int color, int srcRatio, int dstRatio) {
    // When the option has arguments, they are x, y, width and height relative to the origin, and
    // the pulse and the touch light fill that rectangle instead. The marker and the outline still
    // use the area.
    const Array<int>& own = opt.args;
    const Rect r = own ? Rect(origin.X + own[0], origin.Y + own[1], own[2], own[3]) : area;
    g.PushRenderMode(Graphics::OP_ADD, srcRatio, dstRatio);
    g.FillRect(r.X, r.Y, r.Width, r.Height, color);
    g.PopRenderMode();
  };

  // The marker is only queued here, with the current scale, and stays hidden while the view is
  // being touched.
  if (opt.Check(TouchOption::FLAG_MARKER) && CheckMarker(id, value) && !IsTouch()) AddDelayPaintBuffer(g, area);
  // A value of 0 always pulses. Otherwise the index held in the value is compared with the current
  // setting, so the chosen entry stays still.
  if (opt.Check(TouchOption::FLAG_TOUCH_F_RECT) && (value == 0 || Get(value) != IndexOf(value))) {
    // The two ratios add up to 255, so the colour fades in as the background fades out. Frame 15
    // is at 60 degrees, which gives 83 and 172.
    const int pulse =
        ToInt(std::sin(loopFrame_ % kPulseFrames * kPulseDegreesPerFrame * std::numbers::pi / 180) * kPulseStrength);
    fill(kHighlight, pulse, 255 - pulse);
  }
  if (opt.Check(TouchOption::FLAG_TOUCH_RECT)) {
    const int inset = loopFrame_ / kOutlineShiftFrames % 2;
    g.DrawRect(area.X + inset, area.Y + inset, area.Width - 2 * inset, area.Height - 2 * inset, kHighlight);
  }
  if (opt.Check(TouchOption::FLAG_TOUCH_LIGHT) && CheckTouch(id, value)) fill(Graphics::WHITE, kTouchLightWeight, 255);
}

// --- The marker, which is painted over everything

void GameView::AddDelayPaintBuffer(Graphics& g, const Rect& area) { delayPaintBuffer_.Add({area, g.GetScale()}); }

void GameView::PaintMarkers(Graphics& g) {
  if (delayPaintBuffer_.IsEmpty()) return;
  const float appScale = IApplication::GetScaleRatio(false);
  const float scaleBefore = g.GetScale();
  // The view's position is in pixels and has to become units at the application's scale: 150
  // pixels at 75 percent are 200 units.
  g.PushOrigin(ToUnits(GetX(), appScale), ToUnits(GetY(), appScale));
  const ScopeGuard restore([&] {
    g.SetRenderMode();
    g.Scale(scaleBefore);
    g.PopOrigin();
  });

  // Taking the list out leaves the buffer empty, so a marker shows for one frame unless it is
  // queued again. The area is a copy and may be changed.
  for (auto [area, scale] : std::exchange(delayPaintBuffer_, {})) {
    // Both sides must be long, so a wide but flat row still gets the small marker. A 40 by 40 area
    // shrinks to 32 by 34, and the frame's outset of 3 then keeps it within the original edge.
    const bool large = area.Width >= kLargeMarkedSide && area.Height >= kLargeMarkedSide;
    if (large) {
      area = {area.X + kLargeMarkerInsetX, area.Y + kLargeMarkerInsetY, area.Width - 2 * kLargeMarkerInsetX,
              area.Height - 2 * kLargeMarkerInsetY};
    }
    // With the count at 7, a small marker is in phase 3 and a large one in phase 2. Their full
    // cycles take 12 and 18 counts.
    const int phase =
        markComponentFrame_ / (large ? kLargeMarkerFramesPerPhase : kMarkerFramesPerPhase) % kMarkerPhases;
    g.Scale(scale);
    // Phase 0 would give 256, so it is capped at 255; phase 5 gives 96. The strength applies to
    // the frame and to its echo.
    g.SetRenderMode(Graphics::OP_ADD, std::min(255, 256 - kMarkerFadePerPhase * phase));
    DrawMarkerFrame(g, area, 0);
    // In phase 0 the echo would lie exactly on the frame, and adding it a second time would
    // brighten it.
    if (phase > 0) DrawMarkerFrame(g, area, phase);
    markComponentFrame_ = NextCount(markComponentFrame_);
  }
}

// --- Effects

TouchEffect& GameView::AddEffect(int id, int x, int y, int imgId, const TouchComponent* c) {
  TouchEffectManager& effects = TouchEffectManager::GetInstance();
  // kNoTexture is not an index into the table, so this case must leave before the bounds are
  // looked up.
  if (imgId == kNoTexture) return effects.AddEffect(*this, id, x, y, c);
  const RectF bounds = GetImageRect(imgId);
  // The texture's offset is added so that the effect starts exactly where DrawImage would put the
  // same picture.
  return effects.AddEffect(
      *this, id, x + bounds.X, y + bounds.Y, c,
      TouchEffect::Picture{Textures().Picture(imgId), bounds.Width, bounds.Height, Textures().Source(imgId)});
}

TouchEffect* GameView::AddButtonEffect(const TouchComponent& c, Seb& seb, int frame, int layer) {
  // Added without a texture, because the picture comes from the sheet and not from the table; it
  // is filled in below at its size in the sheet.
  TouchEffect& effect = AddEffect(TouchEffect::ID_BUTTON, c.paintX, c.paintY, kNoTexture, nullptr);
  const Sprite sprite = seb.GetSprite(frame, layer);
  if (sprite.Kind() < 0) return nullptr;
  const RectF source(sprite.U(), sprite.V(), sprite.W(), sprite.H());
  effect.arg_ = TouchEffect::Picture{Ref<Image>(seb.GetImage(sprite.TexId())), source.Width, source.Height, source};
  return &effect;
}

// --- The view

void GameView::Draw(Graphics& g) {
  {
    g.SetRenderRect(GetX(), GetY(), GetWidth(), GetHeight());
    g.Scale(scaleRatio_);
    g.PushFont(font_);
    // Forms draw and register their regions within this block, while graphics_ points to the
    // current target. The toast comes after the forms, so it lies on top.
    const ScopedValue drawing(graphics_, &g);
    const ScopeGuard restore([&] {
      g.PopFont();
      g.Scale(100);
      g.ClearRenderRect();
    });
    FormManager::GetInstance().Draw(g);
    Toast::Draw(g);
  }
  // Outside the block the scale is back at 100, so the aids work in screen pixels and add the
  // view's position themselves.
  DrawDeveloperAids(g);
  // Cleared after each drawing, so whoever needs the bottom area must set its height again for
  // every frame.
  bottomSafeAreaHeight_ = 0;
}

void GameView::DrawDeveloperAids(Graphics& g) {
  const FormManager& forms = FormManager::GetInstance();
  const GamePad& pad = GamePad::GetInstance();
  if (forms.IsPause() || pad.IsHide()) return;
  if (Config::DEBUG) {
    g.PushFont(kFrameRateFontSize);
    DrawDebugInfo(g, Concat(forms.GetFps()), 0, kFrameRateY);
    g.PopFont();
  }
  if (pad.IsTouchRangeVisible()) {
    // The last touch is stored in the view's coordinates, while the crossed lines are drawn in the
    // screen's.
    const auto [x, y] = LocalTouchToScreen(lastTouchX, lastTouchY);
    g.DrawLine(GetX(), y, GetX() + GetWidth(), y, 1, Graphics::RED);
    g.DrawLine(x, GetY(), x, GetY() + GetHeight(), 1, Graphics::RED);
  }
}

void GameView::DrawDebugInfo(Graphics& g, const String& text, int x, int y) {
  // Black adds nothing, so this only weakens what lies beneath to about half, which keeps the
  // white text readable.
  g.PushRenderMode(Graphics::OP_ADD, kDebugInfoShade, kDebugInfoShade);
  g.FillRect(x + GetX(), y + GetY(), g.StringWidth(text) + 2, kDebugInfoHeight, Graphics::BLACK);
  g.PopRenderMode();
  g.DrawString(text, x + GetX() + 1, y + GetY() + 1, Graphics::kTopLeft, Graphics::WHITE);
}

}  // namespace merrow
