/*
 * Decides whether a review can go ahead, sends the reviewer in, scores the visit and closes the
 * review once it has enough experience. Notice ties the character to the review and queues it;
 * PostReview then takes the chips used, lets GainExperience turn them into a gain, and either
 * posts the progress or calls Complete. The helpers bring stars, mascot parameters and prices onto
 * one scale through _calcPoint, so that unlike targets can be compared. Experience, ExpPlus and
 * Marks on the row carry the result between these steps.
 */
#include "framework/base/Log.h"
#include "framework/data/BitUtil.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/ParadeSetting.h"
#include "park/systems/PopupSystem.h"
#include "park/tables/BuiltChips.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MascotData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/RewardItem.h"
#include "park/tables/ShowData.h"
#include "park/tables/SnsData.h"
#include "park/tables/SnsPost.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/ParkUtil.h"

namespace merrow {

namespace {

// No research gives 0, which is below the curve's least of 10 and so differs from research that
// has no stars yet.
int PointsForStars(const ResearchData* research) {
  if (!research) return 0;
  const auto [stars, maxStars] = BitUtil::Split(research->GetSpecialStars());
  return SnsData::_calcPoint(0, maxStars, stars);
}

// Parameters count from 1, so a parameter of 1 sits at the very start of the curve.
int PointsForParam(int param) { return SnsData::_calcPoint(1, Define::MAX_MASCOT_PARAMETER_VALUE, param); }

// Follows each research to its facility and on to that facility's chip, passing over rows where
// either link is absent, and stops at the first match.
template <class Predicate>
const ResearchData* FindResearchByChip(Predicate matches) {
  return Data::Research.FindFirst([&](const ResearchData& research) {
    const FacilityData* facility = research.GetFacilityData();
    const ChipData* chip = facility ? facility->GetChipData() : nullptr;
    return chip && matches(*chip);
  });
}

// Null when the facility, its zone or the zone's chip is absent, so callers must allow for that.
const ChipData* ZoneChipOf(int facilityId) {
  const FacilityData* facility = Data::Facility.Find(facilityId);
  const ZoneData* zone = facility ? Data::Zone.Find(facility->zoneId) : nullptr;
  return zone ? zone->GetChipData() : nullptr;
}

// A mascot star is judged by its own show parameter, and must have a mascot row. With any other
// star the stage's research stands in.
int PointsForShow(const ShowData& show) {
  const CharaData& star = Data::Chara[show.mainCharaId];
  if (star.category == CharaCategory::Mascot) return PointsForParam(Require(star.GetMascotData()).Show());
  return PointsForStars(FindResearchByChip([](const ChipData& chip) { return chip.type == ChipType::Stage; }));
}

// The rider may be null. Without a main mascot aboard, the research of the parade course is judged
// instead.
int PointsForParade(const MascotData* rider) {
  if (rider && rider->IsMain()) return PointsForParam(rider->Parade());
  return PointsForStars(
      FindResearchByChip([](const ChipData& chip) { return chip.id == Define::PARADE_COURSE_CHIP_DATA_ID; }));
}

// In percent: a reviewer who has done more has more to say.
int LengthRate(int useCount) {
  // The count is measured from the lower bound, so the curve starts at counts[0] and spans the
  // distance to counts[1].
  const auto& counts = Define::SNS_REVIEW_USECOUNT_MINMAX;
  const auto& rates = Define::SNS_REVIEW_RATE_MINMAX;
  return Graph::Easing(rates[0], rates[1], counts[1] - counts[0], useCount - counts[0], 0);
}

// A visit's grades, for which 0 is the best, lie in `Marks` four bits apart: the target's, the hits' and the length's.
constexpr int kGradePoor = 2, kGradeFair = 1, kGradeGood = 0;
// A fair target, good hits and a poor length pack as 1 + (0 << 4) + (2 << 8) = 513.
constexpr int kTargetGradeShift = 0, kHitsGradeShift = 4, kLengthGradeShift = 8;
// The least of each figure that earns a fair grade, and a good one.
constexpr int kFairTargetPoints = 40, kGoodTargetPoints = 80;
constexpr int kFairHits = 1, kGoodHits = 2;
constexpr int kFairLengthRate = 120, kGoodLengthRate = 140;

// Both bounds are inclusive: with 40 and 80, a value of 39 is poor, 40 is fair and 80 is good.
int Grade(int value, int fair, int good) { return value < fair ? kGradePoor : value < good ? kGradeFair : kGradeGood; }

void ShowPopup(int dialogId, const CharaData& chara) { PopupSystem::AddPopup(DialogData::Get(dialogId), chara); }

}  // namespace

// The reviewer's character is checked first, so its absence is reported even when the target is
// lacking too. Types without a case need nothing more.
SnsData::Validity SnsData::CheckValidity() const {
  if (!Data::Chara[Data::Reviewer[reviewerId].charaId].isFound()) return Validity::Chara;
  const auto validIf = [](bool isPresent, Validity lack) { return isPresent ? Validity::Valid : lack; };
  switch (targetType) {
    case ReviewType::Attraction:
    case ReviewType::Location:
      return validIf(BuiltChips::Contains(Data::Facility[targetId].chipDataId), Validity::Facility);
    case ReviewType::Mascot:
      return validIf(Data::Mascot[targetId].GetLivingNum() >= 1, Validity::Mascot);
    case ReviewType::Food:
    case ReviewType::Goods:
      return validIf(Data::Goods[targetId].ShopNum() != 0, Validity::NoShop);
    case ReviewType::Show:
      // Without an argument this is the current season's show, so a show set only for another
      // season does not count.
      return validIf(ShowData::GetShowId() == targetId, Validity::Show);
    case ReviewType::Parade:
      return validIf(AppData::GetInstance().GetParadeSetting().ParadeElementDataIds().Contains(targetId),
                     Validity::Parade);
    default:
      return Validity::Valid;
  }
}

void SnsData::Notice() const {
  CharaData& chara = Data::Chara[Data::Reviewer[reviewerId].charaId];
  // The character must know its review before it is queued to appear.
  chara.SNSReviewId = id;
  SnsPost::AddPost(Type::Notice, id);
  ShowPopup(DialogData::PopupSNSReviewNotice, chara);
  // The first notice opens the channel's menu entry; once that is unlocked, Find is not called
  // again.
  if (MenuData& channel = Data::Menu[MenuData::ID_SNSCHANNEL]; channel.isLocked()) channel.Find(true);
  AppData::GetInstance().ReviewerSpawnQueue_.Add(chara.id);
}

// The gain has to be added before the comparison, since this visit may be the one that reaches
// requiredExp. Reaching it exactly completes the review, and then no Normal post is added here.
void SnsData::PostReview(const List<int>& chipDataIds) {
  if (isUnfound()) Find(true);
  GainExperience(chipDataIds);

  ReviewerData& reviewer = Data::Reviewer[reviewerId];
  if (Experience < requiredExp) {
    ShowPopup(DialogData::PopupSNSReview, Data::Chara[reviewer.charaId]);
    SnsPost::AddPost(Type::Normal, id, {Experience, ExpPlus, Marks});
  } else {
    Complete();
  }
  // Runs after either branch, so a completion is already recorded on the row by now.
  reviewer.UpdatePhotoRatio();
}

// Chips are compared by address with the zone's chip, which relies on both coming from the same
// table. A null from ZoneChipOf matches no chip.
bool SnsData::IsHit(const ChipData& chip) const {
  switch (targetType) {
    case ReviewType::Attraction:
      return chip.facilityId == targetId;
    case ReviewType::Location:
      return chip.facilityId == targetId || &chip == ZoneChipOf(targetId);
    case ReviewType::Mascot:
      return chip.facilityId == facilityId || &chip == ZoneChipOf(facilityId);
    case ReviewType::Food:
    case ReviewType::Goods:
      // Any facility with the goods flag is a hit, whether or not it sells the reviewed item.
      return chip.GetFacilityData() && chip.GetFacilityData()->Check(FacilityData::FLAG_GOODS);
    case ReviewType::Show:
      return chip.type == ChipType::Stage;
    case ReviewType::Parade:
      return chip.facilityId == facilityId;
    default:
      return false;
  }
}

// Multiplies the target's points by two percentages. With 80 points, a hit rate of 150 and a
// length rate of 120, earned is 80 * 150 * 120 / 10000 = 144.
void SnsData::GainExperience(const List<int>& chipDataIds) {
  constexpr int kLuckWidth = 15;
  // Entries are tested one by one, so a chip listed twice counts as two hits.
  const int hits = chipDataIds.Where([&](int chipDataId) { return IsHit(Data::Chip[chipDataId]); }).Count();
  const int targetPoints = EvaluateTarget();
  // Hits beyond the table's end take its last rate.
  const int hitRate = Define::SNS_REVIEW_HIT_RATES[std::min(hits, Define::SNS_REVIEW_HIT_RATES.Length() - 1)];
  const int lengthRate = LengthRate(chipDataIds.Count());
  constexpr int kPercentOfPercent = 100 * 100;  // Both rates are in percent.
  const int earned = targetPoints * hitRate * lengthRate / kPercentOfPercent;

  // Luck is a percentage too: a rate of 110 turns 144 into 158, the fraction being dropped. The
  // cap keeps the gain within the short that Serialize writes.
  ExpPlus = std::min(earned * ParkUtil::GetRandomRate(kLuckWidth) / 100, INT16_MAX);
  Experience += ExpPlus;
  // The grades come from the figures before luck, so a lucky visit earns no better marks.
  Marks = Grade(targetPoints, kFairTargetPoints, kGoodTargetPoints) << kTargetGradeShift |
          Grade(hits, kFairHits, kGoodHits) << kHitsGradeShift |
          Grade(lengthRate, kFairLengthRate, kGoodLengthRate) << kLengthGradeShift;

  if (Config::DEBUG) {
    Log::Info(Concat(u"targetPoint(", targetPoints, u") * hitRate(", hitRate, u") * lengthRate(", chipDataIds.Count(),
                     u", ", lengthRate, u") = ", earned));
    Log::Info(Concat(u"point = ", ExpPlus));
  }
}

// The state is set before the reviewer is asked whether they are completed. The photo is shown for
// each finished review, the reward only when the reviewer as a whole is done.
void SnsData::Complete() {
  state_ = STATE_COMPLETED;
  SerialNumber = ParkUtil::GetSerialNumber();
  new_ = PhotoNew = true;
  ParkHost& host = ParkHost::Current();
  host.ShowReviewPhoto(id);

  const ReviewerData& reviewer = Data::Reviewer[reviewerId];
  if (!reviewer.IsCompleted()) return;
  host.ShowReviewerCompleted(reviewerId);
  host.ShowReward(reviewer.charaId, reviewer.rewardType,
                  RewardItemId(reviewer.rewardType, reviewer.pointType, reviewer.rewardId), reviewer.rewardNum,
                  TalkCharaType::Chara);
}

int SnsData::EvaluateTarget() const {
  switch (targetType) {
    case ReviewType::Attraction:
      return PointsForStars(Data::Facility[targetId].GetResearchData());
    case ReviewType::Location: {
      // A location is judged by the research of its zone's chip, not by its own.
      const ChipData* zoneChip = ZoneChipOf(targetId);
      return PointsForStars(zoneChip ? zoneChip->GetResearchData() : nullptr);
    }
    case ReviewType::Mascot:
      return PointsForParam(Data::Mascot[targetId].Greeting());
    case ReviewType::Food:
    case ReviewType::Goods:
      return _calcPoint(0, Define::SNS_EVALUATION_GOODS_MAX, Data::Goods[targetId].CalcTotalCustomerUnitPrice());
    case ReviewType::Show:
      return PointsForShow(Data::Show[targetId]);
    case ReviewType::Parade:
      // Find is used because the float may have no mascot; PointsForParade accepts null.
      return PointsForParade(Data::Mascot.Find(floatMascotId));
    default:
      return 0;
  }
}

// Both the span and the value are shifted by min: for 1 to 100, a current of 1 becomes 0 out of
// 99.
int SnsData::_calcPoint(int min, int max, int current) {
  constexpr int kLeastPoints = 10;
  constexpr int kMostPoints = 100;
  constexpr int kEdging = 20;
  return Graph::Easing(kLeastPoints, kMostPoints, max - min, current - min, kEdging);
}

}  // namespace merrow
