#include "screens/build/SubFormBuildAndResearchList.h"

#include <array>
#include <optional>

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Thumbnail.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "framework/text/WideKana.h"
#include "park/util/Define.h"
#include "screens/build/Prices.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kNavy = Rgb(7, 60, 142);
// The level plate's own outline, around the gauge's frame below it, so that the two read as one plate.
constexpr int kLevelPlateOutline = Rgb(35, 44, 102);
constexpr int kListUid = 9;
constexpr int kCellsInView = 6;
// Where a cell's frame stands in the cell: what the frame holds is placed from its corner.
constexpr int kFrameX = 2, kFrameY = 1;
// The new mark's corner in the cell, above the largest cost of a locked card.
constexpr int kNewMarkX = 4, kNewMarkY = 4;
constexpr int kBarGap = 4;
// The lock plate's offset from the middle of the cost box: low enough that the "OK!" stamped over its top stands a pixel
// below the level plate.
constexpr int kLockPlateY = 2;
// A thumbnail is drawn as wide as the card's meadow, so that a picture whose ground runs to its sides (a path, a
// building site) fills the card without a strip of the meadow beside it; its middle rows show, a little above centre,
// where the pictures stand their subjects clear of the level plate. Thumbnails are stored finer than they are shown,
// so the larger size keeps their pixels.
constexpr int kMeadowWidth = 99, kMeadowHeight = 49, kThumbnailWidth = 78, kThumbnailHeight = 58;
constexpr int kThumbnailScale = (kMeadowWidth * 100 + kThumbnailWidth - 1) / kThumbnailWidth;
constexpr int kThumbnailY = (kMeadowHeight - kThumbnailHeight * kThumbnailScale / 100) / 2;
// In the footer's face: its middle row, and the row where the researcher's picture begins.
constexpr int kFooterMiddle = 10, kResearcherTop = 0;
constexpr ScrollList::BarColors kBarColors{Rgb(255, 239, 0), Rgb(202, 202, 202), Rgb(89, 97, 99)};

// Shows through where the tab has no more cells.
Element EmptyGrid() {
  List<Element> boxes;
  for (int i = 0; i < kCellsInView; ++i) {
    boxes.Add(Box({Rgb(45, 77, 127), kNavy})
                  .Size(88, 45)
                  .Offset(12 + i % 2 * 105, 8 + i / 2 * 53)
                  .Children({Sprite(R::Num::SEB_NUM_10X10).Frame(11).Size(10, 10).Centered()}));
  }
  return Group().Size(216, 167).Children(boxes);
}

}  // namespace

Layout SubFormBuildAndResearchList::Declare() {
  return Layout().Children({
      Window({.picture = R::Window::IMG_NINE_SLICE_15, .stretch = true})
          .Size(232, 203)
          .OffsetY([] { return FormUtil::WindowOffsetY(232) - 14; })
          .ShownIf(&windowVisible_)
          .Children({
              Box({kNavy})
                  .Size(216, 167)
                  .Align(BottomCenter)
                  .Offset(-2, -3)
                  .Children({
                      EmptyGrid().ShownIf([this] { return thumbnailImageIds_.Count() < kCellsInView; }),
                      Grid().Offset(2, 1),
                  }),
              Tab(0),
              Tab(1),
              Tab(2),
              Tab(3),
              Footer().Align(TopCenter).OffsetY(204),
          }),
  });
}

Element SubFormBuildAndResearchList::Grid() {
  const auto options = ListOf(&thumbnailImageIds_)
                           .Cell(106, 55)
                           .Visible(kColumns, kCellsInView / kColumns)
                           .Padding({2, 1, 1, 1})
                           .Bar(kBarGap, kBarColors)
                           .Clipped(ListOptions::ClipTo::Area)
                           .InitialSelection(0)
                           .OnLooped([this](Key::ID key) { OnLoopedKeyFocus9(key); })
                           .Configure([](ScrollList& list) {
                             list.IsKeyFocusSelectEnableOverAllNum_ = true;
                             // The cards stand 3 apart: the chosen card's pulse grows into the gaps and under the
                             // cards round it, so that it never draws a line over their edges.
                             list.isSelectFrameUnderOtherCells_ = true;
                           });
  return Rows(options).Id(kListUid).Children({
      NineSlice(R::Window::IMG_NINE_SLICE_21)
          .Size(103, 53)
          .Offset(kFrameX, kFrameY)
          .Children({
              Sprite(R::Window::SEB_BUILD_ATTRACTION_BG)
                  .Frame([this](int row) { return row == dispInfo_; })
                  .Size(116, 64)
                  .Offset(-6, -5)
                  .Children({
                      Clip().Size(kMeadowWidth, kMeadowHeight).Centered().Children({
                          Sprite(R::Thumbnail::SEB_THUMB)
                              .Image(&thumbnailImageIds_)
                              .Size(78, 58)
                              .Scale(kThumbnailScale)
                              .Offset(0, kThumbnailY),
                          Sprite(R::Window::SEB_BUILD_STATUS_BG)
                              .Frame(&stateFrames_)
                              .Size(56, 19)
                              .Align(TopRight)
                              .OffsetY(30)
                              .ShownIf(&stateVisibles_)
                              .Children({Text(&stateTexts_)
                                             .Size(38, 9)
                                             .Align(BottomRight)
                                             .Offset(-2, -1)
                                             .Font(9)
                                             .White()
                                             .TextAlign(Center)}),
                      }),
                  }),
              Level().ShownIf(&levelVisibles_),
              Sprite(R::Com::SEB_NEW).Size(19, 7).Offset(kNewMarkX - kFrameX, kNewMarkY - kFrameY).ShownIf(&isNews_).Blink(),
              LockVeil().Centered().ShownIf(&lockedVisibles_),
          }),
  });
}

