// The screen's opening and closing effects, its window and its page arrows.
#include <cmath>
#include <numbers>

#include "R/FormEditor.h"
#include "framework/app/Canvas.h"
#include "framework/app/TouchOption.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "park/util/Easing.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubFormEx.h"
#include "ui/widgets/ButtonEffect.h"
#include "ui/widgets/EditorShape.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

// Computes and draws how a screen and its window come and go. The curtain is moved by the update
// functions through leftX_, while the default effects are drawn over the screen from
// subFormState_'s counter. The window and the popping of its buttons follow loopCounterEx_
// instead, so they begin with the steady state. The cancel button and the page arrows each
// register a touch region and a flash under one touch value, which is how a press finds its
// effect.
constexpr int kCurtainPullIn = 5;
constexpr int kCurtainPullOut = 10;
constexpr int kIrisPhase = 5;  // It closes to the globe's size, swells a little, and shuts.
// Three phases of 5 frames. The closing effect lasts 18 updates, so the view is plain black for
// the last of them.
constexpr int kIrisEnd = 15;
// In the order left, top, right, bottom: the reach is shortest to the left, towards the window's
// content.
constexpr Margins kCancelMargins{5, 15, 15, 15};
constexpr int kArrowTouchHeight = 27;

Ref<Image> WindowPicture(const SubFormEx::WindowStyle& style) {
  return style.image ? style.image : Res::GetImage(R::FormEditor::IMG_WINDOW_BASE);
}

// Covers the view only when the origin is at its corner, which DrawScreenEffect sees to.
void FillView(Graphics& g, int color) { g.FillRect(0, 0, View::Width() + 1, View::Height() + 1, color); }

// With a globe 100 wide and a view whose longer side is 240, the hole shrinks from 340 towards 100
// in frames 0 to 4, grows to 110 by frame 9, and goes from 110 at frame 10 to 0 at frame 15. The +
// 1 in the middle phase lets it reach its full size in its last frame.
int IrisSize(int frame, int globeSize) {
  const int swollen = globeSize + 10;
  if (frame < kIrisPhase)
    return MyMath::GetPosByCos(kIrisPhase, frame, std::max(View::Width(), View::Height()) + 100, globeSize);
  if (frame < 2 * kIrisPhase) return MyMath::GetPosByCos(kIrisPhase, frame - kIrisPhase + 1, globeSize, swollen);
  return MyMath::GetPosByCos(kIrisPhase, frame - 2 * kIrisPhase, swollen, 0);
}

// Black all round a globe-shaped hole.
void DrawIris(Graphics& g, int frame) {
  if (frame > kIrisEnd) return FillView(g, kBlack);
  const Ref<Image> globe = Res::GetImage(R::FormEditor::IMG_FADE_GLOBE);
  const int size = IrisSize(frame, globe->GetWidth());
  const Pos corner = MyMath::GetAnchorPos(size, size);

  // The shapes up to SetFigureClipEnd make up the clip: the whole view goes in, the globe is taken
  // out, and the last fill then blackens what is left.
  g.SetFigureClipBegin(/*clear=*/true);
  ScopeGuard endClip([&] { g.ClearFigureClip(); });
  g.SetFigureClipMode(true);
  FillView(g, kBlack);
  g.SetFigureClipMode(false);
  {
    g.PushMatrix(Matrix::Rotate(MyMath::GetPosByCos(kIrisPhase, frame, 280, 360), size / 2, size / 2));
    ScopeGuard popMatrix([&] { g.PopMatrix(); });
    g.DrawScaledImage(globe, corner.x, corner.y, size, size, 0, 0, globe->GetWidth(), globe->GetHeight());
  }
  g.SetFigureClipEnd();
  FillView(g, kBlack);
}

// Draws part of a picture, scaled in percent about the middle of the place that it has unscaled.
void DrawPopping(Graphics& g, const Ref<Image>& image, const editor::Rect& source, float x, float y, int scale) {
  // At 80 percent a 40 by 20 part is drawn 32 by 16 and moved in by 4 and 2, so its middle stays
  // put.
  const float width = source.width * scale / 100.0f, height = source.height * scale / 100.0f;
  g.DrawScaledImage(image, x + (source.width - width) / 2, y + (source.height - height) / 2, width, height, source.x,
                    source.y, source.width, source.height);
}

editor::Rect WholeOf(const Ref<Image>& image) { return {0, 0, image->GetWidth(), image->GetHeight()}; }

}  // namespace

void SubFormEx::SetScreenEffectTypeOpen(ScreenEffectType type) {
  screenEffectTypeOpen_ = type;
  // Choosing a type also switches the effect on, even for DEFAULT.
  isUseScreenFadeIn_ = true;
}

void SubFormEx::SetScreenEffectTypeClose(ScreenEffectType type) {
  screenEffectTypeClose_ = type;
  isUseScreenFadeOut_ = true;
}

