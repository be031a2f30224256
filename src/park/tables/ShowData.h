#pragma once

#include "park/state/SaveIndex.h"
#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

// A stage show. One may be set for each season.
class ShowData : public BaseData {
 public:
  static constexpr int FLAG_INIT_FOUND = 1;

  int cost = 0;
  Array<int> seasonalPopularity;  // For each supporting character, by season.
  PointType pointType = PointType::MAX_ID;
  int minBlockNum = 0;  // The stage blocks that it needs.
  int mainCharaId = 0;
  Array<int> subCharaIds;
  String name;
  String description;

  // The supporting characters that are found.
  int GetSubCharasNum() const;
  // What it adds to the stage's popularity in a season.
  int CalcPopularity(int season) const;
  // Found, or its mascot is under contract.
  bool IsExist() const;
  // Finds and announces the show.
  void Discover();

  // -1 is no show. A season outside 0 to 3 is the current one.
  static int GetShowId(int season = -1);
  static void SetShowId(int id, int season = -1);
  static SaveInt GetShowDataIndex(int season);
  // Finds and announces the shows of the mascots under contract.
  static void FindShows();

  void NewGame() override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  int MainMascotStock() const;
};

}  // namespace merrow
