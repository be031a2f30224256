#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A category of the annual ranking. The last row is the overall ranking.
class RankingData : public BaseData {
 public:
  String name;
  String unit;          // "<0>" stands for the number.
  int weight = 0;       // In the overall score.
  int bottomScore = 0;  // A rival's at rating 0.
  int medianScore = 0;
  int topScore = 0;  // A rival's at rating 100.
  int weithtScore = 0;

  int myPoint = 0;
  int myPrize = 0;  // The park's place; 0 until it is computed.
  int myBest = -1;

  // The scores by category and then by rival, with the park's last. It also sets the park's places. The scores stay the
  // same until they are renewed.
  static Array<Array<int>> GetPoints(bool renew);
  // A negative category is the overall ranking. Last place until one is computed.
  static int GetLatestPrize(int category = -1);

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
