/*
 * Lays out the contract screen: the crew's picture on top, the equipment with its arrows below it,
 * and the list of plans at the foot. The subclass fills the plan lists and changes equipmentNo_
 * and workerNum_. The equipment's name, its explanation and the arrows' visibility are read
 * through lambdas, so a new level shows without another Declare. The crew is drawn by hand,
 * because its spacing depends on the number of workers.
 */
#include "screens/build/SubFormConstructionBudget.h"

#include "R/Chara.h"
#include "R/Com.h"
#include "R/Ev.h"
#include "R/Num.h"
#include "R/Window.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/util/Define.h"
#include "park/util/ResourceManagerExtension.h"
#include "screens/build/Prices.h"
#include "screens/build/WorksWindow.h"
#include "screens/hud/SubFormStatusBarSub.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Ties FirstFocus to the arrow that raises the equipment; both places must use the same id.
constexpr int kHigherUid = 60;

Element Arrow(int frame, Key::ID key) {
  // Builds the same sprite twice, once as the button and once as a faint additive copy that blinks
  // on top of it. Sharing the lambda keeps the two on the same frame and at the same size.
  const auto arrow = [frame] { return Sprite(R::Window::SEB_SETTING_BUTTON00).Frame(frame).Size(30, 28); };
  return arrow().Button(key).TouchMargin(10, 10).Children({arrow().Alpha(70).Additive().Blink()});
}

}  // namespace

Layout SubFormConstructionBudget::Declare() {
  return Layout()
      .SoftKeys(SOFT::NONE, SOFT::OMAKASE)
      .FadeOut(ScreenEffectType::CURTAIN)
      .FirstFocus(kHigherUid)
      .Children({
          Tiles(R::Window::IMG_TILE_BG02).FullScreen(),
          Part(&statusBar_).Size(240, 150),
          WorksWindow(u"年間契約")
              .Children({
                  Clip().Size(206, 70).Align(TopCenter).OffsetY(29).Children({
                      Picture(R::Ev::IMG_EVENT_BG02).Size(206, 93).OffsetY(-21),
                      Custom([this](const OnDrawData& at) { OnDrawWorkers(at.g, at.x, at.y); }).Offset(34, 62),
                  }),
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(218, 112)
                      .Align(BottomCenter)
                      .OffsetY(-3)
                      .Children({
                          Plans().Align(BottomCenter).OffsetY(-3),
                          NineSlice(R::Window::IMG_NINE_SLICE_16)
                              .Size(65, 22)
                              .Offset(28, 3)
                              .Children({Label([this] { return Define::CONSTRUCTION_EQUIPMENT_NAMES[equipmentNo_]; })
                                             .Size(59, 11)
                                             .FitWidth()
                                             .Centered()
                                             .Font(11)
                                             .TextAlign(Center)}),
                          Arrow(0, kLowerKey).OffsetX(1).ShownIf([this] { return equipmentNo_ > 0; }),
                          Arrow(1, kHigherKey).Id(kHigherUid).OffsetX(90).ShownIf([this] {
                            // Together with the test on the lower arrow this hides the arrow that
                            // would lead out of the range 0 to kTopEquipment. The name and
                            // explanation tables are indexed by equipmentNo_ directly, so the
                            // value must stay in that range.
                            return equipmentNo_ < kTopEquipment;
                          }),
                          Clip().Size(24, 20).Offset(118, 6).Children(
                              {Sprite(R::Com::SEB_CHARA02).Image(R::Com::IMG_EVENT_CHARAS31).OffsetX(27).Mirrored()}),
                          Text([this] { return Define::CONSTRUCTION_EQUIPMENT_EXPLAINS[equipmentNo_]; })
                              .Size(78, 18)
                              .Align(TopRight)
                              .OffsetY(6)
                              .Font(10)
                              .TextAlign(Center),
                      }),
              }),
      });
}

// names_ sets the number of rows, and costs_ and costImgIds_ are read at the same index, so they
// must be as long as names_ and filled before the list is drawn.
Element SubFormConstructionBudget::Plans() {
  return Rows(ListOf(&names_).Cell(208, 20).Visible(1, 4).Bar(7).FillSelection().InitialSelection(&initialIndex_))
      .Children({
          Group().Size(208, 20).Children({
              Number(R::Num::SEB_NUM_8X10, [this](int row) { return MoneyDigits(costs_[row]); })
                  .Image(&costImgIds_)
                  .Align(MiddleRight)
                  .OffsetX(-7)
                  .TextAlign(MiddleRight),
              Label(&names_).Size(120, 15).FitWidth().Align(MiddleLeft).OffsetX(10).TextAlign(MiddleLeft),
              Line(Rgb(149, 149, 149)).Size(208, 0),
          }),
      });
}

void SubFormConstructionBudget::OnDrawWorkers(Graphics& g, int basex, int basey) const {
  constexpr int kSpan = 140, kRoomyCrew = 5, kStandingFrame = 10;
  // Up to five workers stand 140 / 4 = 35 pixels apart, so three stand at 0, 35 and 70. A larger
  // crew closes up to fit the same span: eight stand 140 / 7 = 20 apart, the last at 140. The
  // lower bound of five also keeps the divisor from reaching zero for a crew of one.
  const int spacing = kSpan / (std::max(workerNum_, kRoomyCrew) - 1);
  for (int i = 0; i < workerNum_; ++i) {
    ResourceManagerExtension::DrawSebImg(*AppData::resChara_(), g, basex + i * spacing, basey,
                                         R::Chara::SEB_SUBFORM_WAITING_RIGHT, kStandingFrame, R::Chara::IMG_WORKER_00);
  }
}

}  // namespace merrow
