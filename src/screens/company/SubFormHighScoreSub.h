#pragma once

#include "screens/company/SubFormHighScore.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

class HighScoreData;

// Shows the best score and the most money of all parks so far. At the ending it counts up this park's score instead.
class SubFormHighScoreSub : public SubFormHighScore {
 public:
  enum class Mode { Normal, Ending };
  enum class Phase { Normal, Rank, Stats };  // Of the ending; the first is the counting.

  // In updates: before the first row, and before each row's figure starts to move.
  static constexpr int WAIT_START = 60;
  static constexpr int FLUCTUATION_DELAY = 7;

  SubFormHighScoreSub();
  // Has no second page.
  explicit SubFormHighScoreSub(bool ending);

  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormHighScore::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int) override { return false; }
  void UpdatePage() override;
  void OnTimeLineEvent(int eventId) override;

 private:
  void FirstUpdate();
  void ShowRecordPage();
  void StartTally();
  void UpdateTally();
  void CountRow(const HighScoreData& item);
  void RevealRank();

  Mode mode_ = Mode::Normal;
  Phase phase_ = Phase::Normal;
  bool isFirstUpdated_ = false;
  int prevBgmId_ = -1;
  int waitCount_ = 0;
  int itemIndex_ = 0;  // The next row to count.
  int64_t prevScore_ = 0;
  FormUtil::Fluctuation fluctuation_;
};

}  // namespace merrow
