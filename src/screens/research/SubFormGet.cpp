#include "screens/research/SubFormGet.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Moji.h"
#include "R/Thumbnail.h"
#include "R/Uisozai.h"
#include "R/Vehicle.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "framework/graphics/Sprite.h"
#include "park/state/Res.h"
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

// A map chip stands on its foot at this place in the scene, whose rows it may use down to the last. Its top keeps a row
// clear of the ribbon, where the room allows.
constexpr int kMapChipY = 81, kMapChipFoot = 76, kSceneHeight = 93, kRibbonGap = 1;

// The first and the end row of a sheet layer's pixels that show, from the layer's foot; none for a clear layer.
std::optional<std::pair<int, int>> InkRows(const velmo::Sprite& layer, const Image& picture) {
  std::optional<std::pair<int, int>> rows;
  for (int y = 0; y < layer.H(); ++y) {
    for (int x = 0; x < layer.W(); ++x) {
      if (static_cast<unsigned>(picture.GetARGBPixel(layer.U() + x, layer.V() + y)) >> 24 == 0) continue;
      const int fromFoot = y - layer.H();
      rows = rows ? std::pair{rows->first, fromFoot + 1} : std::pair{fromFoot, fromFoot + 1};
      break;
    }
  }
  return rows;
}

}  // namespace

// A tall picture, a stall with its sign on the roof, stands lower than its place so far as it takes for its top to
// show whole under the ribbon, but never so far that the scene's edge cuts its foot; a flat one, a path, stays there.
void SubFormGet::ShowMapChip(Pack pack, int sebId, int imgId, int layer) {
  exhibit_ = Exhibit::MapChip;
  chipPack_ = pack;
  chipSebId_ = sebId;
  chipImgId_ = imgId;
  chipLayer_ = layer;
  chipY_ = kMapChipY;
  const Ref<Seb> sheet = Res::GetSeb({pack, sebId});
  const Ref<Image> picture = Res::GetImage({pack, imgId});
  if (!sheet || !picture) return;
  const velmo::Sprite drawn = sheet->GetSpriteLocal(0, layer);
  if (!drawn || drawn.TexId() == velmo::Sprite::TEXID_NONE) return;
  const auto rows = InkRows(drawn, *picture);
  if (!rows) return;
  const int top = kMapChipFoot + rows->first, bottom = kMapChipFoot + rows->second;
  chipY_ += std::max(0, std::min(kSceneRibbonFoot + kRibbonGap - top, kSceneHeight - bottom));
}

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
              .OffsetX(26)
              .OffsetY(&chipY_)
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
