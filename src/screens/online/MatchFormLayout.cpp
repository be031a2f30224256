/*
 * Declares the matching page and the ranking page as one tree of elements, of which the form's
 * type_ lets one branch show. Texts, sizes and conditions are mostly lambdas that look into the
 * form's lists, choice and job state when they are called, so a new list appears without the tree
 * being built again. Each page begins with its window, whose drawing stores the edges in window_;
 * the positions and widths of the other elements come from those edges, so the window has to stay
 * first.
 */
#include "screens/online/MatchFormLayout.h"

#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Language.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;
using M = MatchForm;

namespace {

constexpr int kPage = MyFormBase::kPageSide;
constexpr int kWindowWidth = 226, kWindowHeight = 220, kSideSpace = 8, kTopSpace = 24, kBottomSpace = 21;
// A row is 50 high, so a step of 51 leaves one pixel between neighbours, and three rows make a
// list of 153.
constexpr int kRowHeight = 51, kRankHeight = 21;
// The list's frame: a dark edge on the right and the bottom, a lighter one on the left and the top.
constexpr int kListTop = 2, kListHeight = M::USER_MAX * kRowHeight;
constexpr int kRowTop = 4;  // the first row's picture, below the box's top
// The paper of a row begins at 54, so its texts start nine pixels inside it.
constexpr int kPictureSide = 50, kTextLeft = 63;
// The ranking's owner column, by its middle. Outside Japanese its heading and the visitors' have columns of their own,
// a pixel apart, the second ending five short of the box's right.
constexpr int kOwnerMiddle = 143, kOwnerColumn = 42, kVisitorsColumn = 40, kHeadingHeight = 12;

constexpr int kBlue = Rgb(60, 100, 200), kDark = Rgb(30, 30, 30), kGreen = Rgb(60, 200, 100);
constexpr int kFrame = Rgb(131, 68, 55), kEmpty = Rgb(238, 206, 149), kPaper = Rgb(254, 242, 222);

// A function and not a value: a constant filled at start-up would hold on to the language of that
// moment.
const auto InJapanese = [] { return Language::Japanese(); };

}  // namespace

// The two conditions are opposites, so one branch shows at a time, and a type other than
// TYPE_MATCHING gets the ranking.
Layout MatchFormLayout::Declare() {
  return Layout().Panel().NoOpeningEffect().NoBlur().NoFinishProduction().Children({
      Matching().ShownIf([this] { return form_.type_ == M::TYPE_MATCHING; }),
      Ranking().HiddenIf([this] { return form_.type_ == M::TYPE_MATCHING; }),
  });
}

// The window, then the elements in its box, whose left and top are their origin and whose right and bottom are the box
// group's own edges.
Element MatchFormLayout::PageWindow(const String& title, int flags) {
  // title and flags are captured by value because the element is drawn long after this call has
  // returned. The edges kept here are what BoxWidth and the offsets work with; until the first
  // drawing they are zero.
  const auto draw = [this, title, flags](const OnDrawData& d) {
    window_ = form_.DrawWindow(d.g, kWindowWidth, kWindowHeight, LT(title), kSideSpace, kTopSpace, kBottomSpace, flags);
  };
  return Custom(draw);
}

// which must agree with the index that DrawCommand derives from the same text: 0 for リストを更新, 1 for
// the ranking. A mismatch would highlight one command and run the other.
Element MatchFormLayout::Command(const String& text, int x, int which) const {
  return Custom([this, text, which](const OnDrawData& d) {
    // select_ has to be on the shared command row before command_ counts, so at most one command
    // is highlighted, and none while a job runs.
    const bool chosen = form_.select_ == M::USER_MAX && form_.threadState_ != M::THSTATE_RUN && form_.command_ == which;
    d.g.SetColor(kDark);  // the window's title colour, in which the page's commands have always been written
    form_.DrawCommand(d.g, LT(text), d.x, d.y, chosen);
  }).OffsetX(x).OffsetY([this] { return MyFormBase::GetBoxFooterY(window_.box.bottom); });
}

