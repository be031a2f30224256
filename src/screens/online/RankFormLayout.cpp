#include "screens/online/RankFormLayout.h"

#include "framework/app/Canvas.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "screens/online/OnlineLayout.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

using namespace layout;
using RF = RankForm;

namespace {

// The windows, and the spaces of their boxes.
constexpr int kTopWindowWidth = 226, kRankWindowWidth = 180, kWindowHeight = 220, kWindowSpace = 8;
// The top page's column, on which its name, its heading and its waiting text are centred.
constexpr int kTopMiddle = 107;
constexpr int kNameTop = 33;
constexpr int kScoreFrameLeft = 13, kScoreFrameTop = 49, kScoreFrameWidth = 189, kScoreFrameHeight = 27;  // its outer pixels
constexpr int kScoreLabelLeft = 45, kScoreLabelTop = 56, kScoreRight = 173, kScoreTop = 57;
constexpr int kPlacesHeadingTop = 83;
constexpr int kRuleLeft = 15, kRuleTop = 101, kRuleWidth = 184;
constexpr int kTopWaitingMiddle = 137;
// Each ranking's line on the top page, and its change on the line below, which ends at the rule's right.
constexpr int kRangeTop = 107, kRangeStep = 34, kChangeBelow = 17;
constexpr int kRangeLeft = 20, kPlacesMiddle = 129, kChangeRight = 199;
// The ranking page: the middle of its waiting text, and its rows, a page of the service's ranking.
constexpr int kRankWaitingX = 120;
constexpr int kRowTop = 52, kRowHeight = 13, kRowsShown = 10;
constexpr int kRowLeft = 50, kRowScoreRight = 190;
// The player's own row is marked from just left of it and above it.
constexpr int kMarkLeft = 48, kMarkAbove = 1, kMarkWidth = 148, kMarkHeight = 13;
// The upper region pages back and the lower one on, across the screen.
constexpr int kPageUpHeight = 66, kPageDownTop = 213, kPageDownShortfall = 183;
constexpr int kDarkenAlpha = 128;

constexpr int kBlue = Rgb(60, 100, 200), kRuleBlue = Rgb(0, 89, 255), kNameBlue = Rgb(0, 90, 255);
constexpr int kScoreColor = Rgb(200, 100, 60), kScoreFrame = Rgb(223, 220, 220);
constexpr int kUpColor = Rgb(196, 207, 255), kDownColor = Rgb(255, 183, 183);
constexpr int kPlaceColor = Rgb(255, 0, 0), kOwnRowColor = Rgb(255, 187, 76);
constexpr int kText = AppData::DEF_COLOR_BLACK;

}  // namespace

Layout RankFormLayout::Declare() {
  return Layout().Panel().NoOpeningEffect().NoBlur().NoFinishProduction().Children({
      Top().ShownIf([this] { return form_.state_ == RF::STATE_TOP; }),
      Ranking().ShownIf([this] { return form_.state_ == RF::STATE_RANK; }),
      Box({kBlack})
          .OffsetX(ViewLeft())
          .OffsetY([this] { return -online_layout::LayoutTop(form_); })
          .Width(GameWidth())
          .Height([this] { return form_.GetGameHeight(); })
          .Alpha(kDarkenAlpha)
          .ShownIf([this] { return form_.darken_; }),
  });
}

Bound<int> RankFormLayout::GameWidth() const {
  return [this] { return form_.GetGameWidth(); };
}

// What spans the screen starts at its left edge, left of the page.
Bound<int> RankFormLayout::ViewLeft() const {
  return [this] { return -online_layout::LayoutLeft(form_); };
}

Element RankFormLayout::Waiting() const { return Label(u"通信中").TextAlign(Center).Color(kText); }

// --- The top page

Element RankFormLayout::TopPlaces(int range) {
  const auto change = [this, range] { return form_.rankChanges_[range]; };
  const auto changeBy = [change](int sign) { return [change, sign] { return Concat(sign * change()); }; };
  return Group().OffsetY(kRangeTop + kRangeStep * range).Children({
      Label(RF::RANK_MENU[range]).OffsetX(kRangeLeft).Color(kRuleBlue),
      Label([this, range] { return form_.ShownPlaces(range); }).OffsetX(kPlacesMiddle).TextAlign(TopCenter).Color(kText),
      Label(u"前回から <0> ｱｯﾌﾟ!", changeBy(1))
          .Offset(kChangeRight, kChangeBelow)
          .TextAlign(TopRight)
          .Color(kUpColor)
          .ShownIf([change] { return change() > 0; }),
      Label(u"前回から <0> ﾀﾞｳﾝ!", changeBy(-1))
          .Offset(kChangeRight, kChangeBelow)
          .TextAlign(TopRight)
          .Color(kDownColor)
          .ShownIf([change] { return change() < 0; }),
  });
}

