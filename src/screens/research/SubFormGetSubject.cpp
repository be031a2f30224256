#include "screens/research/SubFormGetSubject.h"

#include <algorithm>

#include "R/Icon.h"
#include "R/Moji.h"
#include "screens/research/ResearchElements.h"
#include "ui/widgets/Colors.h"

namespace merrow {

using namespace layout;

Layout SubFormGetSubject::Declare() {
  const Element lettering = Sprite(R::Moji::SEB_GET).Size(48, 22).Align(TopCenter).OffsetY(3);
  return Layout()
      .TouchAnywhere(kScreenKey, Key::STATE::KEYPRESS)
      .Children({
          ScreenWindow({}).Children({
              PopupPanel().Children({
                  CheeringScene({lettering}, Sprite(R::Icon::SEB_ICO24X24_BOOK).Frame(&iconFrame_).Scale(150),
                                {FacilityDisc()})
                      .OffsetY(6),
                  Revealed(Text(&message_).Size(206, kMessageHeight).LineSpace(6).TextAlign(TopCenter)).OffsetY(103),
                  NextArrow(),
              }),
          }),
      });
}

namespace {

// A white disc behind the thumbnail of a facility, so that it stands out from the scene. The thumbnail is drawn at
// half its own 78 x 58 pixels, the largest size that stands whole in the corner left of the ribbon, clear of the
// cheering figure below; the disc's middle moves left of the given point as far as the ribbon needs.
constexpr int kFacilityRadius = 25;
constexpr int kFacilityDiscAlpha = 228;
constexpr int kThumbnailWidth = 39, kThumbnailHeight = 29;
constexpr int kRibbonGap = 1;

constexpr int kRightmostDiscMiddle = kSceneRibbonLeft - kRibbonGap - (kThumbnailWidth - kThumbnailWidth / 2);

}  // namespace

Element SubFormGetSubject::FacilityDisc() {
  constexpr int kDiameter = 2 * kFacilityRadius;
  return Circle(kWhite)
      .Size(kDiameter, kDiameter)
      .Alpha(kFacilityDiscAlpha)
      .OffsetX([this] { return std::min(kSceneWidth / 2 + facilityX_, kRightmostDiscMiddle) - kFacilityRadius; })
      .OffsetY([this] { return facilityY_ - kFacilityRadius; })
      .ShownIf(&facilityVisible_)
      .Children({
          Picture(Pack::THUMBNAIL, &facilityImgId_)
              .Size(kThumbnailWidth, kThumbnailHeight)
              .Offset(kFacilityRadius - kThumbnailWidth / 2, kFacilityRadius - kThumbnailHeight / 2),
      });
}

}  // namespace merrow