Element MatchFormLayout::MatchingRow(int row) {
  // Player(row) does not check its index, so whatever reads a player has to stand behind this
  // condition; the list may hold fewer than USER_MAX players, or none.
  const auto hasPlayer = [this, row] { return row < form_.userList_.Count(); };
  // Wraps a plain function of a record in a callback that fetches the record at each call. Storing
  // the record itself would keep showing the old player after a refresh.
  const auto text = [this, row](String (*of)(const M::UserRecord&)) { return [this, row, of] { return of(Player(row)); }; };
  const auto wide = [this](int less) { return [this, less] { return BoxWidth() - less; }; };
  const auto picture = [this, row](const OnDrawData& d) {
    // A record whose image is null draws nothing here and leaves the frame colour in view.
    if (const Ref<Image>& image = Player(row).image_) d.g.DrawImage(image, d.x, d.y);
  };
  // Added for rows without a player too: a touch there moves the choice, and UpdateMatching then
  // starts no visit. The region reaches two pixels above and below the row's 50, and it goes away
  // while a job runs, as the commands' regions do.
  const auto touch = [this, row](const OnDrawData& d) { form_.AddRowTouch(d.g, d.x, d.y, d.width, d.height, row); };
  // Frames are a box with a smaller one on top. The picture's frame is 50 wide at 2 and its inside
  // 48 at 3, which leaves one pixel all round; in a box W wide, the text part runs from 53 to W -
  // 2 and its paper from 54 to W - 3. Changing one offset or size means changing its partner.
  return Group()
      .OffsetY(kRowTop + kRowHeight * row)
      .Width([this] { return BoxWidth(); })
      .Height(kPictureSide)
      .Children({
          Box({kFrame}).Offset(2, 0).Size(kPictureSide, kPictureSide),
          Custom(picture).Offset(3, 1).ShownIf(hasPlayer),
          Box({kEmpty}).Offset(3, 1).Size(kPictureSide - 2, kPictureSide - 2).HiddenIf(hasPlayer),
          Box({kFrame}).Offset(53, 0).Width(wide(55)).Height(kPictureSide),
          Box({[hasPlayer] { return hasPlayer() ? kPaper : kEmpty; }}).Offset(54, 1).Width(wide(57)).Height(kPictureSide - 2),
          Group().Width([this] { return BoxWidth(); }).Height(kPictureSide).ShownIf(hasPlayer).Children({
              Label(text([](const M::UserRecord& u) { return u.parkName_; })).Offset(kTextLeft, 3).Color(kBlue),
              Label(text([](const M::UserRecord& u) { return u.name_; }))
                  .Align(TopRight).Offset(-29, 3).TextAlign(TopRight).Color(kDark),
              Label(text([](const M::UserRecord& u) { return u.country_; }))
                  .Align(TopRight).Offset(-14, 3).TextAlign(TopRight).Color(kGreen),
              Label(text(&M::PlayedDate)).Offset(kTextLeft, 19).Color(kDark),
              Label(text([](const M::UserRecord& u) { return YEN(u.money_); }))
                  .Align(TopRight).Offset(-14, 19).TextAlign(TopRight).Color(kDark),
              Label(u"訪問者").Offset(kTextLeft, 35).Color(kBlue),
              Label(text([](const M::UserRecord& u) { return Concat(u.visitor_, LT(u" 人")); }))
                  .Align(TopRight).Offset(-14, 35).TextAlign(TopRight).Color(kDark),
          }),
          Custom(touch).Offset(0, -2).Width([this] { return BoxWidth(); }).Height(kPictureSide + 4)
              .HiddenIf([this] { return form_.threadState_ == M::THSTATE_RUN; }),
      });
}

Element MatchFormLayout::Matching() {
  List<Element> rows;
  // Built for all USER_MAX places whatever the list holds; a place without a player shows the
  // empty colour.
  for (int row = 0; row < M::USER_MAX; ++row) rows.Add(MatchingRow(row));
  const auto wide = [this](int less) { return [this, less] { return BoxWidth() - less; }; };
  // The three list boxes lie on one another, so their order makes the edges. With a list 153 high
  // they run down from 2 to 158, from 2 to 157 and from 3 to 157: the first stays visible as the
  // right and bottom pixel, the second as the left and top one.
  return Group().Size(kPage, kPage).Children({
      PageWindow(u"全国のパーク", 0),
      Label(u"訪問するパークを選びましょう")
          .Align(TopCenter)
          .TextAlign(TopCenter)
          .OffsetY([this] { return MyFormBase::GetBoxHeaderY(window_.box.top); })
          .Color(kBlue),
      Group()
          .OffsetX([this] { return window_.box.left; })
          .OffsetY([this] { return window_.box.top; })
          .Width([this] { return BoxWidth(); })
          .Children({
              Box({Rgb(51, 25, 18)}).OffsetY(kListTop).Width(wide(0)).Height(kListHeight + 3),
              Box({Rgb(108, 57, 46)}).OffsetY(kListTop).Width(wide(1)).Height(kListHeight + 2),
              Box({Rgb(168, 95, 80)}).Offset(1, kListTop + 1).Width(wide(2)).Height(kListHeight + 1),
              Group().Width([this] { return BoxWidth(); }).Children(rows),
          }),
      Command(u"リストを更新", 65, 0),
      Command(u"ランキング", 175, 1),
  });
}

