/*
 * Fills the ranking list from the ranked parks, one entry in each list per park, and draws the
 * guests that belong to a rival. Init does the gathering in one pass, so the row index is the same
 * in the texts, the flags and regulars_. Drawing then only looks up the row's guests.
 */
#include "screens/company/SubFormRankingListSub.h"

#include "R/Chara.h"
#include "framework/graphics/ResourceManager.h"
#include "park/rules/AnnualRanking.h"
#include "park/rules/CompanyReport.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/RankingData.h"
#include "park/tables/RivalData.h"
#include "screens/company/Festivities.h"
#include "ui/forms/FormUtil.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

namespace {

// Indexes both a park's points and the rows of Data::Ranking, so the order must match the two.
enum Category { kVisitors, kSales, kPopularity, kCategories };

String SalesText(int tenThousands) {
  return TenThousandsYEN(tenThousands, u"<0>万円");
}

// "(10 x 2) + (5 x 3) + (7 x 1) = 42"
String Breakdown(const RankedPark& park) {
  String text = u"";
  int64_t sum = 0;
  for (int category = 0; category < kCategories; ++category) {
    const int weight = Data::Ranking[category].weight;
    text = Concat(text, category > 0 ? " + (" : "(", park.points[category], " x ", weight, ")");
    // Widened before multiplying, so that large points times a weight cannot overflow an int.
    sum += int64_t{park.points[category]} * weight;
  }
  return Concat(text, " = ", sum);
}

}  // namespace

bool SubFormRankingListSub::Init() {
  keyFocus_->SetShowRect(false);
  title_ = DialogData::Get(DialogData::TitleRankingList);
  logVisible_ = AreDebugFiguresShown();
  for (const RankedPark& park : ListRankedParks()) {
    // An entry without a rival is the player's park. The count is taken before the name is added,
    // so after two rivals it gives row 2.
    if (!park.rival) myParkIndex_ = names_.Count();
    names_.Add(park.rival ? park.rival->name : CurrentParkName());
    params0_.Add(LT(u"<0>人", Comma(park.points[kVisitors])));
    params1_.Add(SalesText(park.points[kSales]));
    params2_.Add(Comma(park.points[kPopularity]));
    if (logVisible_) logTexts_.Add(Breakdown(park));

    const auto isRegular = [&](const CharaData& chara) {
      return park.rival && chara.rivalId == park.rival->id && !chara.IsFan;
    };
    // Added even when empty, as for the player's park, to keep the index equal to the row.
    regulars_.Add(Data::Chara.Where(isRegular));
    charaVisibles_.Add(Data::Chara.Any(isRegular));
  }
  SubFormRankingList::Init();
  return true;
}

bool SubFormRankingListSub::Update() {
  // Can only go from on to off: the breakdowns are gathered in Init alone, so switching them on
  // later would show rows without text.
  logVisible_ = logVisible_ && AreDebugFiguresShown();
  SubFormRankingList::Update();
  return true;
}

// Centres the guests on the given point. Three guests start at 15 / 2 * 2 = 14 to the left, in
// whole numbers, and stand at -14, +1 and +16; a single one stands on the point.
void SubFormRankingListSub::OnDrawChara(const OnDrawData& at) {
  const List<CharaData*>& guests = regulars_[at.id];
  int x = at.x - CHARA_INTERVAL / 2 * (guests.Count() - 1);
  for (const CharaData* guest : guests) {
    // A kind that has never visited is a silhouette.
    at.g.SetRenderMode(Graphics::OP_REPL, guest->isFound() ? kOpaque : 0);
    SebImage::Draw(*AppData::resChara_(), at.g, x, at.y, R::Chara::SEB_SUBFORM_WALKING_RIGHT, update_,
                   {.imgId = guest->imgId, .flipMode = Graphics::FLIP_HORIZONTAL});
    x += CHARA_INTERVAL;
  }
  // Puts the render mode back, so that a silhouette's mode does not carry over to what is drawn
  // next.
  at.g.SetRenderMode();
}

bool SubFormRankingListSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (!IsGoOnKey(key)) return SubFormRankingList::OnTouch(key);
  apdat_.PlaySe(Se::Cancel);
  return true;
}

}  // namespace merrow
