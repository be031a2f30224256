/*
 * Runs a message through fading in, staying and fading out, then closes its own form. Update moves
 * the offset and opacity, and Draw only reads them.
 */
#include "ui/forms/MiniMessage.h"

#include "framework/graphics/Graphics.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

constexpr int kRise = 10;
constexpr int kFont = 9;

}  // namespace

// Each fade lasts half a second's worth of frames, 15 at 30 per second.
bool MiniMessage::Fade(int fromY, int toY, int fromAlpha, int toAlpha) {
  const int frames = fps_ / 2;
  offsetY_ = MyMath::GetPosByCos(frames, myState_.counter_, fromY, toY);
  alpha_ = MyMath::GetPosByCos(frames, myState_.counter_, fromAlpha, toAlpha);
  return myState_.Wait(frames);
}

bool MiniMessage::Update() {
  switch (myState_.Get()) {
    case Phase::FADE_IN:
      if (Fade(kRise, 0, 0, kOpaque)) myState_.Set(Phase::STAY);
      break;
    case Phase::STAY:
      if (myState_.Wait(fps_ / 4)) myState_.Set(Phase::FADE_OUT);
      break;
    case Phase::FADE_OUT:
      // The offset goes from 10 to 0 and on to -10, so the text keeps rising. The closing pass
      // returns without the base update.
      if (Fade(0, -kRise, kOpaque, 0)) return Close(/*immediately=*/true);
      break;
  }
  return SubFormEx::Update();
}

void MiniMessage::Draw(Graphics& g) {
  SubFormEx::Draw(g);
  g.PushFont(kFont);
  ScopeGuard popFont([&] { g.PopFont(); });
  const int x = View::Width() / 2, y = View::Height() / 2 + offsetY_;
  g.DrawString(message_, x + 1, y + 1, Graphics::kCentered, WithAlpha(kBlack, alpha_));
  g.DrawString(message_, x, y, Graphics::kCentered, Rgb(255, 0, 0, alpha_));
}

}  // namespace merrow
