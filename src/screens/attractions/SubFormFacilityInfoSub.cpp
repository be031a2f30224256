#include "screens/attractions/SubFormFacilityInfoSub.h"

#include "framework/data/Config.h"
#include "park/state/AppData.h"
#include "park/systems/FacilitySystem.h"
#include "park/systems/PopularitySystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ResearchData.h"
#include "park/util/SoundDefine.h"
#include "park/world/World.h"
#include "screens/attractions/Parts_BonusInfoSub.h"
#include "screens/attractions/Parts_LevelGaugeSub.h"
#include "screens/attractions/Parts_SpecialsSub.h"
#include "screens/hud/SubFormDialogSub.h"
#include "ui/forms/ScreenRegistry.h"
#include "ui/surfaces/GamePad.h"

namespace merrow {

SubFormFacilityInfoSub::SubFormFacilityInfoSub(InformationForms::Type type, const String& kind, String namePrompt,
                                               Entries entries, int index)
    : SubFormFacilityInfo(type, std::move(entries), index), namePrompt_(std::move(namePrompt)) {
  if (index < 0 || index >= maxPage_) apdat_.AddErrorLog(Concat(kind, ".WrongIndex(", index, "/", maxPage_, ")"));
}

FacilityData& SubFormFacilityInfoSub::CurrentFacility() const { return Require(CurrentChip().GetFacilityData()); }

void SubFormFacilityInfoSub::UpdateFacility() {
  title_ = DialogData::Get(DialogData::TitleObjInfo);
  currentChip_ = &ChipOf(Require(CurrentEntry().facility_));
  currentResearch_ = currentChip_->GetResearchData();
  exist_ = World::Current().GetSystem<FacilitySystem>().EnumerateFacilities().Any(
      [this](const FacilitySystem::Facility& placed) { return placed.chipDataId == currentChip_->id; });
  nameEditVisible_ = CurrentFacility().CanEditName();
  parts_LevelGauge_->Start(currentResearch_ ? currentResearch_->id : -1, /*flip=*/true);
  parts_BonusInfo_->Start(CurrentFacility().id, nullptr);
  SetTimeLineFrame();
  UpdateInfo();
  if (Config::IsConsole()) PlaceFocus();
}

void SubFormFacilityInfoSub::SetTimeLineFrame() {
  GotoTimeLineFrame(FormUtil::ActiveTabNo() == kDetailTab ? Bonus : TopState());
  closedVisible_ = CurrentChip().Popularity() == 0;
  popularityVisible_ = !closedVisible_ && exist_;
}

void SubFormFacilityInfoSub::UpdateInfo() {
  const ChipData& chip = CurrentChip();
  const FacilityData& facility = CurrentFacility();
  isDirty_ = false;
  popularity_ = chip.Popularity();
  level_ = chip.Level();
  upkeep_ = chip.CalcUpkeep();
  thumbnailImgId_ = chip.thumbnailImgId();
  stockNum_ = chip.Stock();
  range_ = PopularitySystem::MeasureRange(chip);
  height_ = PopularitySystem::MaxHeight(chip);
  ticketFeeVisible_ = !facility.Check(FacilityData::FLAG_HIDE_TICKET_FEE);
  stockVisible_ = chip.IsRangeSelect() || chip.IsRectSelect();
  rangeVisible_ = exist_ && stockVisible_;
  heightVisible_ = exist_ && chip.CanHeightChange();
  if (Config::DEBUG && !Config::PTW) {
    popularityTextVisible_ = !pad_.IsHide();
    popularityText_ = World::Current().GetSystem<PopularitySystem>().GetPopularityDetails(chip.id);
  }
  ShowPointType(facility.emotionGroupId);
  UpdateSeasonIcon();
  UpdateResearchButton();
  UpdateOwnInfo();
  parts_Specials_->Show(currentResearch_);
}

void SubFormFacilityInfoSub::ShowPointType(int pointType) {
  constexpr int kLastIcon = 3;
  pointIconVisible_ = pointType > 0;
  pointIconFrame_ = std::clamp(pointType - 1, 0, kLastIcon);
}

void SubFormFacilityInfoSub::UpdateSeasonIcon() {
  constexpr int kUsualRate = 100;
  const Array<int>& rates = CurrentFacility().seasonPopularityRates;
  const auto best = std::max_element(rates.begin(), rates.end());
  seasonIconVisible_ = best != rates.end() && *best > kUsualRate;
  seasonIconSebFrame_ = std::distance(rates.begin(), best);
}

void SubFormFacilityInfoSub::UpdateResearchButton() {
  const FacilityData& facility = CurrentFacility();
  researchButton_ = {};
  if (!facility.IsExist() || !facility.CanResearch()) return;
  const ButtonText text = Data::Menu[MenuData::ID_RESEARCH].isLocked() ? kResearchLocked
                          : facility.IsResearchCompleted()             ? kResearchCompleted
                                                                       : kResearch;
  researchButton_ = {DialogData::Get(DialogData::ButtonZoneInfo, text), true, text == kResearch};
}

InformationScreen::Focus SubFormFacilityInfoSub::CurrentFocus() const {
  switch (keyFocus_->GetFocusUId()) {
    case NAME:
      return Focus::Name;
    case BUTTON0:
      return Focus::Button0;
    case BUTTON1:
      return Focus::Button1;
    case Parts_SpecialsSub::kFocusUid:
      return Focus::Panel;
    default:
      return Focus::None;
  }
}

void SubFormFacilityInfoSub::PlaceFocus() {
  const auto focus = [this](int uid) { keyFocus_->ResetFocus(uid); };
  const bool hasButton = settingButton_.visible || researchButton_.visible;
  const int firstButton = settingButton_.visible ? BUTTON0 : BUTTON1;
  const int lastButton = researchButton_.visible ? BUTTON1 : BUTTON0;
  const bool isOnHiddenButton = (CurrentFocus() == Focus::Button0 && !settingButton_.visible) ||
                                (CurrentFocus() == Focus::Button1 && !researchButton_.visible);
  if (std::exchange(FormUtil::IsStartingInfo, false) || isOnHiddenButton) focus(hasButton ? firstButton : NAME);

  const Focus request = std::exchange(requestInitialFocus_, Focus::None);
  if (request == Focus::Name) focus(NAME);
  if (request == Focus::Button0 && hasButton) focus(firstButton);
  if (request == Focus::Button1 && hasButton) focus(lastButton);
  if (request == Focus::Panel) focus(Parts_SpecialsSub::kFocusUid);
}

bool SubFormFacilityInfoSub::Update() {
  if (CurrentFocus() == Focus::Panel && IsOnTimeLineFrame(Bonus)) keyFocus_->ResetFocus();
  if (isDirty_ || (popularityTextVisible_ && pad_.IsHide())) UpdateInfo();
  SubFormFacilityInfo::Update();
  LetFocusTurnPages();
  return true;
}

// Moving towards a button that is not there turns the page instead.
void SubFormFacilityInfoSub::LetFocusTurnPages() {
  if (CurrentFocus() == Focus::Button1)
    keyFocus_->rectFocus_->rules.IsForceNextPageOnTouchLeft = !settingButton_.IsUsable();
  if (CurrentFocus() == Focus::Button0)
    keyFocus_->rectFocus_->rules.IsForcedNextPageOnTouchRight = !researchButton_.IsUsable();
}

bool SubFormFacilityInfoSub::OnTouch(Key::ID key) {
  // The digit keys arrive here too, whatever the buttons show.
  if (key == kSettingKey && settingButton_.IsUsable()) OpenSetting();
  if (key == kResearchKey && researchButton_.IsUsable()) OpenResearch();
  if (key == kNameKey) EditName();
  return SubFormFacilityInfo::OnTouch(key);
}

void SubFormFacilityInfoSub::OpenResearch() {
  apdat_.PlaySe(SoundDefine::ClickAndOpen);
  if (const Ref<MyFormBase> list = ScreenRegistry::MakeWith(u"ResearchList", Array<int>{CurrentChip().facilityId}, 0))
    Push(list);
  isDirty_ = true;
}

void SubFormFacilityInfoSub::EditName() {
  apdat_.PlaySe(SoundDefine::ClickButton);
  if (!nameEditVisible_) {
    SubFormDialogSub::Show(DialogData::Get(DialogData::CantEditName), nullptr, /*blur=*/false);
    return;
  }
  FormUtil::ShowNameInputPanel(LT(namePrompt_), name_, kNameLength, [weak = WeakRef(this)](const String& name) {
    const auto self = weak.Lock();
    if (self && self->currentResearch_) self->name_ = self->currentResearch_->Name = name;
  });
}

}  // namespace merrow