Element MatchFormLayout::RankingRow(int row) {
  // Rows past the end of the list keep their ruled line and leave out the texts, because the line
  // stands outside the group with this condition.
  const auto ranked = [this, row] { return row < form_.rankList_[0].Count(); };
  const auto text = [this, row](String (*of)(const M::UserRecord&)) { return [this, row, of] { return of(Ranked(row)); }; };
  // Parks that share a rank show its number once: ranks 1, 2, 2, 4 give 1位, 2位, a blank and 4位.
  // Row 0 is tested first, so that the row before it is never asked for.
  const auto firstOfRank = [this, row] { return row == 0 || Ranked(row - 1).rank_ != Ranked(row).rank_; };
  // Rows start at 11, 32, 53 and so on. The line begins at 9 and is 19 shorter than the box, so it
  // ends ten pixels before the right edge, just where the right-aligned numbers end.
  return Group()
      .OffsetY(11 + kRankHeight * row)
      .Width([this] { return BoxWidth(); })
      .Height(kRankHeight)
      .Children({
          Line(Rgb(206, 187, 153)).Offset(9, 12).Width([this] { return BoxWidth() - 19; }),
          Group().Width([this] { return BoxWidth(); }).ShownIf(ranked).Children({
              Label(u"<0>位", [this, row] { return Concat(Ranked(row).rank_); })
                  .Offset(10, 0)
                  .Color(kBlue)
                  .ShownIf(firstOfRank),
              Label(text([](const M::UserRecord& u) { return u.parkName_; })).Offset(76, 0).TextAlign(TopCenter).Color(kDark),
              Label(text([](const M::UserRecord& u) { return u.name_; }))
                  .Offset(kOwnerMiddle, 0)
                  .TextAlign(TopCenter)
                  .Color(kBlue),
              Label(text([](const M::UserRecord& u) { return Concat(u.visitor_, LT(u"人")); }))
                  .Align(TopRight).Offset(-10, 0).TextAlign(TopRight).Color(kDark).ShownIf(InJapanese),
              // Elsewhere the heading names the unit, and a count with its own runs into the owner's name.
              Label(text([](const M::UserRecord& u) { return Concat(u.visitor_); }))
                  .Align(TopRight).Offset(-10, 0).TextAlign(TopRight).Color(kDark).HiddenIf(InJapanese),
          }),
      });
}

Element MatchFormLayout::Ranking() {
  List<Element> rows;
  // RunRanking passes the same constant as its limit, so the page has a place for each entry it
  // asks for.
  for (int row = 0; row < M::TOPRANK_MAX; ++row) rows.Add(RankingRow(row));
  // One sentence, translated whole: a piece whose colour runs on into the next is not a text that a table can hold.
  const auto own = [this](const OnDrawData& d) {
    // Reads the first entry without a test; the HiddenIf on the element that uses this is what
    // keeps an empty list away from it.
    const M::UserRecord& mine = form_.rankList_[1][0];
    d.g.DrawString2(LT(u"貴方のパークは <co=60,100,200><0>人</co>に訪問され <co=60,100,200><1>位</co>です",
                       Comma(mine.visitor_), mine.rank_),
                    d.x, d.y, Graphics::ANCHOR_CENTER, kBlack);
  };
  // The headings sit TITLE_HEIGHT above the box and exist twice, one set for Japanese and one for
  // other languages. In a box 210 wide the narrow owner column covers 122 to 164 and the visitors'
  // column 165 to 205, so widening either makes them overlap.
  return Group().Size(kPage, kPage).Children({
      PageWindow(u"訪問者ランキング", MyFormBase::WNDFLAG_BOX),
      Group()
          .OffsetX([this] { return window_.box.left; })
          .OffsetY([this] { return window_.box.top; })
          .Width([this] { return BoxWidth(); })
          .Children({
              Group().OffsetY(-MyFormBase::TITLE_HEIGHT).Width([this] { return BoxWidth(); }).Children({
                  Label([] { return Concat(LT(u"人気のパークTOP"), M::TOPRANK_MAX); }).Offset(10, 0).Color(kBlue),
                  Label(u"オーナー").Offset(kOwnerMiddle, 0).TextAlign(TopCenter).Color(kBlue).ShownIf(InJapanese),
                  Label(u"訪問者").Align(TopRight).Offset(-5, 0).TextAlign(TopRight).Color(kBlue).ShownIf(InJapanese),
                  // Elsewhere each heading is squeezed into a column of its own, so that the two never run together.
                  Label(u"オーナー")
                      .Offset(kOwnerMiddle, kHeadingHeight / 2)
                      .Size(kOwnerColumn, kHeadingHeight)
                      .FitWidth()
                      .TextAlign(Center)
                      .Color(kBlue)
                      .HiddenIf(InJapanese),
                  Label(u"訪問者")
                      .Align(TopRight)
                      .Offset(-5, kHeadingHeight / 2)
                      .Size(kVisitorsColumn, kHeadingHeight)
                      .FitWidth()
                      .TextAlign(MiddleRight)
                      .Color(kBlue)
                      .HiddenIf(InJapanese),
              }),
              Group().Width([this] { return BoxWidth(); }).Children(rows),
          }),
      Custom(own)
          .Align(TopCenter)
          .OffsetY([this] { return MyFormBase::GetBoxFooterY(window_.box.bottom); })
          .HiddenIf([this] { return form_.rankList_[1].IsEmpty(); }),
  });
}

}  // namespace merrow
