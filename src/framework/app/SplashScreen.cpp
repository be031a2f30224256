/*
 * Paints the launch logo, one whole frame for each Draw, and takes the stage of the show from the
 * clock and not from a count of frames. Start stores the game's frame rate and sets the logo's
 * own. A picture of exactly 1920 by 1080 fills the screen without fading, any other is faded in
 * and out as a centred logo. The Draw that reaches the end restores the rate and calls
 * OnFinishedMethod; a further Draw would do so again, so the caller has to heed IsDisposed.
 */
#include "framework/app/SplashScreen.h"

#include "framework/app/Canvas.h"
#include "framework/base/JSystem.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Velmolib.h"
#include "platform/Platform.h"

namespace velmo {
namespace {

// Milliseconds since the first Draw: the logo fades in from 300 to 800 and out from 2000 to 2500,
// and the bare background stays until 3000.
constexpr int kFadeInAt = 300, kFadeOutAt = 2000, kFadeMillis = 500, kEndAt = 3000;
constexpr int kFullWidth = 1920, kFullHeight = 1080;
// The logo's fades run at this rate, whatever the game's; the game's comes back when the logo ends.
constexpr int kLogoFrameRate = 60;

// A picture made for the whole screen is shown whole, and its edges are stretched over what remains.
void DrawFullPicture(Graphics& g, Image& picture, PixelSize screen, PixelSize canvas) {
  // The smaller ratio keeps the whole picture visible. A canvas and screen of 1280 by 800 give a
  // scale of 0.667 and a picture of 1280 by 720, with bands of 40 above and below.
  const float scale = std::min(canvas.width / float{kFullWidth}, canvas.height / float{kFullHeight});
  const int width = ToInt(kFullWidth * scale), height = ToInt(kFullHeight * scale);
  const int left = screen.width / 2 - width / 2, top = screen.height / 2 - height / 2;
  const int right = left + width, bottom = top + height;
  // Stretches the picture's first row up to the screen's edge. The strip reaches one pixel under
  // the picture, which is drawn last, so no gap shows at the join.
  if (top > 0) g.DrawScaledImage(picture, left, 0, width, top + 1, 0, 0, kFullWidth, 1);
  if (bottom < screen.height) {
    g.DrawScaledImage(picture, left, bottom - 1, width, screen.height - bottom + 1, 0, kFullHeight - 1, kFullWidth, 1);
  }
  if (left > 0) g.DrawScaledImage(picture, 0, top, left, height, 0, 0, 1, kFullHeight);
  if (right < screen.width) {
    g.DrawScaledImage(picture, right - 1, top, screen.width - right + 1, height, kFullWidth - 1, 0, 1, kFullHeight);
  }
  g.DrawScaledImage(picture, left, top, width, height, 0, 0, kFullWidth, kFullHeight);
}

void DrawFadingLogo(Graphics& g, Image& picture, PixelSize screen, PixelSize canvas, int age) {
  // The logo's corner colour fills the screen, so a plain border of the picture merges with the
  // background.
  g.FillRect(0, 0, screen.width, screen.height, picture.GetRGBPixel(0, 0) | Graphics::BLACK);
  const int opacity = age < kFadeOutAt ? Graph::Easing(0, 255, kFadeMillis, age - kFadeInAt, 0)
                                       : Graph::Easing(255, 0, kFadeMillis, age - kFadeOutAt, 0);
  // Half the canvas's width, in the picture's own proportions: 600 by 200 on a canvas 900 wide
  // becomes 450 by 150.
  const int width = canvas.width / 2, height = width * picture.Height() / picture.Width();
  g.PushRenderMode(Graphics::OP_ADD, opacity, 255 - opacity);
  g.DrawScaledImage(picture, screen.width / 2 - width / 2, screen.height / 2 - height / 2, width, height, 0, 0,
                    picture.Width(), picture.Height());
  g.PopRenderMode();
}

}  // namespace

Ref<SplashScreen> SplashScreen::Start() {
  const Ref<SplashScreen> logo = New<SplashScreen>();
  logo->bkTargetFrameRate_ = Platform::Current().TargetFrameRate();
  Platform::Current().SetTargetFrameRate(kLogoFrameRate);
  return logo;
}

void SplashScreen::Draw() {
  const int64_t now = JSystem::CurrentTimeMillis();
  // Time runs from the first Draw, not from Start, so a delay between them costs nothing. A clock
  // that was set back starts the show afresh instead of giving a negative age.
  if (beginTime_ == 0 || now < beginTime_) beginTime_ = now;
  // Capped before the cast, so a long pause cannot overflow the int.
  const int age = static_cast<int>(std::min<int64_t>(now - beginTime_, kEndAt));

  Canvas& canvas = Canvas::GetInstance();
  canvas.PaintScreen([&](Graphics& g) {
    Image& picture = *Velmolib::img()[Velmolib::Splash().GetSprite(0, 0).TexId()];
    const PixelSize screen = Window::Current().ScreenSize(), area{canvas.GetWidth(), canvas.GetHeight()};
    const bool full = picture.Width() == kFullWidth && picture.Height() == kFullHeight;
    full ? DrawFullPicture(g, picture, screen, area) : DrawFadingLogo(g, picture, screen, area, age);
  });

  if (age < kEndAt) return;
  isDisposed_ = true;
  Platform::Current().SetTargetFrameRate(bkTargetFrameRate_);
  // The flag and the frame rate are settled before the call. The copy lets the callback replace
  // OnFinishedMethod while it runs.
  if (const auto method = OnFinishedMethod) method();
}

}  // namespace velmo
