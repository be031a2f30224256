#include "screens/research/SubFormGet.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Moji.h"
#include "R/Thumbnail.h"
#include "R/Uisozai.h"
#include "R/Vehicle.h"
#include "screens/research/ResearchElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormGet::Declare() {
  return Layout()
      .NoOpeningEffect()
      .TouchAnywhere(Key::ID::_0, Key::STATE::KEYPRESS)
      .Children({
          TitledWindow().Children({
              PopupPanel().Children({Scene(), UnrolledMessage(102, kMessageHeight, /*lineSpace=*/6), NextMark(3)}),
          }),
      });
}

namespace {

// How much lower than its place a map chip stands, so that a stall's sign on its roof stands whole below the ribbon and
// the stall's foot still on the scene.
constexpr int kMapChipDrop = 21;

}  // namespace

Element SubFormGet::Scene() {
  const auto is = [this](Exhibit exhibit) { return [this, exhibit] { return exhibit_ == exhibit; }; };
  return ScenePicture(R::Ev::IMG_EVENT_BG03)
      .Children({
          // Below the ribbon rather than in the middle, where the ribbon would hide its top.
          Sprite(R::Thumbnail::SEB_THUMB)
              .Image(&chipImgId_)
              .Size(78, 58)
              .Align(TopCenter)
              .OffsetY(kSceneRibbonFoot)
              .ShownIf(is(Exhibit::Thumbnail)),
          Sprite(&chipPack_, &chipSebId_)
              .Image(&chipImgId_)
              .Layer(&chipLayer_)
              .Size(48, 128)
              .Centered()
              .Offset(26, 81 + kMapChipDrop)
              .ShownIf(is(Exhibit::MapChip)),
          Custom([this](const OnDrawData& at) { OnDrawVehicle(at); })
              .Size(48, 80)
              .Align(TopCenter)
              .Offset(24, 56)
              .ShownIf(is(Exhibit::Vehicle)),
          Sprite(R::Vehicle::SEB_PARADE_FLOAT_00_RIGHT)
              .Image(&chipImgId_)
              .Size(80, 80)
              .Align(TopCenter)
              .Offset(39, 77)
              .ShownIf(is(Exhibit::ParadeFloat)),
          Picture(R::Uisozai::IMG_GET_EVENT_BACK)
              .Size(120, 40)
              .Align(TopCenter)
              .OffsetY(-4)
              .Children({
                  Sprite(R::Moji::SEB_GET).Size(48, 22).Align(TopCenter).OffsetY(3),
              }),
          Sprite(R::Com::SEB_CHARA_JUMP).Offset(28, 85).Scale(120).StepEvery(),
          Sprite(R::Ev::SEB_GET_CHARA00).Offset(178, 85).Scale(120).StepEvery(),
      });
}

}  // namespace merrow
