/*
 * Lays out the feed's window and the promotion counter beside it. The window's pages are states of
 * one timeline, and each page is tied to its state; a derived class picks the state, sets
 * activeTab_ and fills that tab's rows. The tab buttons send keys 0 to 2, and the lists carry the
 * ids of kListUids, by which the focus and the selected row are found. Nothing here changes the
 * data: texts, marks and the counter's motion are bound to fields that the derived class writes.
 */
#include "screens/feed/SubFormSNSWish.h"

#include "R/Charapart.h"
#include "R/Gauge.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/util/Define.h"
#include "screens/feed/FeedElements.h"
#include "screens/guests/Parts_FansSub.h"
#include "screens/hud/SubFormMenu.h"

namespace merrow {

using namespace layout;
using namespace feed;

namespace {

Element Icon(ImgId picture) { return Picture(picture).Size(16, 16); }

}  // namespace

Layout SubFormSNSWish::Declare() {
  // This MAX_ID is the one from TimeLineEventId, 4, as Tab's own must be written Tab::MAX_ID.
  // There are four pages to three tabs because the Wish tab has two: the list, and the fans once
  // every wish is completed. The vacant text belongs to no page, so whoever fills a tab must also
  // clear or set it. The tabs stand 70 pixels apart and are 66 wide, which leaves 4 between them.
  return Layout().States(MAX_ID).Children({
      Window({.title = &title_, .picture = R::Window::IMG_NINE_SLICE_28, .stretch = true, .titleY = 16})
          .Size(240, 220)
          .OffsetY(WindowOffsetY)
          .Children({
              Group()
                  .Size(220, 185)
                  .Align(BottomLeft)
                  .Offset(6, -7)
                  .Children({
                      TimelineList().OnFrames({Timeline}),
                      WishList().OnFrames({Wish}),
                      ReviewerGrid().OnFrames({Reviewer}),
                      FansPage().OnFrames({WishCompleted}),
                      Line(kGrey).Size(217, 0).Offset(1, 22),
                      TabButton(Tab::Timeline, -70, Icon(R::Icon::IMG_ICO16X16_TIMELINE).Offset(1, 3)),
                      TabButton(Tab::Wish, 0, Icon(R::Icon::IMG_ICO16X16_WISH).Offset(6, 1)),
                      TabButton(Tab::Channel, 70, Icon(R::Icon::IMG_ICO16X16_CHANNEL).Offset(2, 2)),
                      // A grey that reads on the panel's white: the hint's pale grey asked for a hard look.
                      Text(&vacantText_)
                          .Size(200, 30)
                          .Align(TopCenter)
                          .OffsetY(30)
                          .Font(9)
                          .LineSpace(4)
                          .Color(112, 112, 112)
                          .TextAlign(TopCenter),
                  }),
          }),
      PromotionCounter().ShownIf(&promoButtonVisible_),
  });
}

Element SubFormSNSWish::TabButton(Tab tab, int x, const Element& icon) {
  // The plus sign before these two in the text's colour below makes plain values of them, so the
  // lambda can use them without a capture.
  constexpr int kActive = Rgb(93, 147, 245), kInactive = Rgb(128, 128, 128);
  // The underline of each tab has a blue of its own.
  constexpr std::array<int, kTabCount> kUnderlines{Rgb(93, 147, 244), Rgb(93, 147, 244), Rgb(93, 148, 245)};
  constexpr int kBadgeDrop = 1, kLabelDrop = 2;
  // One number serves as the tab's key and as its place in the ids, names, underlines, visibility
  // and news. Reordering Tab means reordering all of these.
  const int index = Ordinal(tab);
  // Reads activeTab_ anew whenever it is asked, so the underline and the text colour follow a
  // change of tab without a new layout. It holds the tab by value, since the parameter is gone by
  // then.
  const auto isActive = [this, tab] { return activeTab_ == tab; };
  // The icon arrives as a const reference, so a copy is made before its focus setting is changed.
  return Group()
      .Id(kTabUids[index])
      .Size(66, 22)
      .Align(TopCenter)
      .Offset(x, 1)
      .ShownIf(&tabVisibles_[index])
      .Touch(Key::ID{index})
      .TouchOn(Key::STATE::KEYPRESS)
      .TouchMargin(0, 40, 0, 0)
      .Children({
          Box({kUnderlines[index]}).Size(66, 3).Align(BottomCenter).ShownIf(isActive),
          // The icon comes near the tab's top, where the frame round the chosen tab runs as it breathes in: the frame
          // passes behind it rather than across it.
          Element(icon).KeepsFocusFrameOff(),
          Text(Define::SNS_WISH_TAB_NAMES[index])
              .Size(42, 12)
              .Align(MiddleLeft)
              .Offset(22, kLabelDrop)
              .Font(10)
              .Color([isActive] { return isActive() ? +kActive : +kInactive; })
              .TextAlign(MiddleLeft),
          // In the corner over the label's free end, clear of the icon that begins the tab. The tab's top comes to two
          // pixels of the line along the top of the window's panel, so the badge, which bobs a pixel up, stands a pixel
          // into the tab to keep off that line, and the label sits a little low to leave it room.
          NewBadge(&tabNews_[index]).Align(TopRight).Offset(-1, kBadgeDrop),
      });
}

Element SubFormSNSWish::FansPage() {
  // SubFormSNSWishSub calls parts_Fans_ in Init and on every UpdateInfo, whichever page is
  // showing. The part therefore has to exist while this page is hidden, which is what
  // keptWhenHidden is for.
  return Group().Size(210, 152).Align(TopCenter).OffsetY(26).Children({
      Text(u"要望が全部かなったので、\nファンになったゲストの皆さんが\nどっと押し寄せています。")
          .Size(206, 59)
          .Align(BottomCenter)
          .OffsetY(3)
          .LineSpace(6)
          .TextAlign(Center),
      Part(&parts_Fans_, {.keptWhenHidden = true, .playsTimeLine = true}).Size(206, 93).Align(TopCenter).OffsetX(4),
  });
}

Element SubFormSNSWish::WishList() {
  const auto of = [this](auto field) { return FieldOf(wishRows_, field); };
  // Three rows of 52 take 156 pixels. At the foot of the 185-pixel group they stay clear of the
  // tabs and of the line at 22.
  const ListOptions list = ListOf(&wishRows_)
                               .Cell(217, 52)
                               .Visible(1, 3)
                               .Bar(3)
                               .Padding({1, 1, 1, 1})
                               .FillSelection(kSelectionYellow, {1, 1, 1, 1})
                               .OneTouch()
                               .Leave({});
  // The reward is drawn in one of two ways, and goodsVisible decides which: the goods' own icon
  // when it is set, a frame of the reward sprite when it isn't. The sprite and the icon test the
  // same field in opposite senses, so the two never show together. The badge reads isNews_, which
  // holds the marks of the active tab in row order; the reviewer grid uses the same list.
  return Rows(list)
      .Id(kListUids[Ordinal(Tab::Wish)])
      .Align(BottomCenter)
      .Children({
          Box({Rgb(138, 217, 244), Rgb(248, 248, 248), Rgb(186, 230, 241)})
              .Size(48, 36)
              .Offset(4, 3)
              .Children({
                  Gradient(Rgb(75, 217, 253), Rgb(183, 241, 254), 2)
                      .Size(44, 32)
                      .Offset(2, 2)
                      .Children({
                          Figure(of(&WishRow::charaImgId)).Offset(17, 30),
                          NewBadge(&isNews_),
                      }),
              }),
          Picture(R::Window::IMG_SNSWISH_BALLOON)
              .Size(200, 40)
              .OffsetX(22)
              .Children({
                  Text(of(&WishRow::wish))
                      .Size(132, 29)
                      .Align(BottomLeft)
                      .Offset(24, -4)
                      .Font(10)
                      .LineSpace(4)
                      .Color(42, 101, 173)
                      .TextAlign(MiddleLeft),
                  Icon(R::Icon::IMG_ICO16X16_WISH_REWARD).Offset(158, 1),
                  Sprite(R::Icon::SEB_ICO_REWARD)
                      .Frame(of(&WishRow::goodsFrame))
                      .Offset(171, 10)
                      .HiddenIf(of(&WishRow::goodsVisible)),
                  Icon(R::Icon::IMG_ICO16X16_WISH).OffsetX(13),
                  Sprite(R::Charapart::SEB_GOODS_ICON)
                      .Image(of(&WishRow::goodsImgId))
                      .Offset(179, 18)
                      .ShownIf(of(&WishRow::goodsVisible)),
              }),
          Text(of(&WishRow::name)).Size(52, 12).Offset(3, 40).Font(8).Color(kInk).TextAlign(TopCenter),
          Line(kGrey).Size(217, 0).Align(BottomLeft).OffsetX(-1),
      });
}

Element SubFormSNSWish::ReviewerGrid() {
  constexpr int kRule = Rgb(0, 121, 204);
  // The list below must carry this same id, because the fill asks for the selected row by it.
  const int uid = kListUids[Ordinal(Tab::Channel)];
  const auto of = [this](auto field) { return FieldOf(channelRows_, field); };
  // Shared by both numbers. The k after photoNum is part of the text handed to Number, not a
  // picture of its own.
  const auto count = [](Bound<String> text) {
    return Number(R::Num::SEB_NUM_10X10, text, {.padding = -3}).TextAlign(MiddleRight);
  };
  // Each cell paints an opaque box over its whole area, so the selection is shown by changing that
  // box's colour instead of by FillSelection as in the wish list.
  const auto fill = [this, uid](int cell) { return cell == SelectedRow(uid) ? kSelectionYellow : kWhite; };
  // Two columns of 108 and four rows of 38 come to 216 by 152, exactly the box around the list. A
  // change to the cell's size has to be carried over to the box and to the cell's own background.
  const ListOptions list =
      ListOf(&channelRows_).Cell(108, 38).Visible(2, 4).Bar(4, kBar).Padding({.top = 1}).OneTouch().Leave({});
  return Box({kRule, kWhite})
      .Size(216, 152)
      .Centered()
      .OffsetY(9)
      .Children({
          Rows(list).Id(uid).Children({
              Box({kRule, fill}).Size(108, 38),
              Box({Rgb(0, 74, 108), Rgb(0, 155, 224)})
                  .Size(56, 10)
                  .Align(BottomRight)
                  .Offset(-1, -1)
                  .Children({
                      Text(of(&ChannelRow::category)).Size(56, 10).Font(7).White().TextAlign(Center),
                  }),
              FaceCircle().Size(30, 30).Offset(8, 3).Children({
                  Figure(of(&ChannelRow::charaImgId)).Offset(15, 24).Alpha(of(&ChannelRow::charaBright)).Darken(),
                  InParkTag(9).Alpha(174).Centered().OffsetY(10).ShownIf(of(&ChannelRow::inPark)),
              }),
              Group()
                  .Size(56, 12)
                  .Align(BottomRight)
                  .Offset(-2, -12)
                  .Children({
                      count(of(&ChannelRow::photoDenom)).Align(MiddleLeft).OffsetX(54),
                      count([this](int cell) { return Concat(channelRows_[cell].photoNum, "k"); })
                          .Align(MiddleRight)
                          .OffsetX(-15),
                      Icon(R::Icon::IMG_ICO16X16_TIMELINE).Align(MiddleLeft),
                  }),
              Text(of(&ChannelRow::name)).Size(77, 12).Offset(31, 1).Font(9).Color(0, 112, 192).TextAlign(Center),
              NewBadge(&isNews_).Offset(2, 2),
          }),
      });
}

Element SubFormSNSWish::PromotionCounter() {
  // The offsets are functions and not numbers, so they can answer differently when the screen is
  // turned: -46 across in portrait and 1 otherwise, with the height taken from SubFormMenu in
  // portrait. The opacity, the number, its scale and the gauge are bound to fields, which a
  // derived class animates by writing to them. The two Custom elements call OnDrawPlus and
  // OnDrawPoints, which draw nothing unless overridden.
  return Picture(R::Window::IMG_MENU_BUTTON_00)
      .Size(90, 34)
      .Align(BottomRight)
      .OffsetX([] { return FormUtil::IsPortrait() ? -46 : 1; })
      .OffsetY([] { return FormUtil::IsPortrait() ? SubFormMenu::kPortraitPromoteY : -38; })
      .Alpha(&promoButtonAlpha_)
      .Blend()
      .PassAlpha()
      .Children({
          Text(u"宣伝ﾁｹｯﾄ").Size(50, 18).Align(TopRight).Offset(-14, 10).Font(10).TextAlign(Center),
          Number(R::Num::SEB_NUM_8X10, [this] { return Concat("k", promoNum_); }, {.padding = -1})
              .Align(BottomLeft)
              .Offset(23, -2)
              .TextAlign(BottomCenter)
              .Scale(&promoNumScale_),
          GaugeBar(R::Gauge::IMG_GAUGE_EXPERIENCE, &promoGaugeValue_, {.kinds = 2})
              .Size(72, 12)
              .Align(TopCenter)
              .OffsetY(-12)
              .Blend()
              .Children({
                  Custom([this](const OnDrawData& at) { OnDrawPlus(at); }).Size(10, 10).Align(BottomRight).Offset(5, 4),
              }),
          Custom([this](const OnDrawData& at) { OnDrawPoints(at); }).Size(16, 16).Centered(),
      });
}

}  // namespace merrow
