/*
 * Places the ceremony's banner clear of the side buttons and draws the show while the park is in
 * view. Each such draw works out bannerY_ afresh from the buttons and the view size, and the
 * layout reads it through a pointer. BannerArea reports from the same field, so it reflects the
 * latest draw.
 */
#include "screens/title/SubFormOpeningCeremonySub.h"

#include <algorithm>
#include <limits>

#include "screens/title/ParkInView.h"
#include "ui/widgets/View.h"

namespace merrow {

namespace {

// Here y counts from the centred position, and a negative one lifts the banner.
Rect BannerAt(int y, int gameWidth, int gameHeight) {
  using Ceremony = SubFormOpeningCeremony;
  return {(gameWidth - Ceremony::kBannerWidth) / 2, (gameHeight - Ceremony::kBannerHeight) / 2 + y,
          Ceremony::kBannerWidth, Ceremony::kBannerHeight};
}

// Whether two rectangles come nearer than the gap, or share area.
bool ComesNear(const Rect& a, const Rect& b) {
  constexpr int kButtonsGap = SubFormOpeningCeremonySub::kButtonsGap;
  // The comparisons are strict, so rectangles exactly kButtonsGap apart do not count as near.
  return a.Left() < b.Right() + kButtonsGap && b.Left() < a.Right() + kButtonsGap &&
         a.Top() < b.Bottom() + kButtonsGap && b.Top() < a.Bottom() + kButtonsGap;
}

}  // namespace

// In a 240 by 320 view the banner spans y 101 to 128. If a button with its top at 110 meets it,
// the result is -45 - (128 + 4 - 110) = -67, and the banner ends at 106, 4 above that button.
int SubFormOpeningCeremonySub::BannerYClearOf(const List<Rect>& buttons, int gameWidth, int gameHeight) {
  const Rect banner = BannerAt(kBannerY, gameWidth, gameHeight);
  if (!buttons.Any([&](const Rect& button) { return ComesNear(banner, button); })) return kBannerY;
  int highest = std::numeric_limits<int>::max();
  // All buttons count here, not just those the banner meets, since moving up from one could bring
  // it against another.
  for (const Rect& button : buttons) highest = std::min(highest, button.Top());
  return kBannerY - (banner.Bottom() + kButtonsGap - highest);
}

Rect SubFormOpeningCeremonySub::BannerArea() const {
  if (currentTimeLineFrameId_ < 0 || currentTimeLineFrameId_ >= kBannerGoneFrame) return {};
  return BannerAt(bannerY_, View::Width(), View::Height());
}

void SubFormOpeningCeremonySub::Draw(Graphics& g) {
  if (!IsParkInView()) return;
  // This must come before the base draw, which uses the new height.
  bannerY_ = BannerYClearOf(GameForm::GetInstance().SideMenuCovers(), View::Width(), View::Height());
  SubFormOpeningCeremony::Draw(g);
}

}  // namespace merrow
