/*
 * Shows one facility, research or mascot and writes each step straight into the game's tables. The
 * constructor picks the table rows, Init builds the parameter rows, and a touch goes through Step
 * to the branch for the mode. UpdateInfo then copies the data back into the members that the
 * layout is bound to, so it has to follow every change. A null facility_ marks the mascot mode
 * throughout.
 */
#include "screens/title/SubFormDebugInfoSub.h"

#include "R/Icon.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/Res.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MascotData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/Define.h"
#include "screens/attractions/Parts_LevelGaugeSub.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

namespace {

// A research has its count in the first row, and a subject in each of the others.
constexpr int kLevelRow = 0, kPopularityRow = 1;
// Row 1 stands for subjects_[0], so a row has this taken off before it indexes the subjects.
constexpr int kFirstSubjectRow = 1;
constexpr int kMostMascotPopularity = 999;
constexpr int kDisabledAlpha = 100;

}  // namespace

// The mascot mode returns early and leaves facility_ and research_ null; the later tests rely on
// that.
SubFormDebugInfoSub::SubFormDebugInfoSub(Mode mode, int id) : mode_(mode) {
  if (mode == Mode::MODE_MASCOT_EDIT) {
    mascot_ = &Data::Mascot[id];
    charaImgId_ = Data::Chara[mascot_->charaId].imgId;
    charaVisible_ = true;
    return;
  }
  // In the research mode the id is a research, which leads to its facility; in the facility mode
  // it is the facility, which leads to its research.
  facility_ = &Data::Facility[mode == Mode::MODE_RESEARCH_EDIT ? Data::Research[id].facilityId : id];
  research_ = mode == Mode::MODE_RESEARCH_EDIT ? &Data::Research[id] : facility_->GetResearchData();
  thumbnailImgId_ = Require(facility_->GetChipData()).thumbnailImgId();
  thumbnailVisible_ = true;
}

void SubFormDebugInfoSub::Construct() {
  SubFormDebugInfo::Construct();
  // The base Construct has to run first, as the gauge is used here. A mascot has no research, so
  // it passes 0.
  parts_LevelGauge_->Start(facility_ ? facility_->researchId : 0, /*flip=*/true);
}

bool SubFormDebugInfoSub::Init() {
  name_ = mascot_ ? Data::Chara[mascot_->charaId].Name() : facility_->Name();
  if (mode_ == Mode::MODE_RESEARCH_EDIT) {
    title_ = u"研究のエディット：詳細情報";
    AddRow(u"研究回数");
    for (const int subjectId : research_->subjectIds) {
      // Each subject is added together with its row, which keeps subjects_ one behind the rows.
      subjects_.Add(&Data::Subject[subjectId]);
      AddRow(Data::Power[subjects_.Last()->powerId].name, /*stars=*/true);
    }
  } else {
    title_ = mascot_ ? String(u"マスコットのエディット：詳細情報") : String(u"施設のエディット：詳細情報");
    AddRow(u"ﾚﾍﾞﾙ");
    AddRow(u"人気");
  }
  UpdateInfo();
  return SubFormDebugInfo::Init();
}

void SubFormDebugInfoSub::AddRow(const String& name, bool stars) {
  paramNames_.Add(name);
  starVisibles_.Add(stars);
}

void SubFormDebugInfoSub::UpdateInfo() {
  level_ = mascot_ ? mascot_->Level : facility_->Level;
  if (mode_ == Mode::MODE_RESEARCH_EDIT) {
    // One value is enough, as the rows after the first show stars in place of a number.
    paramValues_ = {research_->ResearchCnt};
  } else {
    paramValues_ = {level_, mascot_ ? mascot_->Popularity : facility_->Popularity};
  }

  buttonVisible_ = facility_ != nullptr;
  // The button stays visible but fades and stops taking touches once the facility is found.
  buttonValid_ = facility_ && !facility_->isFound();
  buttonText_ = buttonValid_ ? String(u"発見する") : String(u"発見済み");
  buttonAlpha_ = buttonValid_ ? kOpaque : kDisabledAlpha;
}

bool SubFormDebugInfoSub::OnTouch(Key::ID key) {
  if (key == kButtonKey && facility_) {
    facility_->Find(/*isNew=*/true);
    UpdateInfo();
  }
  return SubFormDebugInfo::OnTouch(key);
}

bool SubFormDebugInfoSub::OnTouch(CUSTOM_KEY_ID key) {
  // A row's keys are the base key plus the row number: SETTING_LEFT + 2 lowers row 2.
  for (int row = 0; row < paramNames_.Count(); ++row) {
    if (key == CUSTOM_KEY_ID::SETTING_LEFT + row) Step(row, -1);
    if (key == CUSTOM_KEY_ID::SETTING_RIGHT + row) Step(row, 1);
  }
  UpdateInfo();
  return SubFormDebugInfo::OnTouch(key);
}

void SubFormDebugInfoSub::Step(int row, int step) {
  if (mode_ == Mode::MODE_RESEARCH_EDIT) {
    StepResearch(row, step);
  } else if (facility_) {
    // A mascot reaches only the popularity branch below, so the buttons on its level row change
    // nothing.
    StepFacility(row, step);
  } else if (row == kPopularityRow) {
    mascot_->Popularity = std::clamp(mascot_->Popularity + step, 0, kMostMascotPopularity);
  }
}

void SubFormDebugInfoSub::StepFacility(int row, int step) {
  FacilityData& facility = *facility_;
  if (row == kPopularityRow) {
    const int gains = facility.maxPopularityByResearch + facility.maxPopularityByHeight +
                      facility.maxPopularityByRange + facility.maxPopularityByZoneFacilities;
    // Popularity stays between its initial value and that plus all gains. With an initial 20 and
    // gains of 30, a step up from 50 gives min(31, 30) and stays at 50; a step down from 20 gives
    // max(0, -1) and stays at 20.
    facility.Popularity =
        facility.initPopularity + std::max(0, std::min(facility.Popularity + step - facility.initPopularity, gains));
  } else if (row == kLevelRow && research_) {
    // The level and the research are changed together here, as they are in StepResearch, because
    // both screens show the same pair.
    facility.SetLevel(facility.Level + step);
    research_->ConfirmBaseCount();
  }
}

void SubFormDebugInfoSub::StepResearch(int row, int step) {
  if (row >= kFirstSubjectRow) {
    research_->AddSpecial(subjects_[row - kFirstSubjectRow]->id, step);
  } else {
    research_->AddResearchCnt(step);
    // The level follows from the research, so it is set again after the count has changed.
    facility_->SetLevel(research_->GetLevel());
  }
}

void SubFormDebugInfoSub::OnDrawStars(const OnDrawData& at) {
  const int special = research_->GetSpecial(subjects_[at.id - kFirstSubjectRow]->powerId);
  // A negative value draws nothing, while 0 still draws a single star, in the other picture.
  if (special < 0) return;
  const int stars = std::clamp(special, 1, Define::MAX_SPECIAL_STARS);
  // Centres the row on at.x: three stars start 8 to the left and stand at -8, 0 and 8, and two
  // stand at -4 and 4.
  const int left = at.x - STAR_INTERVAL / 2 * (stars - 1);
  const SebStyle style{.imgId = special == 0 ? R::Icon::IMG_ICO32X32_STAR_B : R::Icon::IMG_ICO32X32_STAR_A};
  for (int star = 0; star < stars; ++star) {
    SebImage::Draw(*Res::GetResManager(Pack::ICON), at.g, left + star * STAR_INTERVAL, at.y, R::Icon::SEB_ICO32X32_A, 0,
                   style);
  }
}

}  // namespace merrow
