// The rows of the timeline tab.
#include "R/Icon.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "park/util/Define.h"
#include "screens/feed/FeedElements.h"
#include "screens/feed/SubFormSNSWish.h"

namespace merrow {

using namespace layout;
using namespace feed;

namespace {

using Variant = TimelineRow::Variant;

constexpr int kRowWidth = 214, kRowHeight = 53;
constexpr int kBarGap = 4;  // Between the rows and the scroll bar.
// A guest's post shows the facility in a 60 x 45 picture at the row's right end, a ring of two pixels round its face.
constexpr int kPictureLeft = 152, kPictureWidth = 60, kPictureHeight = 45, kPictureRing = 2;
constexpr int kPictureTop = (kRowHeight - kPictureHeight) / 2 + 1;
constexpr int kFaceRight = kPictureLeft + kPictureWidth - kPictureRing;
constexpr int kFaceBottom = kPictureTop + kPictureHeight - kPictureRing;
// The poster stands at the right of that face, as in a snapshot of the two, and is cut at its ring, so that no part of
// the portrait sticks out past the frame, runs into the scroll bar or reaches the foot of the list. A guest's post
// about no facility keeps the frame and its sky, with the poster alone in it: left bare, the portrait's foot met the
// row's divider and looked cut off by it. A review shows its poster in the same place, down to the row's foot. The
// figure's middle is the middle of the room.
constexpr int kPosterLeft = 175, kPosterTop = 7;
constexpr int kPosterWidth = kFaceRight - kPosterLeft, kPosterMiddle = kPosterWidth / 2, kPosterFoot = 52;
constexpr int kFramedPosterHeight = kFaceBottom - kPosterTop, kPosterHeight = kRowHeight - kPosterTop;
constexpr int kMarkPitch = 20;

// The frame of the mark sheet for one of a review's three grades.
int MarkFrame(int marks, int index) {
  constexpr int kBits = 4, kWorst = 2;
  return std::min(marks >> (kBits * index) & ((1 << kBits) - 1), kWorst);
}

Element MarkHeadings() {
  List<Element> headings;
  for (const String& name : Define::SNS_REVIEW_ITEM_NAMES) {
    headings.Add(Box({Rgb(0, 91, 255)})
                     .Size(19, 8)
                     .OffsetX(kMarkPitch * headings.Count())
                     .Children({
                         Text(name).Size(20, 10).Centered().Font(7).White().TextAlign(Center),
                     }));
  }
  return Group().Children(headings);
}

}  // namespace

Element SubFormSNSWish::TimelineList() {
  const ListOptions list = ListOf(&timelineRows_)
                               .Cell(kRowWidth, kRowHeight)
                               .Visible(1, 3)
                               .Bar(kBarGap, kBar)
                               .Padding({1, 1, 1, 1})
                               .FillSelection(kSelectionYellow, {1, 1, 1, 1});
  return Rows(list)
      .Id(kListUids[Ordinal(Tab::Timeline)])
      .Align(BottomCenter)
      .Children({
          Line(kGrey).Size(217, 0).Align(BottomLeft).OffsetX(-2),
          ReviewInProgressPost(),
          CompletedReviewPost(),
          GuestPost(Variant::WishComeTrue, 15, {-69, -1}),
          NoticePost(),
          GuestPost(Variant::GuestPost, 14, {-70, -2}),
      });
}

Element SubFormSNSWish::Post(Variant variant) {
  // A guest's post of a wish stands in a white frame.
  Element post = variant == Variant::GuestPost ? Ring(kWhite) : Group();
  return post.Size(kRowWidth, kRowHeight).ShownIf([this, variant](int row) {
    return timelineRows_[row].variant == variant;
  });
}

Element SubFormSNSWish::ReviewInProgressPost() {
  const auto start = [this](int row) { OnInitModuleParts_SNSPhoto(*parts_SNSPhoto_[row], row); };
  return Post(Variant::ReviewInProgress)
      .Children({
          PosterName().Offset(74, 1),
          Part(&parts_SNSPhoto_, {.onInit = start}).Size(58, 46).Align(MiddleLeft).OffsetY(6),
          PostText().Size(144, 14).Offset(61, 13).TextAlign(MiddleLeft),
          StandingPoster({Speech(u"写真は\nまたね").Offset(-5, -26).Font(7).TextAlign(BottomCenter)}),
          DateStamp().Align(BottomRight).Offset(-35, -1),
          MarkHeadings().Offset(63, 27),
          Marks().Offset(64, 34),
          NewBadge(&isNews_).Offset(55, 1),
      });
}

Element SubFormSNSWish::CompletedReviewPost() {
  return Post(Variant::CompletedReview)
      .Children({
          PostText().Size(180, 14).Align(TopCenter).TextAlign(Center),
          StandingPoster(),
          DateStamp().Align(BottomLeft).OffsetY(-2),
          Picture(R::Window::IMG_BUTTON_PINK_01)
              .Size(118, 24)
              .Align(BottomCenter)
              .Offset(1, -16)
              .Button(CUSTOM_KEY_ID::SNS_LINK_BUTTON)
              .Children({
                  Text(FieldOf(timelineRows_, &TimelineRow::name))
                      .Size(100, 19)
                      .Centered()
                      .Font(9)
                      .White()
                      .TextAlign(Center),
              }),
          NewBadge(&isNews_).Offset(5, 1),
          Marks().Offset(81, 36),
      });
}

Element SubFormSNSWish::GuestPost(Variant variant, int textY, Pos dateOffset) {
  return Post(variant).Children({
      PosterName().Offset(28, 1),
      PostText().Offset(6, textY),
      FacilitySnapshot().Align(MiddleLeft).Offset(kPictureLeft, 1),
      StandingPoster({}, /*inThePicture=*/true),
      DateStamp().Align(BottomRight).Offset(dateOffset.x, dateOffset.y),
      NewBadge(&isNews_).Offset(5, 3),
  });
}

Element SubFormSNSWish::NoticePost() {
  return Post(Variant::Notice)
      .Children({
          PosterName().OffsetX(25),
          PostText().Offset(49, 15),
          DateStamp().Align(BottomRight).Offset(-4, -2),
          Clip()
              .Size(40, 40)
              .Align(MiddleLeft)
              .Offset(4, 6)
              .Children({
                  FaceCircle().Width(37).Centered().Children({
                      Figure(FieldOf(timelineRows_, &TimelineRow::charaImgId)).Scale(150).Centered().Offset(26, 48),
                  }),
              }),
          NewBadge(&isNews_).Offset(5, 3),
      });
}

Element SubFormSNSWish::PosterName() {
  return Text(FieldOf(timelineRows_, &TimelineRow::name)).Size(96, 13).Font(10).Color(kNameBlue).TextAlign(MiddleLeft);
}

Element SubFormSNSWish::PostText() {
  return Text(FieldOf(timelineRows_, &TimelineRow::explain)).Size(144, 36).Font(9).LineSpace(4).Color(kInk);
}

Element SubFormSNSWish::StandingPoster(std::initializer_list<Element> speech, bool inThePicture) {
  const auto layers = [this](int row) {
    const int body = timelineRows_[row].charaImgId;
    return Array<int>{body, body, -1};
  };
  const int height = inThePicture ? kFramedPosterHeight : kPosterHeight;
  return Clip()
      .Width(kPosterWidth)
      .Height(height)
      .Offset(kPosterLeft, kPosterTop)
      .Children({
          LayeredSprite(Pack::CHARA, FieldOf(timelineRows_, &TimelineRow::charaSebId), {.images = layers})
              .Size(36, 45)
              .Scale(150)
              .Offset(kPosterMiddle, kPosterFoot)
              .Children(speech),
      });
}

Element SubFormSNSWish::DateStamp() {
  return Group().Size(50, 16).Children({
      YearNumber(FieldOf(timelineRows_, &TimelineRow::year)).Offset(34, 3),
      SeasonIcon(FieldOf(timelineRows_, &TimelineRow::season)).Align(MiddleRight),
  });
}

Element SubFormSNSWish::FacilitySnapshot() {
  const auto of = [this](auto field) { return [this, field](int row) { return timelineRows_[row].facility.*field; }; };
  const auto thumbnail = of(&FacilityPicture::thumbnailImgId);
  const auto shown = of(&FacilityPicture::visible);
  const auto ownLayer = [&](int layer) {
    return Sprite(of(&FacilityPicture::pack), of(&FacilityPicture::sebId))
        .Image(of(&FacilityPicture::imgId))
        .Layer(layer)
        .Offset(29, 34)
        .ShownIf([shown, chosen = of(&FacilityPicture::layer), layer](int row) {
          return shown(row) && (chosen(row) < 0 || chosen(row) == layer);
        });
  };
  // The frame and its sky stand in every guest's post; the facility, when the post names one.
  return Box({Rgb(168, 168, 168), kWhite, kWhite})
      .Size(kPictureWidth, kPictureHeight)
      .Children({
          Gradient(Rgb(65, 215, 253), Rgb(189, 234, 244), 2)
              .Size(kPictureWidth - 2 * kPictureRing, kPictureHeight - 2 * kPictureRing)
              .Centered()
              .Clips()
              .Children({
                  Sprite(R::Thumbnail::SEB_THUMB)
                      .Image(thumbnail)
                      .Size(78, 58)
                      .Scale(90)
                      .Centered()
                      .ShownIf([shown, thumbnail](int row) { return shown(row) && thumbnail(row) >= 0; }),
                  ownLayer(0),
                  ownLayer(1),
              }),
      });
}

Element SubFormSNSWish::Marks() {
  List<Element> marks;
  for (int i = 0; i < Define::SNS_REVIEW_ITEM_NAMES.Length(); ++i) {
    marks.Add(Sprite(R::Icon::SEB_ICO16X16_GOODS_COM).OffsetX(kMarkPitch * i).Frame([this, i](int row) {
      return MarkFrame(timelineRows_[row].marks, i);
    }));
  }
  return Group().Children(marks);
}

}  // namespace merrow
