#include "screens/title/SubFormTitle.h"

#include <algorithm>

#include "R/Load.h"
#include "framework/graphics/Seb.h"
#include "park/state/Res.h"
#include "screens/title/Decorations.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/MyMath.h"

namespace merrow {

using namespace layout;

namespace {

using Load = R::Load;
using Scatter = EmitterOptions::Scatter;

constexpr int kTimeLineFrames = 60;
constexpr int kSubTitleFrame = 46;

constexpr int kLogoScale = 28;  // Percent.

Element Logo() { return Sprite(Load::SEB_TITLE_LOGO).Scale(kLogoScale); }

// The logo, its glow and the subtitle under it stand this far below the view's top, and lower by the logo's drop.
constexpr int kLogoY = 64, kLogoGlowY = 65, kSubTitleY = 112;
constexpr int kLogoHalfHeight = 46;
// In a view taller than the title's own, the logo comes down to stand this far above the park's roofs, with the clouds
// and balloons in the sky over it: higher up, it left a band of empty sky between itself and the park.
constexpr int kLogoAboveRoof = 8;

Bound<int> BelowTheTop(int y, const int* drop) {
  return [y, drop] { return y + *drop; };
}

// The version stands left of the Quit key that the window draws in its corner, with room between them, and low on
// the flower border, which is drawn over the feet of the guests who walk along the foot of the screen: raised above
// the border, it stood in their band, and a guest passing behind it hid its figures.
constexpr int kVersionRight = 46;
constexpr int kVersionGap = 8;
constexpr int kVersionAboveFoot = 5;

Bound<int> VersionRight() {
  return [] { return -std::max(kVersionRight, GameView::GetInstance().GetSideSoftWidth() + kVersionGap); };
}

// The park is drawn at its own size where the view is wide enough for the castle and the big wheel, which stand whole
// in its middle 352 columns; a narrower view, as a standing one, shows it smaller, so that it cuts neither of them.
// Four columns spare on either side keep them whole however the drawn picture's edges round.
constexpr int kParkWidth = 600, kParkHeight = 240;
constexpr int kParkWholeWidth = 352 + 2 * 4;
// The highest roof stands this far below the top of the park's picture.
constexpr int kParkRoof = 70;

float ParkScale() {
  return std::min(1.0f, static_cast<float>(GameView::GetInstance().GetGameWidth()) / kParkWholeWidth);
}

int ParkLength(int length) { return ToInt(static_cast<float>(length) * ParkScale()); }

Bound<int> ParkSide(int length) {
  return [length] { return ParkLength(length); };
}

// The guests walk in two bands whose feet end where the flower border's flowers begin, so that the border, drawn over
// them, hides no more than the feet of the lowest: reaching further down, the lower band left a guest half hidden.
constexpr int kBorderTop = 28;  // From the foot of the screen.
constexpr int kUpperBand = 14, kLowerBand = 5;

// Guests who cross the screen, each at a height of their own within the band.
Element Walkers(bool leftwards, ImgId first, ImgId second) {
  const auto walk = [leftwards](const Particle& walker, int width, int) {
    const int x =
        MyMath::GetPosConstSpeed(walker.Life(), walker.PassageFrame(), leftwards ? width : 0, leftwards ? 0 : width);
    return PointF(x - walker.StartPlusX(), 0);
  };
  List<int> pictures{first, second};
  for (int id = Load::IMG_TITLE_WALKER_2; id <= Load::IMG_TITLE_WALKER_8; ++id) pictures.Add(id);

  return Emitter({.life = 300, .interval = 80, .limit = 2, .sheetStep = 1, .motion = walk, .randomImages = pictures})
      .Align(BottomLeft)
      .Width(ScreenWide(81))
      .Children({Sprite(Load::SEB_TITLE_CHARA00).Scale(150).Flip(leftwards ? 1 : 0)});
}

Element RisingBalloons() {
  static constexpr int kLife = 150;
  return Emitter({.interval = 60,
                  .limit = 20,
                  .scatter = Scatter::Width,
                  .sheetStep = kLife,
                  .spawn = [](int id) { return Particle(id, {.life = kLife, .maxAlpha = 0}); },
                  .motion = Drift(/*rises=*/true, 75, 5, 0),
                  .randomImages = {Load::IMG_TITLE_BALLOON_0, Load::IMG_TITLE_BALLOON_1, Load::IMG_TITLE_BALLOON_2,
                                   Load::IMG_TITLE_BALLOON_3}})
      .Children({Sprite(Load::SEB_TITLE_BALLOON_00).Scale(50)});
}

// Now and then a faint copy of the logo swells and fades.
Element LogoGlow() {
  static constexpr int kLife = 30;
  return Emitter({.interval = 120,
                  .delay = 40,
                  .scatter = Scatter::None,
                  .sheetStep = kLife,
                  .spawn = [](int id) { return Particle(id, {.life = kLife, .maxScale = 104, .maxAlpha = 0}); }})
      .Children({Logo().Alpha(60).Additive()});
}

}  // namespace

Layout SubFormTitle::Declare() {
  return Layout()
      .NoOpeningEffect()
      .SoftKeys(SOFT::SITE, SOFT::SYURYOU)
      .TimeLine(kTimeLineFrames, {MyFrameEvent(kTimeLineFrames - 1).Stop()})
      .Children({
          Picture(Load::IMG_TITLE_SKY_TOP).FullScreen(),
          Picture(Load::IMG_TITLE_SKY).Align(BottomLeft).Width(ScreenWide()).Height(400),
          Tiles(Load::IMG_TITLE_CLOUDS_NEAR, {.drift = {0.43f, 0}}).Width(ScreenWide()).Height(130).OffsetY(39),
          Tiles(Load::IMG_TITLE_CLOUDS_FAR, {.drift = {0.18f, 0}}).Width(ScreenWide()).Height(151).OffsetY(-1),
          Picture(Load::IMG_TITLE_PARK)
              .Width(ParkSide(kParkWidth))
              .Height(ParkSide(kParkHeight))
              .Align(BottomCenter)
              .Blend()
              .Keys({KeyFrame(0).Y(6).Alpha(188), KeyFrame(1, 20).Eased()}),
          Walkers(/*leftwards=*/true, Load::IMG_TITLE_WALKER_2, Load::IMG_TITLE_WALKER_1)
              .Height(kUpperBand)
              .Offset(-60, -kBorderTop),
          Walkers(/*leftwards=*/false, Load::IMG_TITLE_WALKER_0, Load::IMG_TITLE_WALKER_6)
              .Height(kLowerBand)
              .Offset(-20, kLowerBand - kBorderTop),
          Tiles(Load::IMG_TITLE_HEDGE, {.start = {-20, 0}})
              .Align(BottomLeft)
              .Width(ScreenWide())
              .Height(40)
              .OffsetY(1)
              .Blend()
              .Keys({KeyFrame(0).Alpha(0), KeyFrame(1, 20).Eased()}),
          RisingBalloons().Width(ScreenWide()).Height(100).OffsetY(27),
          Logo()
              .Id(kLogoUid)
              .Align(TopCenter)
              .OffsetY(BelowTheTop(kLogoY, &logoDrop_))
              .StepEvery(20)
              .HiddenIf(&logoHidden_)
              .Keys({KeyFrame(0, 18).Y(19).Alpha(0).Frame(0), KeyFrame(18, 20).Eased().Frame(0)}),
          ContinueButton().ShownIf(&showContinueButton_),
          LogoGlow().Align(TopCenter).OffsetY(BelowTheTop(kLogoGlowY, &logoDrop_)).HiddenIf(&logoHidden_),
          Label(&appVerText_)
              .Align(BottomRight)
              .OffsetX(VersionRight())
              .OffsetY(-kVersionAboveFoot)
              .Font(10)
              .White()
              .Outline(0, 0, 0)
              .TextAlign(BottomRight)
              .HiddenIf(&isCapturing_),
          SubTitle().ShownIf(&subTitleVisible_),
          StartButton(kStartKey, u"スタート", 20).ShownIf(&showStartButton_),
          StartButton(kNewGameKey, u"はじめから", 5).ShownIf(&showNewGameButton_),
      });
}

int SubFormTitle::LoneLogoDrop(int viewHeight) {
  const int roof = viewHeight - ParkLength(kParkHeight) + ParkLength(kParkRoof);
  return std::max(0, roof - kLogoAboveRoof - (kLogoY + kLogoHalfHeight));
}

void SubFormTitle::DropLogo(int drop) { logoDrop_ = drop; }

void SubFormTitle::Draw(Graphics& g) {
  LayoutForm::Draw(g);
  if (!logoHidden_) drawnLogoDrop_ = logoDrop_;
}

// The layout places the sheet's origin; the logo's own pixels lie about it. A hidden logo has no place in the layout,
// and keeps the one where it was last drawn, moved by the drop since.
std::optional<editor::Rect> SubFormTitle::LogoBounds() const {
  const std::optional<editor::Rect>& origin = At(kLogoUid).Node().bounds;
  const Ref<velmo::Seb> sheet = Res::GetSeb(Load::SEB_TITLE_LOGO);
  if (!origin || !sheet) return logoBounds_;
  const auto scaled = [](int length) { return ToInt(static_cast<float>(length) * kLogoScale / 100); };
  const velmo::Rect pixels = sheet->GetPixelRect(0);
  logoBounds_ = editor::Rect{origin->x + scaled(pixels.X), origin->y + logoDrop_ - drawnLogoDrop_ + scaled(pixels.Y),
                             scaled(pixels.Width), scaled(pixels.Height)};
  return logoBounds_;
}

Element SubFormTitle::StartButton(Key::ID key, const String& caption, int touchMargin) {
  return Sprite(Load::SEB_TITLE_BUTTON)
      .Size(92, 26)
      .Align(BottomCenter)
      .OffsetY(&newGameY_)
      .Button(key)
      .TouchMargin(touchMargin, touchMargin)
      .Children({
          Text(caption).Size(80, 14).Centered().White().TextAlign(Center),
      });
}

Element SubFormTitle::ContinueButton() {
  return Picture(Load::IMG_TITLE_CONTINUE_BUTTON)
      .Size(128, 62)
      .Align(BottomCenter)
      .OffsetY(&continueY_)
      .Button(kContinueKey)
      .Children({
          Text(&dataNameText_).Size(112, 26).Centered().OffsetY(-9).Font(10).White().LineSpace(4).TextAlign(Center),
          Text(u"つづきから").Size(60, 12).Align(BottomCenter).OffsetY(-9).White().TextAlign(Center),
      });
}

// It waits above the screen until the logo has landed.
Element SubFormTitle::SubTitle() {
  return Box({Rgb(255, 240, 66), Rgb(2, 3, 180)})
      .Size(94, 13)
      .Align(TopCenter)
      .OffsetY(BelowTheTop(kSubTitleY, &logoDrop_))
      .Alpha(64)
      .Keys({KeyFrame(0, kSubTitleFrame).Y(-33).Size(101, 13).Alpha(72)})
      .Children({
          Text(&textTitle_)
              .Size(83, 10)
              .Centered()
              .Font(7)
              .White()
              .TextAlign(Center)
              .Keys({KeyFrame(0, kSubTitleFrame).Hidden()}),
      });
}

}  // namespace merrow
