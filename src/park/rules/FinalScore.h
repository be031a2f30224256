#pragma once

// The tally at the ending.
namespace merrow {

class HighScoreRankData;

// The sum of the score table's rows, as of the last HighScoreData::UpdateValues.
int SumFinalScore();
// Keeps the total and the park's name in the system save, if it beats the record there.
void RecordFinalScore(int total);
// A total below every title gets the lowest.
const HighScoreRankData& TitleForScore(int total);

}  // namespace merrow