Element SubFormBuildAndResearchList::Level() {
  return Group().Children({
      // A locked card cannot be researched: its lock plate takes the gauge's place under the level plate.
      Box({kLevelPlateOutline, kWhite}).Size(34, 10).Offset(66, 17).HiddenIf(&lockedVisibles_).Children({
          Custom([this](const OnDrawData& at) { OnDrawGauge(at.g, at.x, at.y, at.id); })
              .Size(14, 14)
              .Offset(21, -2)
              .ShownIf(&gaugeVisibles_),
          Sprite(R::Moji::SEB_MAX).Size(30, 16).Centered().HiddenIf(&gaugeVisibles_),
      }),
      // At (42, 1) in the cell, its top at the frame's top and its right end 3 in from the frame's right outline.
      Picture(R::Window::IMG_BUILD_LEVEL_BACK)
          .Size(60, 26)
          .Offset(42 - kFrameX, 1 - kFrameY)
          .Children({
              Sprite(R::Moji::SEB_LEVEL).Offset(27, 4),
              Number(R::Num::SEB_NUM_8X10, &levels_).Image(R::Num::IMG_NUM_8X10_Y).Offset(58, 4).TextAlign(TopRight),
          }),
  });
}

Element SubFormBuildAndResearchList::LockVeil() {
  constexpr int kVeilAlpha = 139;
  const auto cost = [](const CostColumn& column) {
    return Sprite(R::Icon::SEB_ICO16X16_POINT)
        .Frame(&column.frames)
        .Size(16, 16)
        .ShownIf([&column](int row) { return column.values[row] > 0; })
        .Children(
            {Number(R::Num::SEB_NUM_8X10, &column.values).Image(&column.imgIds).Offset(49, 4).TextAlign(TopRight)});
  };
  return NineSlice(R::Window::IMG_NINE_SLICE_25)
      .Size(105, 55)
      .Alpha(kVeilAlpha)
      .Blend()
      .Children({
          Box({Rgb(3, 17, 39)})
              .Size(99, 36)
              .Alpha(kVeilAlpha)
              .Centered()
              .Children({
                  cost(releaseCosts_[0]).Offset(4, 1),
                  cost(releaseCosts_[1]).Offset(4, 18),
                  Sprite(R::Window::SEB_ATTRACTION_LOCK_BG)
                      .Frame(&unlockVisibles_)
                      .Size(33, 25)
                      .Align(MiddleLeft)
                      .Offset(65, kLockPlateY)
                      .Children({
                          Picture(R::Icon::IMG_ICO32X32_LOCK)
                              .Size(32, 32)
                              .Align(MiddleLeft)
                              .Children({
                                  Picture(R::Icon::IMG_ICO32X32_KEY)
                                      .Size(32, 32)
                                      .Offset(9, 2)
                                      .ShownIf(&unlockVisibles_)
                                      .Children({Sprite(R::Moji::SEB_OK).Offset(-9, -8).StepEvery(10)}),
                              }),
                      }),
              }),
      });
}

namespace {

constexpr int kTabNameWidth = 52, kTabNameSize = 8, kLeastTabNameSize = 6;
// The name's box is the tab's face. The name keeps this much of it clear at each side: its outline and two pixels.
constexpr int kTabNameRoom = 3;

// The largest size, down to the least that reads, at which a tab's name leaves room at both sides of the tab's face: a
// Japanese name of seven letters such as "アトラクション" takes six in full-width katakana, as at seven its outline met
// the tab's rim.
std::optional<int> LargestWithRoom(const String& words) {
  Font font;
  for (int size = kTabNameSize; size >= kLeastTabNameSize; --size) {
    font.SetSize(size);
    if (font.StringWidthF(nullptr, words) <= kTabNameWidth - 2 * kTabNameRoom) return size;
  }
  return std::nullopt;
}

// The tabs' names read as one row: one size, that of the name that needs the smallest, and one kind of katakana. They
// are widened only where every name has room in full width; in Japanese " 大型ｱﾄﾗｸｼｮﾝ" has none at any size that reads,
// so the row keeps the half-width katakana that its names are written in, at the size they allow, instead of a
// half-width name beside full-width ones, which read as squeezed. Every tab counts, open or locked, so that the names
// keep their size and letters as tabs open. It is measured once a language, as the names are drawn every frame.
struct TabNamesLook {
  int size = kTabNameSize;
  bool isWide = false;
};

std::optional<int> RowSize(bool isWide) {
  int size = kTabNameSize;
  for (const String& name : Define::BUILD_RESEARCH_TAB_NAMES) {
    const std::optional<int> own = LargestWithRoom(isWide ? WidenKana(LT(name)) : LT(name));
    if (!own) return std::nullopt;
    size = std::min(size, *own);
  }
  return size;
}

const TabNamesLook& TabNames() {
  static std::array<std::optional<TabNamesLook>, 2> byLanguage;
  std::optional<TabNamesLook>& look = byLanguage[Language::Japanese() ? 1 : 0];
  if (!look) {
    const std::optional<int> wide = RowSize(true);
    look = wide ? TabNamesLook{*wide, true} : TabNamesLook{RowSize(false).value_or(kLeastTabNameSize), false};
  }
  return *look;
}

// A box of the tab's width draws its katakana in full width where they fit it, so a row in half width is written at a
// point.
Element TabName(int tab) {
  Element name = Label(Define::BUILD_RESEARCH_TAB_NAMES[tab])
                     .Size(kTabNameWidth, kTabNameSize)
                     .Align(TopCenter)
                     .OffsetY(19)
                     .Font([] { return TabNames().size; })
                     .White()
                     .Outline(32, 32, 32)
                     .TextAlign(TopCenter);
  if (TabNames().isWide) name.FitWidth();
  return name;
}

}  // namespace

