/*
 * Runs the dialog that asks for a store review and draws it about the view's centre. After FadeIn,
 * Update counts the opening frames while Draw shows only the shade; without FadeIn the window is
 * there from the first frame. Once it is shown, Update turns select and the back label into an
 * answer, which Answer records in result_ and passes on to ReviewManager. Draw reads result_ to
 * choose between the request and the thanks.
 */
#include "framework/app/ReviewForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/ReviewManager.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Velmolib.h"

namespace velmo {
namespace {

constexpr int FRAME_MAX = 20;
// The shade behind the request darkens over the first frames of its opening.
constexpr int kShadeFadeFrames = 10;
constexpr int kFramePicture = 34;
constexpr int kMascotLayer = 12, kBalloonLayer = 14, kHandLayer = 15;
// A touch that opened the request does not answer it.
constexpr int64_t kOpeningGuardMillis = 100;

// The places of the request about the view's centre. Its touch region reaches below the window, over the hand.
constexpr Rect kWindow{-100, -65, 200, 130};
constexpr int kTouchBelowWindow = 16;
constexpr int kTitleTop = 4;
constexpr Point kMascot{-90, -43}, kBalloon{-90, -34}, kHand{-74, 46};
constexpr Rect kBalloonText{6, 4, 168, 14};  // Within the balloon.
constexpr Rect kButton{-60, 43, 120, 16};
// The mascot blinks, and the hand taps, every so many frames.
constexpr int kBlinkFrames = 10, kTapFrames = 5;

// The picture has three rows of three pieces for the window, and a fourth for its title bar.
void DrawFrame(Graphics& g, const Rect& window) {
  // For the 200 by 130 window the columns are 16, 168 and 16 wide and the middle row is 98 high,
  // so only the corners keep their size. The title bar goes last because it covers the top 20
  // pixels of the rows already drawn.
  constexpr int kPiece = 16, kTitleBarHeight = 20;
  const auto drawRow = [&](int row, int y, int height, int sourceHeight) {
    const int lefts[] = {window.X, window.X + kPiece, window.Right() - kPiece, window.Right()};
    for (int i = 0; i < 3; ++i) {
      g.DrawScaledImage(Velmolib::img()[kFramePicture], lefts[i], y, lefts[i + 1] - lefts[i], height, i * kPiece,
                        row * kPiece, kPiece, sourceHeight);
    }
  };
  drawRow(0, window.Y, kPiece, kPiece);
  drawRow(1, window.Y + kPiece, window.Height - 2 * kPiece, kPiece);
  drawRow(2, window.Bottom() - kPiece, kPiece, kPiece);
  drawRow(3, window.Y, kTitleBarHeight, kTitleBarHeight);
}

}  // namespace

bool ReviewForm::Init() {
  result_ = RESULT_NONE;
  // While the request is still opening the label stays empty; Update sets it when the window
  // appears.
  SetSoftLabel(u"", fadeFrame_ == kShown ? String(u"戻る") : String(u""));
  return LibraryFormBase::Init();
}

bool ReviewForm::Update() {
  LibraryFormBase::Update();
  if (fadeFrame_ != kShown) {
    // Counting from 0, nineteen updates return here and the twentieth shows the window, so no key
    // is looked at before that.
    if (++fadeFrame_ < FRAME_MAX) return true;
    fadeFrame_ = kShown;
    canvas_->SetInputGuard(kOpeningGuardMillis);
    SetSoftLabel(u"", u"戻る");
  } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // The first select opens the store page and leaves the form up with its thanks; the second one
    // closes it.
    if (result_ == RESULT_REVIEW) return Pop();
    Canvas::OpenBrowser(Config::URL_REVIEW);
    Answer(RESULT_REVIEW);
  } else if (IsPushSoftLabel(u"戻る")) {
    Answer(RESULT_CANCEL);
    Pop();
  }
  return true;
}

void ReviewForm::Answer(int result) {
  result_ = result;
  ReviewManager::ChangeState(ReviewManager::STATE_FINISH, 0);
}

void ReviewForm::Draw(Graphics& g) {
  const look::WholeScreen screen(
      g, fadeFrame_ == kShown ? look::kHalfShade : Graph::Easing(0, look::kHalfShade, kShadeFadeFrames, fadeFrame_, 0));
  // Leaving here also skips AddTouch, so the form has no touch region until its window is visible.
  if (fadeFrame_ != kShown) return;
  const bool reviewed = result_ == RESULT_REVIEW;
  const Point center(viewW_ / 2, viewH_ / 2);
  const auto about = [&](const Rect& r) { return Rect(center.X + r.X, center.Y + r.Y, r.Width, r.Height); };
  Seb& sheet = Velmolib::Review();

  const Rect window = about(kWindow);
  DrawFrame(g, window);
  g.DrawString(titleMessage_, center.X, window.Y + kTitleTop, Graphics::ANCHOR_CENTER, titleColor_);
  // The layer alternates between 12 and 13: at update_ 25 it is 12, at 35 it is 13.
  sheet.Draw(g, center.X + kMascot.X, center.Y + kMascot.Y, 0, kMascotLayer + update_ / kBlinkFrames % 2);
  if (fukidashiVisible_) {
    const Point at = center + kBalloon + fukidashiOffset_;
    sheet.Draw(g, at.X, at.Y, 0, kBalloonLayer);
    look::DrawCentered(g, reviewed ? thanksMessage_ : fukidashiMessage_,
                       {at.X + kBalloonText.X, at.Y + kBalloonText.Y, kBalloonText.Width, kBalloonText.Height},
                       fukidashiColor_);
  }

  const Rect button = about(kButton);
  g.FillRect(button.X, button.Y, button.Width, button.Height, selectColor_);
  look::DrawCentered(g, reviewed ? endMessage_ : writeMessage_, button, writeColor_);
  sheet.Draw(g, center.X + kHand.X + update_ / kTapFrames % 2, center.Y + kHand.Y, 0, kHandLayer);

  // Before a review the region is the window and 16 pixels more, 146 high; afterwards it is the
  // whole view.
  const Rect touch =
      reviewed ? Rect(0, 0, viewW_, viewH_) : Rect(window.X, window.Y, window.Width, window.Height + kTouchBelowWindow);
  AddTouch(g, ID_DLGCMD, touch.X, touch.Y, touch.Width, touch.Height, VALUE_SELECT);
}

}  // namespace velmo
