/*
 * Checks three rules that rows and their flags decide, on hand-made rows instead of the real
 * tables: which mascot a zone has, which wall layers an entrance may be cut into and in which
 * seasons a scatter is thrown.
 */
#include "SmallTables.h"
#include "park/state/SaveIndex.h"
#include "park/tables/CharaData.h"
#include "park/tables/MascotData.h"
#include "park/tables/ScatterData.h"
#include "park/tables/ZoneData.h"

namespace merrow {
namespace {

using ZoneRulesTest = SmallTables;

TEST_F(ZoneRulesTest, AZonesMascotIsOneThatTheTablesHold) {
  Fill(Data::Mascot, 2, [](MascotData&) {});
  // Character 0 is mascot 1; 1 is nobody's; 2 names a mascot that the table lacks.
  Fill(Data::Chara, 3, [](CharaData& row) { row.mascotId = std::array{1, -1, 7}[row.id]; });
  // Zone 3 names a character that the table lacks.
  Fill(Data::Zone, 4, [](ZoneData& row) { row.mascotDataId = row.id; });

  // Zone 0 leads through character 0 to mascot 1. A broken link gives -1, and so do zone numbers 4
  // and -1, which lie outside the four rows.
  for (const auto& [zoneId, mascotId] : {std::pair{0, 1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {-1, -1}}) {
    EXPECT_EQ(ZoneData::GetMascotId(zoneId), mascotId) << zoneId;
  }
}

TEST_F(ZoneRulesTest, EntrancesAreCutOnlyIntoTheWallsThatTheZoneAllows) {
  ZoneData zone;
  EXPECT_TRUE(ZoneData::IsWall(1));
  EXPECT_FALSE(ZoneData::IsWall(ZoneData::SEB_LAYER_FLOOR));
  EXPECT_FALSE(zone.CanPlaceEntrance(0));
  // The special rule widens the choice: layers 6, 7, 13 and 14 join the four that the first flag
  // allows alone.
  for (const auto& [flag, layers] :
       {std::pair{ZoneData::FLAG_CAN_PLACE_ENTRANCE, u"0 1 10 11"},
        {ZoneData::FLAG_CAN_PLACE_ENTRANCE | ZoneData::FLAG_SPECIAL_SEB_LAYER_RULE, u"0 1 6 7 10 11 13 14"}}) {
    zone.flag = flag;
    List<String> allowed;
    for (int layer = 0; layer < 16; ++layer) {
      if (zone.CanPlaceEntrance(layer)) allowed.Add(Concat(layer));
    }
    EXPECT_EQ(String::Join(u" ", allowed), String(layers)) << flag;
  }
}

TEST_F(ZoneRulesTest, ASeasonalScatterIsThrownOnlyInItsSeasons) {
  ScatterData scatter;
  // No flag means no limit, while two season flags together leave no season, as each rules out the
  // other's.
  for (const auto& [flag, seasons] : {std::pair{0, u"0 1 2 3"},
                                      {ScatterData::FLAG_SUMMER_ONLY, u"1"},
                                      {ScatterData::FLAG_SPRING_ONLY | ScatterData::FLAG_WINTER_ONLY, u""}}) {
    scatter.flag = flag;
    List<String> thrown;
    for (int season = 0; season < AppData::SEASON_END; ++season) {
      // IsOutOfSeason takes no season as an argument, so the test sets the one in the save.
      S::Int(SAVEI_SEASON) = season;
      if (!scatter.IsOutOfSeason()) thrown.Add(Concat(season));
    }
    EXPECT_EQ(String::Join(u" ", thrown), String(seasons)) << flag;
  }
}

}  // namespace
}  // namespace merrow