// The curtain falls in from the right and bounces at a third of its speed.
void SubFormEx::UpdateScreenEffectStart(int frame) {
  if (screenEffectTypeOpen_ != ScreenEffectType::CURTAIN) return;
  IsVisibleEx = frame > 0;
  // The speeds run -5, -10, -15, so from a width of 240 the curtain stands at 235, 225, 210. At
  // frame 10 it would pass the edge at -35 with speed -50: it is held at 0 and thrown back at 50 /
  // 3 = 16.
  screenEffectSpeed_ = frame > 0 ? screenEffectSpeed_ - kCurtainPullIn : 0;
  leftX_ = frame > 0 ? leftX_ + screenEffectSpeed_ : View::Width();
  if (leftX_ < 0) screenEffectSpeed_ = -screenEffectSpeed_ / 3;
  // The last step puts it exactly at the edge, wherever the bounce has left it.
  if (leftX_ < 0 || frame >= START_SCREEN_EFFECT_FRAME - 1) leftX_ = 0;
}

void SubFormEx::UpdateScreenEffectEnd(int frame) {
  if (screenEffectTypeClose_ != ScreenEffectType::CURTAIN) return;
  // Clears the speed left over from the opening. The curtain then goes to 10, 30, 60 and so on,
  // and the last step sets it to the view's width.
  if (frame == 0) screenEffectSpeed_ = leftX_ = 0;
  screenEffectSpeed_ += kCurtainPullOut;
  leftX_ = frame >= FINISH_SCREEN_EFFECT_FRAME - 1 ? View::Width() : leftX_ + screenEffectSpeed_;
}

void SubFormEx::DrawScreenEffect(Graphics& g) {
  const bool opening = subFormState_.Get() == STATE::FADE_IN;
  // A curtain is left out because it shows by moving leftX_, with nothing drawn over the screen.
  if (!IsFading() || (opening ? screenEffectTypeOpen_ : screenEffectTypeClose_) != ScreenEffectType::DEFAULT) return;
  // Undoes any shift of the origin, so the fill reaches the whole view.
  g.PushOrigin(0, 0);
  ScopeGuard popOrigin([&] { g.PopOrigin(); });
  const int frame = subFormState_.counter_;
  opening ? FillView(g, WithAlpha(kBlack, MyMath::GetPosByCos(START_SCREEN_EFFECT_FRAME, frame, kOpaque, 0)))
          : DrawIris(g, frame);
}

std::optional<int> SubFormEx::ButtonScale() const {
  if (!IsOpenEffect()) return {};
  // Held at its first step, 80 percent, until loopCounterEx_ reaches 4; from 10 on the result is
  // empty, and the callers here take that as 100.
  return Easing::BackOut(80, 100, BUTTON_START_FRAME, std::max(0, loopCounterEx_ - kWindowOpen));
}

int SubFormEx::SlideInOffset(int frame, int distance) {
  return MyMath::GetPosByCos(SCROLL_LIST_FRAME, frame, distance, 0);
}

std::array<int, 2> SubFormEx::WindowStyle::Size() const {
  const Ref<Image> picture = WindowPicture(*this);
  // Each side falls back by itself: a width of 200 with height -1 takes the picture's height, and
  // DrawWindow still draws it as a nine-slice.
  return {width == -1 ? picture->GetWidth() : width, height == -1 ? picture->GetHeight() : height};
}

// A window's frame shows alone while it opens and closes, its content not yet drawn or already gone; one that would
// read as a screen that failed to draw, as the scene of a new idea on its backdrop, is kept back then.
bool SubFormEx::DrawWindow(Graphics& g, const WindowStyle& style) {
  const bool opening = !isClosingWindow_ && loopCounterEx_ < kWindowOpen;
  const int scale = opening ? Graph::Easing(95, 100, START_PRODCTION_TIME, loopCounterEx_, 80) : 100;
  // True from count 3, one before kWindowOpen: the content may show then, while OPENED and the
  // cancel button wait for 4.
  isNotEffectStartOrEnd_ = !isClosingWindow_ && loopCounterEx_ > START_PRODCTION_TIME;
  // What is in the window, a list perhaps, is about to show, and the wheel waits for it.
  if (!isClosingWindow_ && !isNotEffectStartOrEnd_ && IsTopForm()) Canvas::GetInstance().HoldWheel();
  // A true answer moves the count on to 5, which also brings the end of the buttons' pop-in, at
  // 10, one update nearer.
  if (!isClosingWindow_ && loopCounterEx_ == kWindowOpen && Report(EVENT_ID::OPENED)) ++loopCounterEx_;

  const Ref<Image> image = WindowPicture(style);
  const auto [width, height] = style.Size();
  // Done before the early return, so the caller finds the origin at the window's corner even when
  // the answer is false.
  MyMath::SetOffsetPosCenter(g, width, height);
  if (!style.showsEmpty && !isNotEffectStartOrEnd_) return false;
  if (style.width == -1 && style.height == -1) {
    DrawPopping(g, image, WholeOf(image), style.addX, style.addY, scale);
  } else {
    // Corners that would overlap are not passed on: with a chip of 10, a picture 16 wide gets -1
    // across, whatever its height allows.
    const int chipX = image->GetWidth() < 2 * style.chip ? -1 : style.chip;
    const int chipY = image->GetHeight() < 2 * style.chip ? -1 : style.chip;
    const int w = width * scale / 100, h = height * scale / 100;
    editor::Shape::DrawNineSlice(g, image, style.addX + (width - w) / 2, style.addY + (height - h) / 2, w, h,
                                 editor::Shape::kWholePicture, {chipX, chipY, chipX, chipY});
  }
  DrawWindowCancelButton(g, style);
  return isNotEffectStartOrEnd_;
}

