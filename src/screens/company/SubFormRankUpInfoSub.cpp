/*
 * Shows one of three openings, chosen once from the rank held at construction: the closing
 * picture, the goals of the next star, or a remark that no goals have been presented. ListGoals
 * measures the goals and copies them into parallel lists with one entry per goal, and the Show
 * methods set the texts and the frame. In RankUp mode the button leads to RankUp, in Complete mode
 * to ShowCollection. The music that was playing is remembered in Init and restored in OnFinish.
 */
#include "screens/company/SubFormRankUpInfoSub.h"

#include "R/Com.h"
#include "park/rules/CompanyReport.h"
#include "park/rules/RankUp.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/RankData.h"
#include "screens/company/SubFormRankUpEventSub.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/hud/SubFormTalkSub.h"

namespace merrow {

namespace {

// The texts of the dialog rows RankUpInfo, ButtonRankUpInfo and RankUpEvent.
enum InfoText { kNotPresented, kGoalsTitle, kGoalsHint, kCollectionTitle, kCollectionRatio, kCollectionDone };
// The values are indexes into the texts of a dialog row, so their order must follow the table.
enum ButtonText { kRankUpButton, kCollectionButton };
constexpr int kClosingMessage = 1;

// Those on the right face the middle.
const List<MascotCrowd::Spot> mascotPos{{-7, -4},      {-56, -3},     {-69, -1}, {16, -4, true}, {-26, -1},
                                        {30, 0, true}, {10, 2, true}, {-63, 12}, {56, -2, true}};

String Info(InfoText text, const String& argument = u"") {
  return DialogData::Get(DialogData::RankUpInfo, text, argument);
}

String TargetText(const RankGoal& goal) { return Comma(goal.target); }

// The order of the tests matters: a money or completion goal keeps its own format even if its
// target is 1. Other goals with target 1 read as done or not done instead of as 0 or 1.
String ProgressText(const RankGoal& goal) {
  if (goal.kind == RankGoal::Kind::Money) return YEN(goal.value);
  if (goal.kind == RankGoal::Kind::Completion) return LT(u"<0>％", Comma(goal.value));
  if (goal.target == 1) return goal.isMet ? LT(u"済") : LT(u"未");
  return Comma(goal.value);
}

}  // namespace

// The goals count as presented only if the saved value is above the current rank: at rank 2 it
// must be at least 3.
SubFormRankUpInfoSub::SubFormRankUpInfoSub()
    : rankId_(apdat_.GetRank()),
      isPresented_(rankId_ < S::Int(SAVEI_RANK_PRESENTED)),
      mode_(rankId_ < kTopRank ? Mode::RankUp : Mode::Complete) {}

bool SubFormRankUpInfoSub::Init() {
  // Must be read before ShowClosingPicture starts the parade music, or OnFinish would restore the
  // parade.
  prevBgmId_ = apdat_.GetPlayingBgm();
  result_ = Ordinal(Result::Default);
  name_ = CurrentParkName();
  stars_ = rankId_;
  if (mode_ == Mode::Complete) {
    ListGoals();
    ShowClosingPicture();
  } else if (isPresented_) {
    ListGoals();
    ShowGoals();
  } else {
    // The remark names the next star, so at rank 2 it gets "3".
    parts_Dialogue_->Start(R::Com::IMG_CHARA02, Info(kNotPresented, Concat(rankId_ + 1)));
    GotoTimeLineFrame(NotExist);
  }
  return SubFormRankUpInfo::Init();
}

void SubFormRankUpInfoSub::ListGoals() {
  // The row for the top rank is read too, since the closing picture also lists goals.
  rankData_ = &Data::Rank[rankId_];
  const List<RankGoal> goals = MeasureRankGoals(*rankData_);
  // The goal's position also picks its text, so termTexts needs an entry for each measured goal,
  // in the same order.
  for (int row = 0; row < goals.Count(); ++row) {
    const RankGoal& goal = goals[row];
    conditions_.Add(rankData_->termTexts[row].Replace(u"<v0>", TargetText(goal)));
    currents_.Add(ProgressText(goal));
    completeTexts_.Add(goal.kind == RankGoal::Kind::Completion ? Concat(goal.found, "/", goal.total) : String(u""));
    checkFrames_.Add(goal.isMet ? 1 : 0);
  }
  allAchieved_ = std::ranges::all_of(goals, &RankGoal::isMet);
  completeRatio_ = CompleteRatio(goals);
}

void SubFormRankUpInfoSub::ShowGoals() {
  title_ = Info(kGoalsTitle);
  buttonVisible_ = allAchieved_;
  instructionVisible_ = !allAchieved_;
  instructionText_ = Info(kGoalsHint);
  buttonName_ = DialogData::Get(DialogData::ButtonRankUpInfo, kRankUpButton);
  GotoTimeLineFrame(Exist);
}

void SubFormRankUpInfoSub::ShowClosingPicture() {
  apdat_.PlayBgm(Bgm::Parade);
  title_ = Info(kCollectionTitle);
  buttonVisible_ = true;
  buttonName_ = DialogData::Get(DialogData::ButtonRankUpInfo, kCollectionButton);
  message_ = DialogData::Get(DialogData::RankUpEvent, kClosingMessage, name_);
  crowd_.Gather(mascotPos, /*mainOnly=*/true);
  GotoTimeLineFrame(FiveStars);
}

// Relies on allAchieved_ and completeRatio_, which ListGoals set during Init. Both texts receive
// the ratio.
void SubFormRankUpInfoSub::ShowCollection() {
  buttonVisible_ = false;
  instructionVisible_ = true;
  instructionText_ = Info(allAchieved_ ? kCollectionDone : kCollectionRatio, Concat(completeRatio_));
  completeDebugVisible_ = AreDebugFiguresShown();
  GotoTimeLineFrame(allAchieved_ ? Completed : NotCompleted);
  if (allAchieved_) apdat_.PlayJingleEx(Se::MedalGame);
}

bool SubFormRankUpInfoSub::Update() {
  // ShowCollection can hide the button while it holds the focus, so the focus is taken off it
  // here.
  if (!buttonVisible_ && keyFocus_->GetFocusUId() == kButton) keyFocus_->ResetFocus();
  // The figures can be switched off while the form is open, but only ShowCollection turns them on.
  completeDebugVisible_ = completeDebugVisible_ && AreDebugFiguresShown();
  SubFormRankUpInfo::Update();
  return true;
}

bool SubFormRankUpInfoSub::OnTouch(Key::ID key) {
  if (key == Key::ID::USER1) {
    if (mode_ == Mode::Complete) {
      apdat_.PlaySe(Se::Click);
      ShowCollection();
    } else if (apdat_.GetRank() <= rankId_) {
      // Reached only while the current rank has not passed the one this form was made with, so a
      // second press after the rise does not raise it again.
      RankUp();
      return true;
    }
  }
  return SubFormRankUpInfo::OnTouch(key);
}

void SubFormRankUpInfoSub::RankUp() {
  apdat_.PlaySe(Se::Chord);
  // The event form is constructed before RaiseRank runs, so its constructor still meets the old
  // rank.
  Push(New<SubFormRankUpEventSub>(SubFormRankUpEventSub::kCurrentRank));
  RaiseRank();
  result_ = Ordinal(Result::RankUp);
}

bool SubFormRankUpInfoSub::OnSelectedScrollList(int id) {
  const Array<int>& talkIds = Require(rankData_).talkIds;
  // A goal may have no talk: the array can be absent or shorter than the list, or hold a negative
  // entry.
  if (talkIds && id >= 0 && id < talkIds.Length() && talkIds[id] >= 0) {
    apdat_.PlayJingleNotBusy(Se::TreasureChest);
    Push(New<SubFormTalkSub>(talkIds[id]));
  }
  return false;
}

void SubFormRankUpInfoSub::OnFinish() {
  SubFormRankUpInfo::OnFinish();
  apdat_.PlayBgm(prevBgmId_);
}

}  // namespace merrow
