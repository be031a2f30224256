/*
 * Presents a reward and grants it. The constructor looks up the giver, and FirstUpdate starts the
 * wait and builds title, message and scene from giver and reward. Advance shows the mark for going
 * on when the wait is over. Timeline event and closing both lead to GetReward, whose flag lets
 * only the first through.
 */
#include "screens/research/SubFormGetRewardSub.h"

#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventCharaData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/PointData.h"
#include "screens/research/ResearchElements.h"

namespace merrow {
namespace {

constexpr int kRevealSpan = 60;

enum Title { kSeasonalTitle, kPlainTitle };
enum Line { kGiverLine, kSeasonalLine, kMoneyLine, kItemLine };

String LineOf(Line line, const String& args = u"") { return DialogData::Get(DialogData::GetReward, line, args); }

}  // namespace

SubFormGetRewardSub::SubFormGetRewardSub(int charaId, RewardType rewardType, int rewardId, int num,
                                         TalkCharaType charaType, bool seasonalEvent)
    : reward_{rewardType, rewardId, num}, isSeasonalEvent_(seasonalEvent) {
  // Only one of the two pointers is looked up, the other stays null; PresentGiver relies on this
  // to pick figure and name.
  if (charaType == TalkCharaType::Chara) {
    chara_ = Data::Chara.Find(charaId);
  } else {
    eventChara_ = Data::EventChara.Find(charaId);
  }
}

void SubFormGetRewardSub::FirstUpdate() {
  apdat_.PlayJingleEx(Se::Win);
  wait_.Start(kRevealSpan);
  title_ = DialogData::Get(DialogData::TitleGetReward, isSeasonalEvent_ ? kSeasonalTitle : kPlainTitle);
  // C++ does not fix the order in which these arguments are evaluated, so PresentGiver and
  // PresentReward must not depend on each other's fields.
  message_ = Concat(PresentGiver(), isSeasonalEvent_ ? LineOf(kSeasonalLine) : String(u""), PresentReward());
}

String SubFormGetRewardSub::PresentGiver() {
  charaVisible_ = chara_ != nullptr;
  eventCharaVisible_ = eventChara_ != nullptr;
  // With no giver, both flags are false and the message starts with the next part.
  if (!chara_ && !eventChara_) return u"";
  charaImgId_ = chara_ ? chara_->imgId : eventChara_->imgId;
  return LineOf(kGiverLine, chara_ ? chara_->NameInSentence() : eventChara_->name);
}

String SubFormGetRewardSub::PresentReward() {
  icon_ = reward_.type;
  switch (reward_.type) {
    case RewardType::Money:
      return LineOf(kMoneyLine, YEN(reward_.num));
    case RewardType::Goods: {
      const GoodsData& goods = Data::Goods[reward_.id];
      goodsImgId_ = goods.iconImgId;
      return LineOf(kItemLine, Concat(goods.name, "\t<br>", LT(u"<0>個", reward_.num)));
    }
    case RewardType::Point:
      // For points, Points() gives the kind, which selects the icon's frame and the picture in the
      // text, while num is the amount.
      pointFrame_ = PointData::GetSebFrameByType(reward_.Points());
      return LineOf(kItemLine, Concat("<pic=point", Ordinal(reward_.Points()), ">\t", LT(u"<0>ポイント", reward_.num)));
    default:
      return u"";
  }
}

void SubFormGetRewardSub::Advance() {
  wait_.Update();
  nextVisible_ = wait_.Count() == 0;
}

bool SubFormGetRewardSub::OnTouch(Key::ID key) {
  if (!IsScreenTouch(key)) return false;
  // During the wait a touch only skips: it ends the wait, jumps the timeline to Fixed and returns
  // false. Once the count is 0, a touch plays the sound and returns true.
  if (wait_.Count() == 0) {
    apdat_.PlaySe(Se::Cancel);
    return true;
  }
  wait_.SkipReq = true;
  GotoTimeLineFrame(Fixed);
  return false;
}

void SubFormGetRewardSub::GetReward() {
  // The flag is set before granting, so when Fixed has already granted the reward, the call from
  // OnFinish does nothing.
  if (!std::exchange(isGotton_, true)) GrantReward(reward_);
}

}  // namespace merrow
