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

// The picture has three rows of three pieces for the window, and a fourth for its title bar.
void DrawFrame(Graphics& g, const Rect& window) {
  constexpr int kPiece = 16;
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
  drawRow(3, window.Y, 20, 20);
}

}  // namespace

bool ReviewForm::Init() {
  result_ = RESULT_NONE;
  SetSoftLabel(u"", fadeFrame_ == kShown ? String(u"戻る") : String(u""));
  return LibraryFormBase::Init();
}

bool ReviewForm::Update() {
  LibraryFormBase::Update();
  if (fadeFrame_ != kShown) {
    if (++fadeFrame_ < FRAME_MAX) return true;
    fadeFrame_ = kShown;
    canvas_->SetInputGuard(100);
    SetSoftLabel(u"", u"戻る");
  } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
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
  if (fadeFrame_ != kShown) return;
  const bool reviewed = result_ == RESULT_REVIEW;
  const int cx = viewW_ / 2, cy = viewH_ / 2;
  Seb& sheet = Velmolib::Review();

  DrawFrame(g, {cx - 100, cy - 65, 200, 130});
  g.DrawString(titleMessage_, cx, cy - 61, Graphics::ANCHOR_CENTER, titleColor_);
  sheet.Draw(g, cx - 90, cy - 43, 0, kMascotLayer + update_ / 10 % 2);
  if (fukidashiVisible_) {
    const Point at = Point(cx - 90, cy - 34) + fukidashiOffset_;
    sheet.Draw(g, at.X, at.Y, 0, kBalloonLayer);
    look::DrawCentered(g, reviewed ? thanksMessage_ : fukidashiMessage_, {at.X + 6, at.Y + 4, 168, 14},
                       fukidashiColor_);
  }

  const Rect button(cx - 60, cy + 43, 120, 16);
  g.FillRect(button.X, button.Y, button.Width, button.Height, selectColor_);
  look::DrawCentered(g, reviewed ? endMessage_ : writeMessage_, button, writeColor_);
  sheet.Draw(g, cx - 74 + update_ / 5 % 2, cy + 46, 0, kHandLayer);

  const Rect touch = reviewed ? Rect(0, 0, viewW_, viewH_) : Rect(cx - 100, cy - 65, 200, 146);
  AddTouch(g, ID_DLGCMD, touch.X, touch.Y, touch.Width, touch.Height, VALUE_SELECT);
}

}  // namespace velmo
