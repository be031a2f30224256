#include "screens/research/SubFormGetSubjectSub.h"

#include <algorithm>

#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/SoundDefine.h"
#include "screens/research/ResearchElements.h"
#include "ui/widgets/Colors.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kMessageHeight = 60;
constexpr int kSceneWidth = 206;

// A white disc behind the thumbnail of a facility, so that it stands out from the scene.
constexpr int kFacilityRadius = 36;
constexpr int kFacilityDiscAlpha = 228;
constexpr int kThumbnailWidth = 55, kThumbnailHeight = 39;
constexpr Point kThumbnailFromCentre{-27, -16};

// Whether the research offers one of the power's subjects.
bool OffersPower(const ResearchData& research, int powerId) {
  if (!research.subjectIds) return false;
  return std::ranges::any_of(research.subjectIds, [powerId](int subjectId) {
    const SubjectData* subject = Data::Subject.Find(subjectId);
    return subject && subject->powerId == powerId;
  });
}

}  // namespace

SubFormGetSubjectSub::SubFormGetSubjectSub(int powerId) : RevealingPopup(kMessageHeight), powerId_(powerId) {}

Element SubFormGetSubjectSub::FacilityDisc() {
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

Layout SubFormGetSubjectSub::Declare() {
  const Element lettering = Sprite(R::Moji::SEB_GET).Size(48, 22).Align(TopCenter).OffsetY(3);
  return Layout()
      .TouchAnywhere(kScreenKey, Key::STATE::KEYPRESS)
      .Children({
          ScreenWindow({}).Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(218, 172)
                  .Align(TopCenter)
                  .OffsetY(34)
                  .Children({
                      CheeringScene({lettering}, Sprite(R::Icon::SEB_ICO24X24_BOOK).Frame(&iconFrame_).Scale(150),
                                    {FacilityDisc()})
                          .OffsetY(6),
                      Revealed(Text(&message_).Size(206, kMessageHeight).LineSpace(6).TextAlign(TopCenter))
                          .OffsetY(103),
                      NextArrow(),
                  }),
          }),
      });
}

void SubFormGetSubjectSub::FirstUpdate() {
  const PowerData* power = Data::Power.Find(powerId_);
  if (!power) {
    Close();
    return;
  }
  apdat_.PlayJingleEx(SoundDefine::Get);
  message_ = DialogData::Get(DialogData::GetSubject, 0, power->name);
  iconFrame_ = power->iconFrame;
  ShowFacility();
}

Point SubFormGetSubjectSub::GetRandomPoint() { return {-70, 16}; }

void SubFormGetSubjectSub::ShowFacility() {
  facilities_.Clear();
  for (const ResearchData& research : Data::Research) {
    FacilityData* facility = research.GetFacilityData();
    if (facility && facility->isFound() && OffersPower(research, powerId_)) facilities_.Add(facility);
  }
  const Point at = GetRandomPoint();
  facilityX_ = at.X;
  facilityY_ = at.Y;

  // The first of them that has a picture of its own.
  for (const FacilityData* facility : facilities_) {
    if (facility->thumbnailImgId < 0) continue;
    facilityImgId_ = facility->thumbnailImgId;
    facilityVisible_ = true;
    return;
  }
}

}  // namespace merrow
