/*
 * Fills the fields of the layout and drives its timeline, either for the two record pages or for
 * the ending's tally. The tally is a small state machine stepped by Update: an opening wait, then
 * one animated count per row of Data::HighScore, then the rank. In the Rank and Stats phases
 * Update no longer steps it, and the player's key moves the screen on.
 */
#include "screens/company/SubFormHighScoreSub.h"

#include "park/rules/FinalScore.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/HighScoreData.h"
#include "park/tables/HighScoreRankData.h"
#include "screens/company/Festivities.h"

namespace merrow {

namespace {

// The texts of the dialog rows HighScoreItem and HighScoreText.
enum ItemText { kScoreToBeat, kBestScorePark, kRichestPark, kRecord };
enum Remark { kEarned, kEarnedNothing };

// A row's texts leave this many updates before the next row's come.
constexpr int kPauseBetweenRows = 10;

String Caption(ItemText text) { return DialogData::Get(DialogData::HighScoreItem, text); }

String PointsText(int score) { return Concat(Comma(score), DE() || FR() ? " " : "", LT(u"pt")); }

}  // namespace

SubFormHighScoreSub::SubFormHighScoreSub() { maxPage_ = 2; }

SubFormHighScoreSub::SubFormHighScoreSub(bool ending) : mode_(ending ? Mode::Ending : Mode::Normal) { maxPage_ = 1; }

bool SubFormHighScoreSub::Update() {
  // Setup waits for the first update, and Draw skips until then, so empty fields are not shown.
  if (!isFirstUpdated_) FirstUpdate();
  if (mode_ == Mode::Ending) {
    defaultSoftId2_ = phase_ == Phase::Normal ? SOFT::NONE : SOFT::NEXT;
    if (phase_ == Phase::Normal) UpdateTally();
  }
  SubFormHighScore::Update();
  return true;
}

void SubFormHighScoreSub::Draw(Graphics& g) {
  if (isFirstUpdated_) SubFormHighScore::Draw(g);
}

void SubFormHighScoreSub::FirstUpdate() {
  isFirstUpdated_ = true;
  // Read before RevealRank records the new total, so the comparison in UpdateTally is with the
  // earlier best.
  prevScore_ = apdat_.GetHighScore();
  if (mode_ == Mode::Ending) {
    StartTally();
  } else {
    ShowRecordPage();
  }
}

void SubFormHighScoreSub::UpdatePage() {
  apdat_.PlaySe(Se::Click);
  ShowRecordPage();
  SubFormHighScore::UpdatePage();
}

void SubFormHighScoreSub::ShowRecordPage() {
  title_ = maxPage_ > 1 ? Concat(Caption(kRecord), "  ", pageNum_ + 1, "/", maxPage_) : Caption(kRecord);
  if (pageNum_ == 0) {
    highScore_ = static_cast<int>(prevScore_);
    itemName_ = Caption(kBestScorePark);
    text_ = S::Text(SYSSAVES_HIGHSCORE_NAME);
    GotoTimeLineFrame(highScore_ < 1 ? NoRecord : Page1);
  } else {
    const int64_t bestValue = apdat_.GetMoneyHighScore();
    itemName_ = Caption(kRichestPark);
    text_ = S::Text(SYSSAVES_MONEY_HIGHSCORE_NAME);
    prevScoreName_ = Caption(kRecord);
    prevHighScore_ = YEN(bestValue);
    GotoTimeLineFrame(bestValue < 1 ? NoRecord2 : Page2);
  }
}

void SubFormHighScoreSub::StartTally() {
  // The values are refreshed before any row's score is read for the table.
  HighScoreData::UpdateValues();
  IsCloseBySoftKeyModoru = false;
  title_ = Caption(kRecord);
  prevScoreName_ = Caption(kScoreToBeat);
  prevHighScore_ = Comma(prevScore_);
  for (const HighScoreData& item : Data::HighScore) {
    statsNames_.Add(item.name);
    statsPoints_.Add(PointsText(item.GetCurrentScore()));
  }
  statsTotal_ = PointsText(SumFinalScore());
  InitScrollList();

  // Must be read before the music stops; OnTouch resumes this track when the table opens.
  prevBgmId_ = apdat_.GetPlayingBgm();
  apdat_.StopJingle();
  apdat_.StopAllBgm();
  apdat_.PlayJingle(Se::DrumRoll);
  waitCount_ = WAIT_START;
  GotoTimeLineFrame(EndingWait);
}

void SubFormHighScoreSub::UpdateTally() {
  if (waitCount_ > 0) {
    --waitCount_;
    return;
  }

  // A nonzero count means a row is still running, and the total follows its current value. With 10
  // updates left the texts are blanked; at 0 the next row starts, or the rank once no rows remain.
  fluctuation_.Update();
  if (fluctuation_.Count() != 0) {
    highScore_ = fluctuation_.CurrentValues()[0];
    if (fluctuation_.Count() == kPauseBetweenRows) GotoTimeLineFrame(EndingWait);
  } else if (itemIndex_ < Data::HighScore.Length()) {
    CountRow(Data::HighScore[itemIndex_]);
  } else {
    RevealRank();
  }

  // The flag doubles as a latch, so the sound plays once even though the total keeps growing.
  if (highScore_ > prevScore_ && !newRecordVisible_) {
    apdat_.PlaySe(Se::Open1);
    newRecordVisible_ = true;
  }
}

void SubFormHighScoreSub::CountRow(const HighScoreData& item) {
  const int score = item.GetCurrentScore();
  itemName_ = item.name;
  pointText_ = InUnit(item.unit, item.CurrentValue);
  text_ = DialogData::Get(DialogData::HighScoreText, score < 1 ? kEarnedNothing : kEarned, Comma(score));
  // Counts on from the running total: with 1200 shown and a row worth 300, the figure climbs from
  // 1200 to 1500.
  fluctuation_.Start({{highScore_, highScore_ + score}}, FLUCTUATION_DELAY, Se::Idea);
  // The increment comes first, so the first row shows 1 while itemIndex_ already points to the
  // second.
  subjectNo_ = ++itemIndex_;
  GotoTimeLineFrame(Ending, /*isPlay=*/true);
  apdat_.PlaySe(Se::Attack);
}

void SubFormHighScoreSub::RevealRank() {
  // Leaving Phase::Normal keeps UpdateTally from running again, so the result is recorded once.
  phase_ = Phase::Rank;
  GotoTimeLineFrame(Rank, /*isPlay=*/true);
  const int total = SumFinalScore();
  RecordFinalScore(total);
  const HighScoreRankData& title = TitleForScore(total);
  rankText_ = title.comment;
  rankFrame_ = title.rankFrame;
}

void SubFormHighScoreSub::OnTimeLineEvent(int eventId) {
  if (eventId == RankSe) apdat_.PlaySe(Se::TaDa);
  if (eventId == EndingEnd) apdat_.PlayJingle(Jingle::Fanfare2);
}

bool SubFormHighScoreSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (IsGoOnKey(key) && mode_ == Mode::Ending && softId2_ == SOFT::NEXT) {
    // The first press opens the table and restores the music; a press on the table returns true.
    // While counting, the soft key is NONE and neither branch applies.
    if (phase_ == Phase::Stats) {
      apdat_.PlaySe(Se::Cancel);
      return true;
    }
    apdat_.PlayBgm(prevBgmId_);
    phase_ = Phase::Stats;
    GotoTimeLineFrame(Stats, /*isPlay=*/false);
  }
  return SubFormHighScore::OnTouch(key);
}

}  // namespace merrow
