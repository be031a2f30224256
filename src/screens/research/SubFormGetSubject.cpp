#include "screens/research/SubFormGetSubject.h"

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

// A white disc behind the thumbnail of a facility, so that it stands out from the scene.
constexpr int kFacilityRadius = 36;
constexpr int kFacilityDiscAlpha = 228;
constexpr int kThumbnailWidth = 55, kThumbnailHeight = 39;
constexpr Point kThumbnailFromCentre{-27, -16};

}  // namespace

Element SubFormGetSubject::FacilityDisc() {
  constexpr int kDiameter = 2 * kFacilityRadius;
  return Circle(kWhite)
      .Size(kDiameter, kDiameter)
      .Alpha(kFacilityDiscAlpha)
      .OffsetX([this] { return kSceneWidth / 2 + facilityX_ - kFacilityRadius; })
      .OffsetY([this] { return facilityY_ - kFacilityRadius; })
      .ShownIf(&facilityVisible_)
      .Children({
          Picture(Pack::THUMBNAIL, &facilityImgId_)
              .Size(kThumbnailWidth, kThumbnailHeight)
              .Offset(kFacilityRadius + kThumbnailFromCentre.X, kFacilityRadius + kThumbnailFromCentre.Y),
      });
}

}  // namespace merrow
