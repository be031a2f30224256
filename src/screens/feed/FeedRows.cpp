/*
 * Turns the feed's table data into plain rows of text and picture ids, so that the lists need no
 * lookups of their own. A timeline row starts from defaults, and the entry's type then picks the
 * one filler that completes it. The fillers share helpers for the poster, the facility's picture
 * and the wording. Optional records are looked up with Find and tested for null, in which case the
 * defaults stay, while the indexed lookups need a valid id.
 */
#include "screens/feed/FeedRows.h"

#include "R/Chara.h"
#include "framework/data/BitUtil.h"
#include "framework/data/StringUtil.h"
#include "park/rules/Timeline.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/PointData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/WishData.h"
#include "park/tables/WishTextData.h"
#include "park/util/Define.h"
#include "screens/feed/FeedElements.h"

namespace merrow {
namespace {

using feed::Highlighted;
using Variant = TimelineRow::Variant;

FacilityPicture PictureOf(const FacilityData* facility) {
  if (!facility) return {};
  // A thumbnail wins over the chip's sprite, and the sprite fields then keep their -1.
  if (facility->thumbnailImgId >= 0) return {.visible = true, .thumbnailImgId = facility->thumbnailImgId};
  const ChipData& chip = Data::Chip[facility->chipDataId];
  const Pack pack{chip.res};
  // Only a chip of the BUILDING pack is asked for its layer number; for the other packs the layer
  // stays -1.
  return {.visible = true,
          .pack = pack,
          .sebId = chip.sebId,
          .imgId = chip.imgId,
          .layer = pack == Pack::BUILDING ? chip.SubFormLayerNo() : -1};
}

String NameOf(const FacilityData* facility) { return facility ? facility->Name() : String(u""); }

String WithWord(const String& text, const WishTextData& row) { return StringUtil::Replace(text, u"<r>", row.word); }

// Without a character the row keeps its empty name and the image id -1.
void SetPoster(TimelineRow& row, const CharaData* chara) {
  if (!chara) return;
  row.name = chara->Name();
  row.charaImgId = chara->imgId;
}

void FillReview(TimelineRow& row, const SnsData& entry) {
  SetPoster(row, Data::Reviewer[entry.reviewerId].GetCharaData());
  const bool completed = entry.IsCompleted();
  row.variant = completed ? Variant::CompletedReview : Variant::ReviewInProgress;
  // The label is built from the poster's name and then replaces it, so SetPoster has to run first.
  if (completed) row.name = DialogData::Get(DialogData::ButtonSNSWish, 0, row.name);
  row.explain = DialogData::Get(DialogData::SNSReview, completed ? 0 : 1, Highlighted(entry.GetTargetName(false)));
}

void FillNotice(TimelineRow& row, const SnsData& entry) {
  row.variant = Variant::Notice;
  SetPoster(row, Data::Reviewer[entry.reviewerId].GetCharaData());
  // A notice id without a text leaves `explain` empty, but the poster is still shown.
  if (const WishTextData* text = Data::WishText.Find(entry.noticeId))
    row.explain = StringUtil::Replace(text->snsNotice, u"<0>", Highlighted(entry.GetTargetName(false)));
}

void FillWishComeTrue(TimelineRow& row, const WishData& wish) {
  row.variant = Variant::WishComeTrue;
  SetPoster(row, Data::Chara.Find(wish.charaId));
  const FacilityData* facility = Data::Facility.Find(wish.facilityId);
  row.facility = PictureOf(facility);
  // The text supplies both the wording and the poster's sprite sheet. Without it the row keeps the
  // normal sheet set in Of(). A missing facility puts an empty name in place of <0>.
  if (const WishTextData* text = Data::WishText.Find(wish.tweetId)) {
    row.explain = StringUtil::Replace(WithWord(text->wishTweet, *text), u"<0>", Highlighted(NameOf(facility)));
    row.charaSebId = text->sebId;
  }
}

// Merges two sources, the text table and the entry itself. Where both name an author or a
// facility, the text wins.
void FillGuestPost(TimelineRow& row, const SnsData& entry) {
  const WishTextData* text = Data::WishText.Find(entry.id);
  const CharaData* author = text ? Data::Chara.Find(text->charaId) : nullptr;
  SetPoster(row, author ? author : Data::Chara.Find(entry.charaId_));

  // The text's own facility goes before whatever the post names.
  const auto [kind, target] = BitUtil::Split(entry.variousId_);
  int facilityId = text ? text->facilityId : -1;
  // `target` is a facility id only if the kind says so; for goods it is an index into another
  // table.
  if (facilityId < 0 && kind == SnsData::VARIOUSID_FACILITY) facilityId = target;
  const FacilityData* facility = Data::Facility.Find(facilityId);
  row.facility = PictureOf(facility);

  const bool isOfGoods = kind == SnsData::VARIOUSID_GOODS;
  const GoodsData* goods = isOfGoods ? Data::Goods.Find(target) : nullptr;
  // Goods with a costume picture replace the poster's own, so this must come after SetPoster.
  if (goods && goods->cosplayImgId >= 0) row.charaImgId = goods->cosplayImgId;
  // The pictures above are already filled in, so a post without a text still shows its poster,
  // only with no words.
  if (!text) return;

  // The subject is the facility if there is one, else the goods, else whatever the entry itself
  // names. Goods that can't be found leave it empty.
  String subject = u"";
  if (facilityId >= 0) {
    subject = NameOf(facility);
  } else if (!isOfGoods) {
    subject = entry.GetTargetName(false);
  } else if (goods) {
    subject = goods->name;
  }
  row.explain = ParkUtil::Replace(WithWord(text->timeline, *text), Highlighted(subject));
  row.charaSebId = text->sebId;
}

}  // namespace

TimelineRow TimelineRow::Of(const SnsData& entry) {
  // The entry's year counts from 0 and the shown one from 1, so 0 becomes 1. The variant starts as
  // GuestPost, which is why FillGuestPost never sets it.
  TimelineRow row{.charaSebId = R::Chara::SEB_SUBFORM_NORMAL,
                  .year = entry.Year() + 1,
                  .season = entry.Season(),
                  .marks = entry.Marks};
  switch (entry.type_) {
    case SnsData::Type::Normal:
      FillReview(row, entry);
      break;
    case SnsData::Type::Notice:
      FillNotice(row, entry);
      break;
    case SnsData::Type::Guest:
      FillWishComeTrue(row, Data::Wish[entry.id]);
      break;
    default:
      FillGuestPost(row, entry);
  }
  return row;
}

WishRow WishRow::Of(const WishData& wish) {
  const CharaData& guest = Data::Chara[wish.charaId];
  WishRow row{.wish = wish.GetName(), .name = guest.Name(), .charaImgId = guest.imgId};
  // For a reward that is neither points nor goods, the picture stays hidden and the frame stays 0.
  if (wish.rewardType == RewardType::Point) row.goodsFrame = PointData::GetRewardSebFrameByType(wish.pointType);
  if (wish.rewardType == RewardType::Goods) {
    row.goodsVisible = true;
    row.goodsImgId = Data::Goods[wish.rewardId].iconImgId;
  }
  return row;
}

ChannelRow ChannelRow::Of(const ReviewerData& reviewer, bool inPark) {
  const CharaData& chara = Data::Chara[reviewer.charaId];
  // An unfound reviewer gets the placeholder name and brightness 0, while the category and photo
  // counts are filled in as usual. The counts are the completed photos out of all of them.
  return {.name = chara.isFound() ? chara.name : Define::UNFOUND_NAME,
          .category = Define::SNS_REVIEW_TYPE_NAMES[Ordinal(MainReviewType(reviewer.id))],
          .charaImgId = chara.imgId,
          .charaBright = chara.isFound() ? kOpaque : 0,
          .photoNum = reviewer.GetPhotoNum(/*completedOnly=*/true),
          .photoDenom = reviewer.GetPhotoNum(/*completedOnly=*/false),
          .inPark = inPark};
}

}  // namespace merrow
