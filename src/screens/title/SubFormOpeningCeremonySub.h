#pragma once

#include "screens/title/SubFormOpeningCeremony.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {

// The overlay that celebrates a park's first morning. The park screen draws it over the map and beneath its own
// buttons, which stay whole while it plays.
class SubFormOpeningCeremonySub : public SubFormOpeningCeremony, public IUnderButtonsUIForm {
 public:
  // The room kept between the banner and a button, in view units.
  static constexpr int kButtonsGap = 4;

  void Draw(Graphics& g) override;

  // Where the banner stands, from the middle of a game screen of this size, so as to keep clear of these rectangles
  // of the buttons down its right edge: at its own place when it meets none of them, as it does on a screen lying on
  // its side, or else above the highest of them, as on a standing screen, where it would cover the top button's name.
  static int BannerYClearOf(const List<Rect>& buttons, int gameWidth, int gameHeight);
  // What the banner covers of the game screen, at its full size, from the moment that it begins to grow until it
  // vanishes in the flash: empty before and after.
  Rect BannerArea() const;
};

}  // namespace merrow
