/*
 * Fills the wish window from the data tables, one wish for each page. UpdateInfo is where a wish
 * becomes titles, texts, picture ids and visibility flags; Init and UpdatePage both run it before
 * handing over to the base class, which so finds the fields already set for the current page.
 * Input then works on those same fields: a sideways key turns the page, and the hint key opens a
 * talk with the arguments that also went into the explanation.
 */
#include "screens/guests/SubFormWishInfoSub.h"

#include "framework/app/Canvas.h"
#include "framework/data/StringUtil.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/PointData.h"
#include "park/tables/PowerData.h"
#include "park/tables/WishData.h"
#include "park/tables/WishTextData.h"
#include "park/tables/ZoneData.h"
#include "park/util/SoundDefine.h"
#include "screens/hud/SubFormTalkSub.h"

namespace merrow {
namespace {

enum DialogText { kTitle, kProgressCaption };

// The facility, the target, the zone, the power and the park, each in blue.
String ArgumentsOf(const WishData& wish) {
  // Five fields are joined by four tabs whatever is found, so a missing facility, zone or power
  // leaves its own place empty and the later ones keep their positions.
  const FacilityData* facility = Data::Facility.Find(wish.facilityId);
  const ZoneData* zone = facility ? Data::Zone.Find(facility->zoneId) : nullptr;
  const PowerData* power = Data::Power.Find(wish.powerId);
  String place = u"";
  if (facility) place = wish.termType == WishTermType::Exist ? facility->orgName : facility->Name();

  const auto blue = [](const String& text) { return Concat(u"<co=00b0f0>", text, u"</co>"); };
  return Concat(blue(place), u'\t', blue(Concat(wish.termValue)), u'\t', blue(zone ? zone->GetName() : u""), u'\t',
                blue(power ? power->GetPowerName() : u""), u'\t',
                blue(AppData::GetInstance().save_ ? S::Text(SAVES_NAME) : u""));
}

// The figure that a condition has reached; none for the conditions that have no telling one.
std::optional<String> FigureOf(const ScriptLine& condition) {
  TermProgress progress;
  // Called for what it writes into progress; whether the condition is met is not used here.
  AppData::GetInstance().CheckTerm(condition, progress);
  const int value = static_cast<int>(progress.value);
  switch (ScriptCondition{condition[0]}) {
    case ScriptCondition::BestPopularity:
    case ScriptCondition::PopularityRange:
    case ScriptCondition::MaxHeight:
    case ScriptCondition::CourseRange:
    case ScriptCondition::FacilityPopularity:
    case ScriptCondition::Passages:
    case ScriptCondition::Trees:
      return Concat(u" ", value);
    case ScriptCondition::FoundFacilityLevel:
      return LT(u"Lv.<0>", progress.value);
    case ScriptCondition::SpecialPower:
      // Zero or less reads as none rather than as a count of stars; a value of 3 becomes " 星3".
      return value <= 0 ? LT(u"なし") : LT(u" 星{0}").Replace(u"{0}", Concat(value));
    default:
      return std::nullopt;
  }
}

String ProgressOf(const WishData& wish) {
  // A single space stands for having no progress to show, both here and for a condition without a
  // figure.
  if (wish.IsCompleted() || !wish.Check(WishData::FLAG_PROGRESS)) return u" ";
  // Only the first condition of the script supplies the figure, even if the wish has more of them.
  const std::optional<String> figure = FigureOf(wish.termScript[0]);
  if (!figure) return u" ";
  return Concat(DialogData::Get(DialogData::WishInfo, kProgressCaption), DE() || FR() ? " " : "", *figure);
}

}  // namespace

SubFormWishInfoSub::SubFormWishInfoSub(List<int> wishIds, int index) : wishIds_(std::move(wishIds)) {
  pageNum_ = index;
  maxPage_ = wishIds_.Count();
}

bool SubFormWishInfoSub::Init() {
  UpdateInfo();
  return SubFormWishInfo::Init();
}

void SubFormWishInfoSub::UpdateInfo() {
  title_ = DialogData::Get(DialogData::WishInfo, kTitle);
  // The page number counts from 0 and is shown from 1: index 0 of three wishes gives "1 / 3". A
  // single wish keeps the bare title.
  if (maxPage_ > 1) title_ = Concat(title_, u" ", pageNum_ + 1, u" / ", maxPage_);

  // This points at the table's own row, not at a copy, so setting deleteNew_ below marks the wish
  // itself as soon as its page is filled in.
  currentWish_ = &Data::Wish[wishIds_[pageNum_]];
  WishData& wish = *currentWish_;
  wish.deleteNew_ = true;
  wishName_ = wish.GetName();
  hintArgs_ = ArgumentsOf(wish);
  const WishTextData* text = Data::WishText.Find(wish.explainId);
  // The word goes in first, so that arguments named inside it are filled in by the outer
  // replacement as well.
  explain_ = text ? StringUtil::Replace(StringUtil::Replace(text->wishExplain, u"<r>", text->word), hintArgs_) : u"";
  okVisible_ = wish.IsCompleted();
  // A negative hintId means there is no hint. A completed wish never offers one, so the stamp and
  // the hint are not shown together.
  hintVisible_ = !okVisible_ && wish.hintId >= 0;
  progress_ = ProgressOf(wish);

  const CharaData& chara = Data::Chara[wish.charaId];
  customerName_ = chara.Name();
  charaImgId_ = chara.imgId;
  ShowReward(wish);
  keyFocus_->SetShowRect(hintVisible_);
}

void SubFormWishInfoSub::ShowReward(const WishData& wish) {
  constexpr int kMoneyFrame = 0;
  reward_ = u"";
  // Cleared first because the fields outlive a page: turning from a goods reward to a money reward
  // would otherwise keep the goods picture. A reward of another type stays blank.
  rewardFrame_ = goodsImgId_ = std::nullopt;
  if (wish.rewardType == RewardType::Point) {
    rewardFrame_ = PointData::GetRewardSebFrameByType(wish.pointType);
    reward_ = LT(u"<0>ﾎﾟｲﾝﾄ", Comma(wish.rewardNum));
  } else if (wish.rewardType == RewardType::Goods) {
    const GoodsData& goods = Data::Goods[wish.rewardId];
    goodsImgId_ = goods.iconImgId;
    reward_ = goods.name;
  } else if (wish.rewardType == RewardType::Money) {
    rewardFrame_ = kMoneyFrame;
    reward_ = YEN(wish.rewardNum);
  }
}

bool SubFormWishInfoSub::Update() {
  // On a completed wish the select key acts as the close key. Once that is taken, the base update
  // is skipped for this round.
  if (okVisible_ && canvas_.CheckKeyPulse(Canvas::KEY_SELECT) && InputKey(kCloseKey)) return true;
  return SubFormWishInfo::Update();
}

void SubFormWishInfoSub::UpdatePage() {
  apdat_.PlaySe(SoundDefine::ChangePage);
  UpdateInfo();
  SubFormWishInfo::UpdatePage();
}

bool SubFormWishInfoSub::OnTouch(Key::ID key) {
  if (key == kCloseKey) return true;
  if (Key::IsSideways(key)) key == Key::ID::LEFT ? MinusPage() : PlusPage();
  // The key alone is not enough: without the visibility test, a wish whose hintId is negative
  // would open a talk with that id.
  if (key == kHintKey && hintVisible_) {
    apdat_.PlaySe(SoundDefine::WishHint);
    Push(New<SubFormTalkSub>(currentWish_->hintId, hintArgs_));
  }
  return SubFormWishInfo::OnTouch(key);
}

}  // namespace merrow
