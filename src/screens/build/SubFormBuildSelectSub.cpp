/*
 * Fills the window for the facility on the current page and turns presses into a result.
 * UpdateInfo recomputes everything shown, and runs on the first Update, on a page change and after
 * research was done. Build and extend end in a result that carries the facility's id, while
 * research opens another screen whose answer comes back through answer_ and is handled in Update.
 */
#include "screens/build/SubFormBuildSelectSub.h"

#include "R/Window.h"
#include "framework/base/Log.h"
#include "framework/graphics/Image.h"
#include "park/state/AppData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ResearchData.h"
#include "park/util/Define.h"
#include "screens/research/ResearchScreens.h"
#include "ui/forms/FormUtil.h"

namespace merrow {
namespace {

// The values of both enums are used as indexes into the dialog texts, so their order must match
// the order of those texts.
enum Caption { kCaptionBuild, kCaptionResearch, kCaptionExtend, kCaptionBuilt, kCaptionNoResearch, kCaptionBuildFirst };
enum Note { kNoteToNextLevel, kNoteHighestLevel, kNoteNotBuilt };

// The research screen's answer when research was done.
constexpr int kResearched = 1;

String TextOfButton(Caption caption) { return DialogData::Get(DialogData::ButtonBuildSelect, caption); }

// The order of the tests matters: research data is required only once the facility exists, and the
// gauge is read only below the highest level. A gauge of 4 out of 10 puts 6 into the text.
String ResearchNote(const FacilityData& facility) {
  if (!facility.IsExist()) return DialogData::Get(DialogData::BuildSelect, kNoteNotBuilt);
  const ResearchData& research = Require(facility.GetResearchData());
  if (facility.Level >= research.maxLevel) return DialogData::Get(DialogData::BuildSelect, kNoteHighestLevel);
  const ResearchData::Gauge gauge = research.GetGaugeValue();
  return DialogData::Get(DialogData::BuildSelect, kNoteToNextLevel, Concat(gauge.denominator - gauge.value));
}

}  // namespace

SubFormBuildSelectSub::SubFormBuildSelectSub(Array<int> facilityIds, int index) : facilityIds_(std::move(facilityIds)) {
  pageNum_ = index;
  maxPage_ = facilityIds_.Length();
}

void SubFormBuildSelectSub::FirstUpdate() {
  result_ = FormUtil::JoinResults(Ordinal(Result::Default));
  OnChangedScreenSize();
  UpdateInfo();
}

void SubFormBuildSelectSub::OnChangedScreenSize() {
  windowOffsetY_ = FormUtil::WindowOffsetY(R::Window::ImgBuildSelectWindow()->GetHeight());
}

bool SubFormBuildSelectSub::Update() {
  if (!std::exchange(isFirstUpdated_, true)) FirstUpdate();
  // The request is raised by OpenResearch. The counter of a waiting press is zeroed only when that
  // request was up, so ordinary presses are left alone.
  if (std::exchange(clearTouchReq_, false) && std::exchange(waitSelectCounter_, 0) > 0) {
    Log::Info(u"##[意図しないダブルタッチを回避しました！]##");
  }
  // Taking the answer resets it to -1, so one answer is handled once. The levels and gauge may
  // have changed, hence the refresh.
  if (std::exchange(answer_, -1) == kResearched) {
    result_ = FormUtil::JoinResults(Ordinal(Result::Research));
    UpdateInfo();
  }
  return SubFormBuildSelect::Update();
}

void SubFormBuildSelectSub::Draw(Graphics& g) {
  if (isFirstUpdated_) SubFormBuildSelect::Draw(g);
}

void SubFormBuildSelectSub::UpdatePage() {
  apdat_.PlaySe(Se::Click);
  UpdateInfo();
  SubFormBuildSelect::UpdatePage();
}

FacilityData& SubFormBuildSelectSub::CurrentFacility() const { return Data::Facility[facilityIds_[pageNum_]]; }

void SubFormBuildSelectSub::UpdateInfo() {
  const FacilityData& facility = CurrentFacility();
  // Pages count from 0 but are shown from 1: page 1 of 3 reads "2/3" after the name. A single page
  // gets no number.
  name_ = maxPage_ > 1 ? Concat(facility.Name(), u" ", pageNum_ + 1, u"/", maxPage_) : facility.Name();
  UpdateBuildButton(facility);
  UpdateResearchButton(facility);
  // Done last, once the flags that decide which buttons are active are up to date.
  keyFocus_->ResetFocus();
}

// Three outcomes: if another can be built, the button shows the price and is active only when the
// money suffices; if not, but the chip is laid per cell or can change height, it offers to extend
// and money is not checked here; otherwise it is inactive and says built. The last two go to the
// NOCOST frame, which hides the price.
void SubFormBuildSelectSub::UpdateBuildButton(const FacilityData& facility) {
  const ChipData& chip = Require(facility.GetChipData());
  const bool isPerCell = chip.IsRangeSelect() || chip.IsRectSelect();
  const int cost = chip.CalcBuildCost();
  const bool isAffordable = apdat_.CheckMoney(cost);
  const auto& rgb = isAffordable ? Define::TEXT_COLOR_WHITE : Define::TEXT_COLOR_RED;
  buildCost_ = YEN(cost);
  if (isPerCell) buildCost_ = Concat(buildCost_, LT(u"～"));
  costColor_ = Rgb(rgb[0], rgb[1], rgb[2]);

  const bool canBuild = apdat_.CanFacilityBuild(facility.id);
  extend_ = !canBuild && (isPerCell || chip.CanHeightChange());
  isActives_[kBuild] = canBuild ? isAffordable : extend_;
  buttonTexts_[kBuild] = TextOfButton(canBuild ? kCaptionBuild : extend_ ? kCaptionExtend : kCaptionBuilt);
  GotoTimeLineFrame(canBuild ? NORMAL : NOCOST);
}

// Each flag narrows the one before: the level needs an unlocked menu and a facility that can be
// researched, the note also needs research left to do, and the button also needs the facility to
// exist. So an unbuilt facility still shows a note, but its button is inactive.
void SubFormBuildSelectSub::UpdateResearchButton(const FacilityData& facility) {
  constexpr int kAboveLock = -11, kAboveNote = -9;
  lockVisible_ = Data::Menu[MenuData::ID_RESEARCH].isLocked();
  levelVisible_ = !lockVisible_ && facility.CanResearch();
  level_ = facility.Level;
  researchInfoVisible_ = levelVisible_ && !facility.IsResearchCompleted();
  isActives_[kResearch] = researchInfoVisible_ && facility.IsExist();
  textY_ = lockVisible_ ? kAboveLock : researchInfoVisible_ ? kAboveNote : 0;

  if (lockVisible_) {
    buttonTexts_[kResearch] = u" ";
  } else if (!researchInfoVisible_) {
    buttonTexts_[kResearch] = TextOfButton(kCaptionNoResearch);
  } else {
    buttonTexts_[kResearch] = TextOfButton(facility.IsExist() ? kCaptionResearch : kCaptionBuildFirst);
    // Set only in this branch, since the note is hidden in the others.
    levelupText_ = ResearchNote(facility);
  }
}

bool SubFormBuildSelectSub::OnTouch(Key::ID key) {
  if (key == kBuildKey && isActives_[kBuild]) {
    apdat_.PlaySe(Se::Click);
    result_ = FormUtil::JoinResults(Ordinal(extend_ ? Result::Extend : Result::Build), CurrentFacility().id);
    return true;
  }
  // The research button has a key only while it is active; a key that comes otherwise, from a focus or region left
  // from another page, finds no page of the current facility to open on.
  if (key == kResearchKey && isActives_[kResearch]) OpenResearch();
  return SubFormBuildSelect::OnTouch(key);
}

void SubFormBuildSelectSub::OpenResearch() {
  apdat_.PlaySe(Se::Click);
  clearTouchReq_ = true;
  // The page must be found again in the filtered list. With facilities 4, 7 and 9 of which 4 can't
  // be researched now, 7 moves from page 1 to page 0.
  const List<int> ids = List<int>::From(facilityIds_).Where([](int id) { return Data::Facility[id].CanResearchNow(); });
  const int page = ids.IndexOf(CurrentFacility().id);
  if (page < 0) return;
  const Ref<MyFormBase> research = ResearchScreen::ResearchList(ids.ToArray(), page);
  if (!research) return;
  // The answer is only stored here, for the next Update to handle; the weak reference covers this
  // form being gone by the time it arrives.
  Push(research, [weak = WeakRef(this)](int answer) {
    if (weak) weak->answer_ = answer;
  });
}

}  // namespace merrow
