#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

class HighScoreRankData;

// One item of the final score.
class HighScoreData : public BaseData {
 public:
  enum class ID { BEST_YEARLY_SALES, BEST_RANKING, TOTAL_CUSTOMER_NUM, REVIEW_NUM, WISH_NUM };

  String name;
  String unit;         // "<0>" stands for the number.
  int basicPoint = 0;  // Taken off before scoring.
  int limitPoint = 0;  // Caps what is left; negative for no cap.
  int rate = 0;        // Percent.
  int topPoint = 0;
  int score = 0;

  int CurrentValue = -1;  // As of the last UpdateValues.

  // Measures the park.
  int GetValue() const;
  int GetCurrentPoint() const;
  int GetCurrentScore() const;

  static void UpdateValues();
  // The title that a total earns, or null.
  static HighScoreRankData* GetHighScoreRankData(int score);

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
