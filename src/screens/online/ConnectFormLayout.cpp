#include "screens/online/ConnectFormLayout.h"

#include "R/Connect.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

using namespace layout;
using CF = ConnectForm;

namespace {

// The status line is drawn small; the hint heading under it is in the usual font.
constexpr int kFont = 10;
constexpr int kStatusTop = 7, kHintTop = 30;
constexpr int kStatusColor = Rgb(240, 240, 240), kHintColor = Rgb(32, 32, 32);

}  // namespace

Layout ConnectFormLayout::Declare() {
  const auto debugging = [] { return CF::dispType_ == CF::DISP_TYPE_DEBUG; };
  return Layout().Panel().NoOpeningEffect().NoBlur().NoFinishProduction().Children({
      Sprite(R::Connect::SEB_CONNECT_BG),
      Status().OffsetY(kStatusTop),
      Label(u"～ヒント～")
          .Offset(CF::kWidth / 2, kHintTop)
          .TextAlign(TopCenter)
          .Color(kHintColor)
          .ShownIf([] { return CF::hintId_ != CF::kNoHint; }),
      // A release anywhere closes the debugging panel.
      Custom([](const OnDrawData&) { GameView::AddTouch(GameView::ID_DLGCMD); }).ShownIf(debugging),
  });
}

// The status word stands in the middle of the panel; its percentage and dots follow it, so that the word does not
// move as they change.
Element ConnectFormLayout::Status() {
  return Custom([](const OnDrawData& d) {
    d.g.PushFont(kFont);
    const ScopeGuard popFont([&d] { d.g.PopFont(); });
    const int wordWidth = d.g.StringWidth(LT(CF::StatusWord()));
    d.g.SetColor(kStatusColor);
    d.g.DrawString(CF::StatusText(), d.x + (CF::kWidth - wordWidth) / 2, d.y, Graphics::ANCHOR_LEFT);
  });
}

}  // namespace merrow
