#include "screens/online/MigrationFormLayout.h"

#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/Font.h"
#include "framework/text/TextLayout.h"
#include "screens/online/OnlineLayout.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

using namespace layout;
using MF = MigrationForm;

namespace {

constexpr int kHelpWidth = 223, kHelpHeight = 249;
constexpr int kTitleBarInset = 2, kTitleBarWidth = 219, kTitleBarHeight = 17;
constexpr int kTitleMiddle = 111, kTitleTop = 5;
// The help text's box, its font and its line spacing.
constexpr int kHelpLeft = 5, kHelpTop = 25, kHelpTextWidth = 213, kHelpTextHeight = 167, kHelpFont = 8, kHelpSpace = 4;
// Each choice's line: its mark, its picture, its text and its region, from the line's top.
constexpr int kSendTop = 199, kReceiveTop = 220;
constexpr int kMarkLeft = 14, kMarkAbove = 3, kMarkWidth = 194, kMarkHeight = 18;
constexpr int kPictureLeft = 15, kPictureAbove = 2, kChoiceLeft = 57;
constexpr int kRegionAbove = 4, kRegionHeight = 20;
// The loading line stands this far in from the screen's right and above its bottom, and gains a dot every
// kFramesPerDot draws, up to three.
constexpr int kLoadingFromRight = 48, kLoadingAbove = 8, kLoadingFont = 10, kFramesPerDot = 20, kDotSteps = 4;
// The framework's pictures are drawn at twice the size they are shown.
constexpr float kHalfScale = 0.5f;

constexpr int kHelpRings[] = {Rgb(205, 205, 205), Rgb(133, 133, 133), Rgb(255, 255, 255)};
constexpr int kTitleBar = Rgb(255, 235, 190), kChosen = Rgb(255, 153, 0);
constexpr int kText = Rgb(30, 30, 30), kLoadingText = Rgb(32, 32, 32);

}  // namespace

Layout MigrationFormLayout::Declare() {
  return Layout().Panel().NoOpeningEffect().NoBlur().NoFinishProduction().Children({
      Loading().ShownIf([this] { return form_.thState_ == MF::THSTATE_RUN; }),
      Help().ShownIf([this] { return form_.state_ == MF::STATE_MIGRATION && form_.thState_ == MF::THSTATE_NONE; }),
  });
}

Element MigrationFormLayout::Loading() const {
  const auto text = [this] {
    return Concat(LT(u"読込中"), String(u"...").Substring(0, (form_.draw_ / kFramesPerDot) % kDotSteps));
  };
  return Label(text)
      .OffsetX([this] { return form_.GetGameWidth() - kLoadingFromRight; })
      .OffsetY([this] { return form_.GetGameHeight() - kLoadingAbove; })
      .TextAlign(BottomLeft)
      .Font(kLoadingFont)
      .Color(kLoadingText);
}

Element MigrationFormLayout::Choice(int row) const {
  const auto picture = [row](const OnDrawData& d) {
    const ScopeGuard popScale([&d] { d.g.PopMatrix(); });
    d.g.PushMatrix(Matrix::ScaleTemporary(kHalfScale, kHalfScale, d.x, d.y));
    Velmolib::DataTransfer().Draw(d.g, d.x, d.y, row);
  };
  const auto region = [row](const OnDrawData& d) {
    GameView::AddTouch(d.g, GameView::ID_DLGSEL, d.x, d.y, d.width, d.height, MF::KEY_VALUE_MIGRATION_SELECT + row);
  };
  return Group().OffsetY(row == 0 ? kSendTop : kReceiveTop).Children({
      Box({kChosen})
          .Offset(kMarkLeft, -kMarkAbove)
          .Size(kMarkWidth, kMarkHeight)
          .ShownIf([this, row] { return form_.migrationSelect_ == row; }),
      Custom(picture).Offset(kPictureLeft, -kPictureAbove),
      Label(String(row == 0 ? u"ゲームデータを送る" : u"ゲームデータを受け取る")).OffsetX(kChoiceLeft).Color(kText),
      Custom(region).OffsetY(-kRegionAbove).Size(kHelpWidth, kRegionHeight),
  });
}

Element MigrationFormLayout::Help() {
  const auto frame = [](const OnDrawData& d) {
    TellDrawnFrame(d.g, static_cast<float>(d.x), static_cast<float>(d.y), kHelpWidth, kHelpHeight);
    MF::FillBox(d.g, d.x, d.y, kHelpWidth, kHelpHeight, {kHelpRings[0], kHelpRings[1], kHelpRings[2]});
  };
  const auto title = [](const OnDrawData& d) {
    d.g.DrawString2(LT(u"<co=60,100,200>◆ ゲームデータの移行方法 ◆</co>"), d.x, d.y, Graphics::ANCHOR_CENTER);
  };
  // In its own small size, which the display language does not change.
  const auto help = [](const OnDrawData& d) {
    d.g.PushFont(kHelpFont);
    Font::PushLocalizeSetting(false);
    const ScopeGuard pop([&d] {
      Font::PopLocalizeSetting();
      d.g.PopFont();
    });
    const bool iphone = Config::APPLI_TYPE == Config::APPLITYPE_IPHONE;
    const String text = LT(
        u"① 現在プレイしている端末で\n「ゲームデータを送る」を選び、\n表示されるデータコードをメモします。\n\n② 移行先の端末で"
        u"アプリを起動し\n「ゲームデータを受け取る」を選び、\nパスワードを入力してダウンロードします。\n\n<co=255,64,0>データ"
        u"コードの有効期限は1週間です\n移行元の端末ではプレイ出来なくなります\n<0>から<1>へのデータ移行は出来ません</co>",
        String(iphone ? u"iOS\t異なるプラットフォーム" : u"Android\tiOS"));
    TextLayout::Draw(d.g, text, d.x, d.y, kHelpTextWidth, kHelpTextHeight, kText, kHelpSpace, Graphics::kCentered, false);
  };
  // In the middle of the whole view, not of the square.
  return Group()
      .OffsetX([this] { return form_.GetAnchorPos(kHelpWidth, kHelpHeight)[0] - online_layout::LayoutLeft(form_); })
      .OffsetY([this] { return form_.GetAnchorPos(kHelpWidth, kHelpHeight)[1] - online_layout::LayoutTop(form_); })
      .Size(kHelpWidth, kHelpHeight)
      .Children({
          Custom(frame),
          Box({kTitleBar}).Offset(kTitleBarInset, kTitleBarInset).Size(kTitleBarWidth, kTitleBarHeight),
          Custom(title).Offset(kTitleMiddle, kTitleTop),
          Custom(help).Offset(kHelpLeft, kHelpTop),
          // The receiving line is drawn first, as it always has been.
          Choice(1),
          Choice(0),
      });
}

}  // namespace merrow
