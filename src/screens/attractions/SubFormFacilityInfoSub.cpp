/*
 * Fills the fields of the facility layout from the game's tables and answers its buttons, for
 * attractions and zones alike. UpdateFacility() looks up the chip and research of the current
 * entry, then sets the tab state, the figures and, on consoles, the focus; the other methods rely
 * on the chip it stored. Opening research marks the figures dirty, and a later Update() reads them
 * again. Subclasses supply the chip, the setting screen and the details of their kind through
 * virtual methods.
 */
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
#include "screens/research/ResearchScreens.h"
#include "ui/surfaces/GamePad.h"

namespace merrow {

template <class Layout>
SubFormFacilityInfoSub<Layout>::SubFormFacilityInfoSub(const String& kind, String namePrompt, Entries entries,
                                                       int index)
    : Layout(std::move(entries), index), namePrompt_(std::move(namePrompt)) {
  // A wrong index is logged and the form is still built. With maxPage_ at 3, the indexes -1 and 3
  // are logged, 0 to 2 are not.
  if (index < 0 || index >= this->maxPage_)
    this->apdat_.AddErrorLog(Concat(kind, ".WrongIndex(", index, "/", this->maxPage_, ")"));
}

template <class Layout>
FacilityData& SubFormFacilityInfoSub<Layout>::CurrentFacility() const {
  // Needs currentChip_, so UpdateFacility() must have stored the chip before this is called.
  return Require(CurrentChip().GetFacilityData());
}

template <class Layout>
void SubFormFacilityInfoSub<Layout>::UpdateFacility() {
  // The order matters: the chip comes first because the calls below read it, exist_ must be known
  // before the tab state and the figures, and PlaceFocus() comes last because it reads which
  // buttons UpdateInfo() left visible.
  this->title_ = DialogData::Get(DialogData::TitleObjInfo);
  currentChip_ = &ChipOf(Require(this->CurrentEntry().facility_));
  currentResearch_ = currentChip_->GetResearchData();
  exist_ = World::Current().GetSystem<FacilitySystem>().EnumerateFacilities().Any(
      [this](const FacilitySystem::Facility& placed) { return placed.chipDataId == currentChip_->id; });
  this->nameEditVisible_ = CurrentFacility().CanEditName();
  // A chip without research data passes -1 as the id.
  this->parts_LevelGauge_->Start(currentResearch_ ? currentResearch_->id : -1, /*flip=*/true);
  this->parts_BonusInfo_->Start(CurrentFacility().id, nullptr);
  SetTimeLineFrame();
  UpdateInfo();
  if (Config::IsConsole()) PlaceFocus();
}

template <class Layout>
void SubFormFacilityInfoSub<Layout>::SetTimeLineFrame() {
  // The detail tab wins over the facility's state; TopState() counts only on the other tab.
  this->GotoTimeLineFrame(FormUtil::ActiveTabNo() == Layout::kDetailTab ? Layout::Bonus : TopState());
  // A popularity of 0 shows the closed plate. The popularity plate needs a value other than 0 and
  // a placed facility, so the two never show together.
  this->closedVisible_ = CurrentChip().Popularity() == 0;
  this->popularityVisible_ = !this->closedVisible_ && exist_;
}

template <class Layout>
void SubFormFacilityInfoSub<Layout>::UpdateInfo() {
  const ChipData& chip = CurrentChip();
  const FacilityData& facility = CurrentFacility();
  isDirty_ = false;
  this->popularity_ = chip.Popularity();
  this->level_ = chip.Level();
  this->upkeep_ = chip.CalcUpkeep();
  this->thumbnailImgId_ = chip.thumbnailImgId();
  this->stockNum_ = chip.Stock();
  this->range_ = PopularitySystem::MeasureRange(chip);
  this->height_ = PopularitySystem::MaxHeight(chip);
  this->ticketFeeVisible_ = !facility.Check(FacilityData::FLAG_HIDE_TICKET_FEE);
  this->stockVisible_ = chip.IsRangeSelect() || chip.IsRectSelect();
  this->rangeVisible_ = exist_ && this->stockVisible_;
  this->heightVisible_ = exist_ && chip.CanHeightChange();
  if (Config::DEBUG && !Config::PTW) {
    this->popularityTextVisible_ = !this->pad_.IsHide();
    this->popularityText_ = World::Current().GetSystem<PopularitySystem>().GetPopularityDetails(chip.id);
  }
  // These calls must precede UpdateOwnInfo(), which may replace the point icon, the upkeep and the
  // popularity with those of a zone's show or shop, and which reads ticketFeeVisible_.
  ShowPointType(facility.emotionGroupId);
  UpdateSeasonIcon();
  UpdateResearchButton();
  UpdateOwnInfo();
  this->parts_Specials_->Show(currentResearch_);
}

template <class Layout>
void SubFormFacilityInfoSub<Layout>::ShowPointType(int pointType) {
  constexpr int kLastIcon = 3;
  // Types count from 1 and frames from 0: type 1 shows frame 0 and type 4 frame 3. Higher types
  // also stay at frame 3, and 0 or less hides the icon.
  this->pointIconVisible_ = pointType > 0;
  this->pointIconFrame_ = std::clamp(pointType - 1, 0, kLastIcon);
}

template <class Layout>
void SubFormFacilityInfoSub<Layout>::UpdateSeasonIcon() {
  constexpr int kUsualRate = 100;
  const Array<int>& rates = CurrentFacility().seasonPopularityRates;
  // The first of equal maxima wins: rates of 100, 120, 120, 90 show frame 1. If no rate is above
  // 100 the icon is hidden, as it is for an empty array, where the end check keeps `best` from
  // being read.
  const auto best = std::max_element(rates.begin(), rates.end());
  this->seasonIconVisible_ = best != rates.end() && *best > kUsualRate;
  this->seasonIconSebFrame_ = std::distance(rates.begin(), best);
}

template <class Layout>
void SubFormFacilityInfoSub<Layout>::UpdateResearchButton() {
  const FacilityData& facility = CurrentFacility();
  // Cleared first, so that the early return leaves no button from the page shown before.
  this->researchButton_ = {};
  if (!facility.IsExist() || !facility.CanResearch()) return;
  // Locked is tested before completed. Only the plain research text gives an enabled button; the
  // other two are shown but take no touch.
  const ButtonText text = Data::Menu[MenuData::ID_RESEARCH].isLocked() ? kResearchLocked
                          : facility.IsResearchCompleted()             ? kResearchCompleted
                                                                       : kResearch;
  this->researchButton_ = {DialogData::Get(DialogData::ButtonZoneInfo, text), true, text == kResearch};
}

template <class Layout>
typename SubFormFacilityInfoSub<Layout>::Focus SubFormFacilityInfoSub<Layout>::CurrentFocus() const {
  switch (this->keyFocus_->GetFocusUId()) {
    case Layout::NAME:
      return Focus::Name;
    case Layout::BUTTON0:
      return Focus::Button0;
    case Layout::BUTTON1:
      return Focus::Button1;
    case Parts_SpecialsSub::kFocusUid:
      return Focus::Panel;
    default:
      return Focus::None;
  }
}

template <class Layout>
void SubFormFacilityInfoSub<Layout>::PlaceFocus() {
  const auto focus = [this](int uid) { this->keyFocus_->ResetFocus(uid); };
  const bool hasButton = this->settingButton_.visible || this->researchButton_.visible;
  const int firstButton = this->settingButton_.visible ? Layout::BUTTON0 : Layout::BUTTON1;
  const int lastButton = this->researchButton_.visible ? Layout::BUTTON1 : Layout::BUTTON0;
  const bool isOnHiddenButton = (CurrentFocus() == Focus::Button0 && !this->settingButton_.visible) ||
                                (CurrentFocus() == Focus::Button1 && !this->researchButton_.visible);
  // The exchange stands first in the condition so that the starting flag is used up even when the
  // focus is on a hidden button. With only the research button visible, a focus left on BUTTON0
  // moves to BUTTON1; with neither, it goes to the name.
  if (std::exchange(FormUtil::IsStartingInfo, false) || isOnHiddenButton) focus(hasButton ? firstButton : Layout::NAME);

  // A request is used up here and overrides the focus chosen above. A request for a missing button
  // falls to the one that is visible, and without buttons it changes nothing.
  const Focus request = std::exchange(this->requestInitialFocus_, Focus::None);
  if (request == Focus::Name) focus(Layout::NAME);
  if (request == Focus::Button0 && hasButton) focus(firstButton);
  if (request == Focus::Button1 && hasButton) focus(lastButton);
  if (request == Focus::Panel) focus(Parts_SpecialsSub::kFocusUid);
}

template <class Layout>
bool SubFormFacilityInfoSub<Layout>::Update() {
  // The specials panel belongs to the top tab, which the Bonus state hides, so the focus must not
  // stay on it.
  if (CurrentFocus() == Focus::Panel && this->IsOnTimeLineFrame(Layout::Bonus)) this->keyFocus_->ResetFocus();
  // The second condition refreshes once after the pad is hidden: UpdateInfo() then clears
  // popularityTextVisible_, which makes the condition false again.
  if (isDirty_ || (this->popularityTextVisible_ && this->pad_.IsHide())) UpdateInfo();
  Layout::Update();
  // Runs after the base update, so the rules are set on the focus as that update leaves it.
  LetFocusTurnPages();
  return true;
}

// Moving towards a button that is not there turns the page instead.
template <class Layout>
void SubFormFacilityInfoSub<Layout>::LetFocusTurnPages() {
  // rectFocus_ is the focused element, hence the check of which button has the focus before its
  // rules are changed. The rule is set again on each update because a button may become usable or
  // not.
  if (CurrentFocus() == Focus::Button1)
    this->keyFocus_->rectFocus_->rules.IsForceNextPageOnTouchLeft = !this->settingButton_.IsUsable();
  if (CurrentFocus() == Focus::Button0)
    this->keyFocus_->rectFocus_->rules.IsForcedNextPageOnTouchRight = !this->researchButton_.IsUsable();
}

template <class Layout>
bool SubFormFacilityInfoSub<Layout>::OnTouch(Key::ID key) {
  if (key == Layout::kSettingKey) OpenSetting();
  if (key == Layout::kResearchKey) OpenResearch();
  if (key == Layout::kNameKey) EditName();
  // The base class gets the key even when it was one of the three handled here.
  return Layout::OnTouch(key);
}

template <class Layout>
void SubFormFacilityInfoSub<Layout>::OpenResearch() {
  this->apdat_.PlaySe(SoundDefine::ClickAndOpen);
  this->Push(ResearchScreen::ResearchList(Array<int>{CurrentChip().facilityId}, 0));
  // Research may change the level and other figures, so they are read again in Update().
  isDirty_ = true;
}

template <class Layout>
void SubFormFacilityInfoSub<Layout>::EditName() {
  this->apdat_.PlaySe(SoundDefine::ClickButton);
  if (!this->nameEditVisible_) {
    SubFormDialogSub::Show(DialogData::Get(DialogData::CantEditName), nullptr, /*blur=*/false);
    return;
  }
  // The callback holds a weak reference because the form may be gone by the time a name is
  // entered; then nothing is written. Otherwise the research record and the shown name get the
  // same text.
  FormUtil::ShowNameInputPanel(LT(namePrompt_), this->name_, kNameLength, [weak = WeakRef(this)](const String& name) {
    const auto self = weak.Lock();
    if (self && self->currentResearch_) self->name_ = self->currentResearch_->Name = name;
  });
}

// The member bodies are in this source file and the header declares these instantiations extern,
// so another layout needs a line in both places.
template class SubFormFacilityInfoSub<SubFormAttractionInfo>;
template class SubFormFacilityInfoSub<SubFormZoneInfo>;

}  // namespace merrow
