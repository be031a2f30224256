/*
 * Fills the review list and acts on it, in a debug view of open reviews with their diagnosis and a
 * plain view of all of them with ratings. Fill() builds reviews_ and rows_ in the same order, so
 * one index reaches both the table entry and its cell. Switching the view or completing a review
 * changes which rows exist and goes through Refill(); a request only patches the rows in place.
 */
#include "screens/feed/SubFormSNSSub.h"

#include "Rows.h"
#include "framework/data/BitUtil.h"
#include "framework/data/Config.h"
#include "park/rules/CompanyReport.h"
#include "park/rules/Timeline.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MascotData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/ShowData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/world/Toast.h"
#include "screens/feed/FeedElements.h"

namespace merrow {
namespace {

constexpr int kMostStars = 5;
// These two ceilings are only printed as the maximum of a measure. MeasureOf doesn't clamp values
// to them, unlike kMostStars, which does limit a row's stars.
constexpr int kBestTalent = 5;
constexpr int kBestUnitPrice = 2000;

// By SnsData::Validity.
const ConstArray<String, 8> str_validity = {u"<co=00b0f0>有効</co>",         u"<co=f00000>無効(ｷｬﾗｘ)</co>",
                                            u"<co=f00000>無効(施設ｘ)</co>", u"<co=f00000>無効(ﾏｽｺｯﾄｘ)</co>",
                                            u"<co=f00000>無効(販売ｘ)</co>", u"<co=f00000>無効(ｼｮｰｘ)</co>",
                                            u"<co=f00000>無効(乗物ｘ)</co>", u"<co=f00000>無効(ﾊﾟﾚｰﾄﾞｘ)</co>"};

// What a review judges its target by.
struct Measure {
  String label = u"";
  // Both stay at -1 for a target without a measure, and PrintDebugInfo then shows -1/-1.
  int value = -1;
  int max = -1;
};

// Without a label, the stars go by the research's name.
Measure StarsOf(const ResearchData* research, const String& label = nullptr) {
  if (!research) return {};
  // One packed number holds both the stars reached and the most there can be.
  const auto [stars, most] = BitUtil::Split(research->GetSpecialStars());
  // The test is for a null label, the default argument, and not for an empty one.
  return {label.IsNull() ? LT(u"<0>の星", research->Name) : LT(label), stars, most};
}

// Takes the first match in table order. Research without a facility, or whose facility has no
// chip, is passed over before the predicate sees it. StarsOf accepts a null result.
template <class Predicate>
const ResearchData* FindResearchByChip(Predicate matches) {
  return Data::Research.FindFirst([&](const ResearchData& research) {
    const FacilityData* facility = research.GetFacilityData();
    return facility && facility->GetChipData() && matches(*facility->GetChipData());
  });
}

Measure MeasureOf(const SnsData& review) {
  switch (review.targetType) {
    case ReviewType::Attraction:
      return StarsOf(Data::Facility[review.targetId].GetResearchData(), u"星の数");
    case ReviewType::Location: {
      // The zone is looked up with Find and may be absent, which ends in an empty measure.
      const ZoneData* zone = Data::Zone.Find(Data::Facility[review.targetId].zoneId);
      return StarsOf(zone ? Data::Chip[zone->chipDataId].GetResearchData() : nullptr);
    }
    case ReviewType::Mascot: {
      const MascotData& mascot = Data::Mascot[review.targetId];
      return {LT(u"<0>のｸﾞﾘｰﾃｨﾝｸﾞ", mascot.Name), mascot.Greeting(), kBestTalent};
    }
    case ReviewType::Food:
    case ReviewType::Goods:
      return {LT(u"客単価の合計"), Data::Goods[review.targetId].CalcTotalCustomerUnitPrice(), kBestUnitPrice};
    // A show led by a mascot is measured by that mascot's talent for shows. Any other goes by the
    // stars of the first research whose chip is a stage.
    case ReviewType::Show:
      if (const CharaData& star = Data::Chara[Data::Show[review.targetId].mainCharaId];
          star.category == CharaCategory::Mascot) {
        const MascotData& mascot = Data::Mascot[star.mascotId];
        return {LT(u"<0>のｼｮｰ", mascot.Name), mascot.Show(), kBestTalent};
      }
      return StarsOf(FindResearchByChip([](const ChipData& chip) { return chip.type == ChipType::Stage; }));
    case ReviewType::Parade:
      // Only a main mascot on the float counts. With another one, or with none found, the parade's
      // own research is measured instead.
      if (const MascotData* mascot = Data::Mascot.Find(review.floatMascotId); mascot && mascot->IsMain())
        return {LT(u"<0>のﾊﾟﾚｰﾄﾞ", mascot->Name), mascot->Parade(), kBestTalent};
      return StarsOf(FindResearchByChip([](const ChipData& chip) { return chip.id == Rows::Chip::kParade; }),
                     u"ﾊﾟﾚｰﾄﾞの星");
    default:
      return {};
  }
}

String PrintDebugInfo(const SnsData& review, const String& targetName) {
  const Measure measure = MeasureOf(review);
  // The validity's ordinal indexes str_validity, so a new Validity value needs its text there, in
  // the same position.
  return Concat(review.id, ":", targetName, ":", LT(str_validity[Ordinal(review.CheckValidity())]), "\n",
                "Exp:", review.Experience, "/", review.requiredExp, " ", LT(u"ｲﾝﾀｰﾊﾞﾙ:<0>", review.IntervalCount), " ",
                LT(u"評価:<0>pt", review.EvaluateTarget()), "\n",
                LT(u"対象:<0>=<1>/<2>", measure.label, measure.value, measure.max));
}

}  // namespace

bool SubFormSNSSub::Init() {
  // OnTouch flips the view only while the left soft key carries KIRIKAE, which is assigned here in
  // debug configurations alone.
  if (Config::DEBUG) defaultSoftId1_ = SOFT::KIRIKAE;
  keyFocus_->isShowFinger_ = false;
  // The rows are filled before the base sets up the form. Init doesn't run again later, which is
  // why Refill() calls InitScrollList() itself.
  Fill();
  return SubFormSNS::Init();
}

void SubFormSNSSub::Fill() {
  name_ = Concat(CurrentParkName(), LT(isDebug_ ? String(u"<co=5e5e5e>のレビュアー（テスト用）</co>")
                                                : String(u"<co=5e5e5e>の検索結果</co>")));
  // The debug view leaves out completed reviews, the other keeps them all. The list holds pointers
  // into Data::Sns, so writes through reviews_ change the table itself.
  reviews_ = Data::Sns.Where([this](const SnsData& review) { return !isDebug_ || !review.IsCompleted(); });
  rows_.Clear();
  for (const SnsData* review : reviews_) {
    const String target = review->GetTargetName(/*mask=*/false);
    // Year() counts from 0 and the row from 1, so 0 is shown as year 1. An ExpPlus of 8 gives five
    // stars.
    rows_.Add({.photo = ReviewPhoto::Of(*review),
               .customerName = Data::Chara[Data::Reviewer[review->reviewerId].charaId].name,
               .message = isDebug_ ? PrintDebugInfo(*review, target)
                                   : DialogData::Get(DialogData::SNSReview, 1, feed::Highlighted(target)),
               .year = review->Year() + 1,
               .season = review->Season(),
               .stars = std::min(kMostStars, review->ExpPlus),
               .isNew = review->new_,
               .isRequested = review->ReviewRequested,
               .canComplete = !review->IsCompleted()});
  }
}

void SubFormSNSSub::Refill() {
  Fill();
  InitScrollList();
}

bool SubFormSNSSub::OnSelectedScrollList(int id) {
  if (isDebug_) UpdateDebugInfo(id);
  return false;
}

// A reviewer is asked for one review at most.
void SubFormSNSSub::UpdateDebugInfo(int index) {
  SnsData& chosen = *reviews_[index];
  // Choosing a review first withdraws the reviewer's other requests, then sets its own. If A is
  // requested and B, by the same reviewer, is chosen, A is cleared and B set; choosing B again
  // only clears B.
  if (!chosen.ReviewRequested) {
    for (SnsData* review : ListReviewsOf(chosen.reviewerId)) review->ReviewRequested = false;
  }
  chosen.ReviewRequested = !chosen.ReviewRequested;
  // Every row is refreshed, since the loop above may have cleared a request on another row. The
  // set of rows is unchanged, so the list needn't be started again.
  for (int row = 0; row < rows_.Count(); ++row) rows_[row].isRequested = reviews_[row]->ReviewRequested;
}

bool SubFormSNSSub::OnTouch(Key::ID key) {
  if (key == Key::ID::SOFT1 && softId1_ == SOFT::KIRIKAE) {
    isDebug_ = !isDebug_;
    Refill();
  }
  return SubFormSNS::OnTouch(key);
}

bool SubFormSNSSub::OnTouch(CUSTOM_KEY_ID key) {
  // Button keys run on from SNS_LINK_BUTTON, so that key plus 2 means row 2. Keys outside the
  // list's range go to the base alone.
  if (const int row = Ordinal(key) - Ordinal(CUSTOM_KEY_ID::SNS_LINK_BUTTON); row >= 0 && row < reviews_.Count()) {
    reviews_[row]->state_ = SnsData::STATE_COMPLETED;
    reviews_[row]->SerialNumber = ParkUtil::GetSerialNumber();
    // Must come after the writes: in the debug view the completed review drops out here, and the
    // same index then means the next one.
    Refill();
    Toast::Add(u"完了しました");
  }
  return SubFormSNS::OnTouch(key);
}

void SubFormSNSSub::OnFinish() {
  // Only the reviews of the view filled last are marked here, while DeleteNew is given the whole
  // table.
  for (SnsData* review : reviews_) review->deleteNew_ = true;
  AppData::DeleteNew(Data::Sns);
}

}  // namespace merrow