Element SubFormBuildAndResearchList::Tab(int tab) {
  static constexpr std::array<int, CATEGORY_NUM> tbl_tabFrame{3, 0, 1, 2};
  static constexpr int kNewMarkAt[CATEGORY_NUM][2]{{28, 5}, {27, 5}, {27, 5}, {21, 11}};
  // The mark's tail points down at the tab's icon. Where it hung from those points its tip came to a row and a half of
  // the icon's top, which read as resting on it, so the mark stands this much higher: the tip comes down to the tab's
  // rim, and as the mark bobs, to a row above it, never across it.
  constexpr int kNewMarkLift = 3;
  const bool* open = &tabActives_[tab];
  return Sprite(R::Window::SEB_BUILD_ICON_BG)
      .Id(kTabUids[tab])
      .Frame([this, tab] { return tab == activeTabIx_; })
      .Size(56, 30)
      .Offset(6 + tab * 55, 3)
      .Button(kTabKeys[tab])
      .TouchIf(open)
      .TouchMargin(0, 20, 0, 0)
      .Children({
          Sprite(R::Icon::SEB_BUILD_ICON).Frame(tbl_tabFrame[tab]).Scale(80).Size(56, 44).OffsetY(-6).ShownIf(open),
          TabName(tab).ShownIf(open),
          Picture(R::Icon::IMG_ICO32X32_LOCK).Size(32, 32).Centered().HiddenIf(open),
          Sprite(R::Com::SEB_NEW_BALLOON)
              .Offset(kNewMarkAt[tab][0], kNewMarkAt[tab][1] - kNewMarkLift)
              .StepEvery(10)
              .ShownIf(&tabIsNews_[tab]),
      });
}

Element SubFormBuildAndResearchList::Footer() {
  // The letter after the currency mark is the sheet's "each".
  const auto price = [this] { return Concat(MoneyDigits(footerCost_), footerExtendable_ ? u"r" : u""); };
  return NineSlice(R::Window::IMG_NINE_SLICE_15)
      .Size(232, 28)
      .Children({
          Box({kNavy}).Size(220, 20).Centered(),
          Group()
              .Size(220, 20)
              .Centered()
              .ShownIf(&footerVisible_)
              .Children({
                  Number(R::Num::SEB_NUM_8X10, price)
                      .Image(&footerNumImgId_)
                      .Align(MiddleRight)
                      .OffsetX(-5)
                      .TextAlign(MiddleRight)
                      .ShownIf(&footerNumVisible_),
                  Label(&footerName_)
                      .Size(130, 16)
                      .FitWidth()
                      .Align(MiddleLeft)
                      .OffsetX(25)
                      .White()
                      .Shadow(30, 30, 36)
                      .TextAlign(MiddleLeft),
                  Picture(R::Uisozai::IMG_POINT_ICON_BG)
                      .Size(17, 17)
                      .Offset(4, 1)
                      .ShownIf(&pointVisible_)
                      .Children({Sprite(R::Icon::SEB_ICO16X16_POINT).Frame(&pointFrame_)}),
                  // The researcher looks out of the footer's face as through a window, from his hair down, and his
                  // balloon points at him from the face's middle row: both stay inside the frame, whose top edge his
                  // head and the balloon's rim crossed.
                  Clip()
                      .Size(220, 20)
                      .ShownIf(&canResearchVisible_)
                      .Children({
                          Sprite(R::Window::SEB_RESEARCH_CHARA00)
                              .Size(34, 34)
                              .Offset(223, kResearcherTop)
                              .Mirrored()
                              .StepEvery(5),
                          Speech(u"研究できます").Offset(195, kFooterMiddle).Font(9).TextAlign(MiddleRight),
                      }),
              }),
      });
}

}  // namespace merrow