void SubFormEx::DrawWindowCancelButton(Graphics& g, const WindowStyle& style) {
  // Until the window is open, and again while it closes, there is no touch region either.
  if (!style.cancelButton || isClosingWindow_ || loopCounterEx_ < kWindowOpen) return;
  const int width = style.Size()[0];
  DrawCancelButton(g, style.addX + width + style.cancelShiftX, style.addY + style.cancelShiftY,
                   style.cancelMarginBottom);
}

void SubFormEx::DrawCancelButton(Graphics& g, float right, float top, int marginBottom) {
  const Ref<Image> cross = Res::GetImage(R::FormEditor::IMG_CANCEL_BUTTON);
  // The place is kept unscaled, so the touch region has its full size while the picture is still
  // popping in.
  const editor::Rect place{ToInt(right) - cross->GetWidth() - kCancelButtonInset, ToInt(top) + kCancelButtonInset,
                           cross->GetWidth(), cross->GetHeight()};
  DrawPopping(g, cross, WholeOf(cross), place.x, place.y, ButtonScale().value_or(100));
  const int value = Key::TouchValue(Key::ID::BACK);
  Margins margins = kCancelMargins;
  // 0 is a real margin here; only a negative value keeps the usual 15.
  if (marginBottom >= 0) margins.bottom = marginBottom;
  View::AddTouch(g, Key::STATE::KEYCLICK, Grown(place, margins), value,
                 TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY));
  // Its flash is what makes a click on it close the screen, as the Back key does.
  SetButtonFlash(value, [=, onScreen = editor::Rect{place.x + g.GetOriginX(), place.y + g.GetOriginY(), place.width,
                                                    place.height}] {
    // The flash runs later, when this origin no longer holds, so its rectangle was turned into
    // screen coordinates as the button was drawn.
    MyEffect::AddButtonEffect(cross, WholeOf(cross), onScreen);
  });
}

void SubFormEx::DrawArrowLR(Graphics& g, float betweenX, float topY, Key::STATE state, const Margins& margins,
                            float shiftX) {
  constexpr int kSwayPeriod = 12;
  const Ref<Image> arrows = Res::GetImage(R::FormEditor::IMG_ARW_BASE);
  // The picture holds both arrows side by side, the left one in its left half.
  const int width = arrows->GetWidth() / 2, height = arrows->GetHeight();
  // Either a smooth swing between -2 and 2 that repeats every 12 counts, or a step between 0 and 1
  // every 6.
  const float sway = IsWindowPageButtonAutoMove
                         ? 2 * std::cos(loopCounterEx_ * 2 * std::numbers::pi_v<float> / kSwayPeriod)
                         : formMan_.LoopCounter() / (kSwayPeriod / 2) % 2;
  // Taking off the origin keeps the pair centred in the view, wherever the window's corner is.
  const float middle = (View::Width() + 1) / 2 - g.GetOriginX() + shiftX;
  const int top = ToInt(topY) - height / 2;

  for (const bool left : {true, false}) {
    const editor::Rect source{left ? 0 : width, 0, width, height};
    const int x = ToInt(left ? middle - betweenX - width : middle + betweenX);
    const int value = Key::TouchValue(left ? keyIdPageLeft_ : keyIdPageRight_);
    // Only the picture sways, the two arrows in opposite directions; the touch region and the
    // flash stay at x.
    DrawPopping(g, arrows, source, left ? x - sway : x + sway, top, ButtonScale().value_or(100));
    const Margins reach = left ? margins : Margins{margins.right, margins.top, margins.left, margins.bottom};
    View::AddTouch(g, state, Grown({x, top, width, kArrowTouchHeight}, reach), value);
    SetButtonFlash(value, [=, place = editor::Rect{x + g.GetOriginX(), top + g.GetOriginY(), width, height}] {
      MyEffect::AddButtonEffect(arrows, source, place);
    });
  }
}

}  // namespace merrow
