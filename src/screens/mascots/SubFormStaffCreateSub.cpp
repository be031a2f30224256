/*
 * Fills the card from a mascot, counts the negotiation bonus in and moves points between the pool
 * and the parameters. Update runs two counters in turn: the bonus countdown, and the sparkle it
 * sets off when it ends. Points stay in `plusNums_` until OnFinish hands them to the mascot, while
 * a new name goes to it straight away.
 */
#include "screens/mascots/SubFormStaffCreateSub.h"

#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/SoundDefine.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

SubFormStaffCreateSub::SubFormStaffCreateSub(int charaId, int bonus)
    : chara_(Data::Chara.Find(charaId)), mascot_(chara_ ? chara_->GetMascotData() : nullptr) {
  bonusNum_ = bonus;
}

bool SubFormStaffCreateSub::Init() {
  if (chara_) {
    name_ = chara_->Name();
    charaImgId_ = chara_->imgId;
  }
  if (mascot_) ShowMascot();
  pointLeft_ = Define::MASCOT_PLUS_POINTS;
  bonusVisible_ = bonusNum_ >= 1;
  if (bonusVisible_) {
    // Starts the count at 1, as 0 means idle. Without a bonus there is no wait.
    bonusCnt_ = 1;
    apdat_.PlayJingle(SoundDefine::StaffCreateBonus);
  }
  IsCloseBySoftKeyModoru = false;
  return SubFormStaffCreate::Init();
}

void SubFormStaffCreateSub::ShowMascot() {
  const ZoneData* zone = mascot_->GetZone();
  if (zone && !zone->GetName().IsNull()) facilityName_ = zone->GetName();
  // Without a zone, -1 hides the icon and the name keeps its default.
  facilityIconFrame_ = zone ? zone->iconFrame : -1;
  popularity_ = mascot_->Popularity;
  for (int i = 0; i < MascotData::PARAM_NUM; ++i) paramOrgValues_[i] = mascot_->Params[i];
}

bool SubFormStaffCreateSub::HasPointsToSpend() const {
  // Also false with points left over if every parameter is full, so OK can still appear.
  for (int param = 0; param < MascotData::PARAM_NUM; ++param) {
    if (CanRaise(param)) return true;
  }
  return false;
}

bool SubFormStaffCreateSub::Update() {
  if (bonusCnt_ > 0) {
    CountBonusIn();
  } else {
    // Skipped while the bonus is pending, so spending the first points early does not bring up OK.
    buttonVisible_ = !HasPointsToSpend();
  }
  UpdateSparkle();
  SubFormStaffCreate::Update();
  return true;
}

void SubFormStaffCreateSub::CountBonusIn() {
  // Counts 1 to 59 return here; the 60th update adds the bonus.
  if (bonusCnt_++ < BONUS_SPAN) return;
  bonusVisible_ = false;
  pointLeft_ += bonusNum_;
  bonusCnt_ = 0;
  effectCnt_ = 1;
  apdat_.PlaySe(Se::Sparkle);
}

void SubFormStaffCreateSub::UpdateSparkle() {
  constexpr int kEffectEnd = 20;
  if (effectCnt_ == 0) return;
  const int count = effectCnt_++;
  if (count < EFFECT_DELAY) return;
  // Counts 6 to 9 show frame 0, 10 to 14 frame 1 and 15 to 19 frame 2; at 20 it hides and goes
  // idle.
  effectFrame_ = (count - EFFECT_DELAY + 1) / EFFECT_TEMPO;
  effectVisible_ = count < kEffectEnd;
  if (!effectVisible_) effectCnt_ = 0;
}

bool SubFormStaffCreateSub::OnTouch(CUSTOM_KEY_ID key) {
  for (int param = 0; param < MascotData::PARAM_NUM; ++param) {
    if (key == CUSTOM_KEY_ID::SETTING_RIGHT + param && CanRaise(param)) MovePoint(param, 1);
    if (key == CUSTOM_KEY_ID::SETTING_LEFT + param && CanLower(param)) MovePoint(param, -1);
  }
  return SubFormStaffCreate::OnTouch(key);
}

// Keeps the pool plus the added points constant; callers check the limits first.
void SubFormStaffCreateSub::MovePoint(int param, int step) {
  plusNums_[param] += step;
  pointLeft_ -= step;
  apdat_.PlaySe(SoundDefine::SettingArrow);
}

bool SubFormStaffCreateSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == kOkKey || (buttonVisible_ && (key == Key::ID::SOFT2 || key == Key::ID::BACK))) {
    apdat_.PlaySe(SoundDefine::ConfirmationOk);
    return true;
  }
  if (key == kNameKey) {
    FormUtil::ShowNameInputPanel(LT(u"マスコットの名前"), name_, Define::MAX_MASCOT_NAME_LENGTH,
                                 [weak = WeakRef(this)](const String& name) {
                                   if (const auto self = weak.Lock()) self->Rename(name);
                                 });
  }
  return SubFormStaffCreate::OnTouch(key);
}

void SubFormStaffCreateSub::Rename(const String& name) {
  if (!mascot_) return;
  mascot_->Name = name;
  // Read back through the character, so the card shows the name as the game will.
  name_ = chara_->Name();
}

void SubFormStaffCreateSub::OnFinish() {
  if (mascot_) AddParamPoints(*mascot_, plusNums_);
}

}  // namespace merrow