Element RankFormLayout::Top() {
  const auto pending = [this] { return form_.IsPending(); };
  List<Element> ranges;
  for (int range = 0; range < RF::RANK_MENU.Length(); ++range) ranges.Add(TopPlaces(range));
  // The name is drawn with a text format, which changes it outside Japanese.
  const auto name = [this](const OnDrawData& d) {
    d.g.DrawString(LF(u"10,,+1"), form_.HighScoreName(), d.x, d.y, Graphics::ANCHOR_CENTER, kText);
  };
  // The page's texts stand on a window of their own, so that the park behind them does not show through.
  const auto window = [this](const OnDrawData& d) {
    form_.DrawWindow(d.g, kTopWindowWidth, kWindowHeight, LT(u"ランキング"), kWindowSpace, kWindowSpace, kWindowSpace, 0);
  };
  return Group().Children({
      Custom(window),
      Custom(name).Offset(kTopMiddle, kNameTop),
      Ring(kScoreFrame).Offset(kScoreFrameLeft, kScoreFrameTop).Size(kScoreFrameWidth, kScoreFrameHeight),
      Label(u"ﾊｲｽｺｱ").Offset(kScoreLabelLeft, kScoreLabelTop).Color(kBlue),
      Label([this] { return form_.Score(form_.HighScore()); })
          .Offset(kScoreRight, kScoreTop)
          .TextAlign(TopRight)
          .Color(kScoreColor),
      Label(u"順位").Offset(kTopMiddle, kPlacesHeadingTop).TextAlign(TopCenter).Color(kText),
      Line(kRuleBlue).Offset(kRuleLeft, kRuleTop).Width(kRuleWidth),
      Waiting().Offset(kTopMiddle, kTopWaitingMiddle).ShownIf(pending),
      Group().HiddenIf(pending).Children(ranges),
  });
}

// --- The ranking page

Element RankFormLayout::PageTouch(int key) const {
  return Custom([key](const OnDrawData& d) {
    GameView::AddTouch(d.g, GameView::ID_KEYCLICK, d.x, d.y, d.width, d.height, key);
  });
}

Element RankFormLayout::RankingRow(int row) {
  const auto place = [this, row] { return StringUtil::Replace(LT(u"<0>位"), Row(row)[0]); };
  // The park's name follows its place, however wide that is.
  const auto park = [this, row, place](const OnDrawData& d) {
    d.g.DrawString(Row(row)[2], d.x + d.g.StringWidth(nullptr, place()), d.y, Graphics::kTopLeft, kNameBlue);
  };
  return Group()
      .OffsetY(kRowTop + kRowHeight * row)
      .ShownIf([this, row] { return row < form_.rankData_.Count(); })
      .Children({
          Box({kOwnRowColor})
              .Offset(kMarkLeft, -kMarkAbove)
              .Size(kMarkWidth, kMarkHeight)
              .ShownIf([this, row] { return RF::ScoreOf(Row(row)) == form_.HighScore(); }),
          Label(place).OffsetX(kRowLeft).Color(kPlaceColor),
          Custom(park).OffsetX(kRowLeft),
          Label([this, row] { return form_.Score(RF::ScoreOf(Row(row))); })
              .OffsetX(kRowScoreRight)
              .TextAlign(TopRight)
              .Color(kText),
      });
}

Element RankFormLayout::Ranking() {
  const auto pending = [this] { return form_.IsPending(); };
  List<Element> rows;
  for (int row = 0; row < kRowsShown; ++row) rows.Add(RankingRow(row));
  const auto window = [this](const OnDrawData& d) {
    const String title = StringUtil::Replace(LT(u"<0>のﾗﾝｷﾝｸﾞ"), LT(RF::RANK_MENU[form_.rankMenuSelect_]));
    window_ = form_.DrawWindow(d.g, kRankWindowWidth, kWindowHeight, title, kWindowSpace, kWindowSpace, kWindowSpace,
                               MyFormBase::WNDFLAG_BOX);
  };
  return Group().Children({
      Custom(window),
      Waiting()
          .OffsetX(kRankWaitingX)
          .OffsetY([this] { return (window_.box.top + window_.box.bottom) / 2; })
          .ShownIf(pending),
      Group().HiddenIf(pending).Children({
          PageTouch(Canvas::KEYID_UP)
              .OffsetX(ViewLeft())
              .Width(GameWidth())
              .Height(kPageUpHeight)
              .ShownIf([this] { return form_.rankPage_ > 0; }),
          PageTouch(Canvas::KEYID_DOWN)
              .OffsetX(ViewLeft())
              .OffsetY(kPageDownTop)
              .Width(GameWidth())
              .Height([this] { return form_.GetGameHeight() - kPageDownShortfall; })
              .ShownIf([this] { return form_.rankPageNext_ != -1; }),
          Group().Children(rows),
      }),
  });
}

}  // namespace merrow
