#pragma once

#include <atomic>

#include "park/tables/DataTable.h"

namespace velmo {
class JarInflater;
}

namespace merrow {

class AnnualEventData;
class AppealData;
class AreaData;
class AttractionData;
class BalloonData;
class BuildCommandData;
class CharaData;
class ChipData;
class ChipGroupData;
class ChipStructureData;
class CourseData;
class DialogData;
class EffectGroupData;
class EmotionData;
class EmotionConditionData;
class EventData;
class EventCharaData;
class EventMessageData;
class EventRewardData;
class FacilityData;
class FacilityGroupData;
class FormData;
class GoodsData;
class HighScoreData;
class HighScoreRankData;
class MailData;
class ManualData;
class MascotData;
class MenuData;
class NewsData;
class ParadeData;
class ParadeElementData;
class PointData;
class PopularityRatingData;
class PowerData;
class PriceRangeData;
class RankData;
class RankingData;
class ResearchData;
class ReturnReasonData;
class ReviewerData;
class RewardData;
class RivalData;
class ScatterData;
class SeasonEventData;
class ShopData;
class ShowData;
class SnsData;
class StaffData;
class StringData;
class SubjectData;
class SurroundingAreaData;
class TalkData;
class TipsData;
class TreasureData;
class VehicleData;
class VipData;
class WishData;
class WishTextData;
class WorkerData;
class ZoneData;

// The master tables. They are read once at boot and stay for the whole run; only the rows' per-park state changes.
class Data {
 public:
  Data() = delete;

  static constexpr int num = 61;

  // The tables in load order. Each is read from the file of its name: "Chip.txt".
  static inline DataTable<StringData> String;
  static inline DataTable<ManualData> Manual;
  static inline DataTable<EventCharaData> EventChara;
  static inline DataTable<TalkData> Talk;
  static inline DataTable<DialogData> Dialog;
  static inline DataTable<MailData> Mail;
  static inline DataTable<NewsData> News;
  static inline DataTable<EventMessageData> EventMessage;
  static inline DataTable<EventData> Event;
  static inline DataTable<TipsData> Tips;
  static inline DataTable<RankData> Rank;
  static inline DataTable<AnnualEventData> AnnualEvent;
  static inline DataTable<SeasonEventData> SeasonEvent;
  static inline DataTable<EventRewardData> EventReward;
  static inline DataTable<MenuData> Menu;
  static inline DataTable<FormData> Form;
  static inline DataTable<AreaData> Area;
  static inline DataTable<SurroundingAreaData> SurroundingArea;
  static inline DataTable<PriceRangeData> PriceRange;
  static inline DataTable<ChipData> Chip;
  static inline DataTable<FacilityData> Facility;
  static inline DataTable<FacilityGroupData> FacilityGroup;
  static inline DataTable<ChipGroupData> ChipGroup;
  static inline DataTable<AttractionData> Attraction;
  static inline DataTable<EffectGroupData> EffectGroup;
  static inline DataTable<BuildCommandData> BuildCommand;
  static inline DataTable<ChipStructureData> ChipStructure;
  static inline DataTable<ZoneData> Zone;
  static inline DataTable<ResearchData> Research;
  static inline DataTable<SubjectData> Subject;
  static inline DataTable<PowerData> Power;
  static inline DataTable<CourseData> Course;
  static inline DataTable<ShopData> Shop;
  static inline DataTable<GoodsData> Goods;
  static inline DataTable<CharaData> Chara;
  static inline DataTable<SnsData> Sns;
  static inline DataTable<ReviewerData> Reviewer;
  static inline DataTable<WishData> Wish;
  static inline DataTable<WishTextData> WishText;
  static inline DataTable<StaffData> Staff;
  static inline DataTable<VehicleData> Vehicle;
  static inline DataTable<MascotData> Mascot;
  static inline DataTable<AppealData> Appeal;
  static inline DataTable<ParadeData> Parade;
  static inline DataTable<ParadeElementData> ParadeElement;
  static inline DataTable<ShowData> Show;
  static inline DataTable<BalloonData> Balloon;
  static inline DataTable<ScatterData> Scatter;
  static inline DataTable<EmotionData> Emotion;
  static inline DataTable<ReturnReasonData> ReturnReason;
  static inline DataTable<RewardData> Reward;
  static inline DataTable<RankingData> Ranking;
  static inline DataTable<RivalData> Rival;
  static inline DataTable<HighScoreData> HighScore;
  static inline DataTable<HighScoreRankData> HighScoreRank;
  static inline DataTable<WorkerData> Worker;
  static inline DataTable<TreasureData> Treasure;
  static inline DataTable<PointData> Point;
  static inline DataTable<PopularityRatingData> PopularityRating;
  static inline DataTable<VipData> Vip;
  static inline DataTable<EmotionConditionData> EmotionCondition;

  // The table at a place in the load order; null for any other number.
  static DataTableBase* GetData(int type);
  // The place of a table in the load order, and the name of the table at a place ("Chip").
  static int IndexOf(const DataTableBase& table);
  static velmo::String GetName(int type);

  // The boot load. `count` grows by one for each finished table, and another thread may watch it. A failure ends the
  // load, and the tables built before it stay.
  static void Load(const JarInflater& jar, std::atomic<int>& count);
  static void Load(const Bytes& data, std::atomic<int>& count);
  // From the lines of each table, in load order.
  static void Load(const Array<Array<velmo::String>>& data, std::atomic<int>& count);

  // Builds one table from its lines.
  template <class T>
  static DataTable<T> LoadData(const Array<velmo::String>& data) {
    std::vector<T> rows;
    for (const velmo::String& line : data) {
      BaseData& row = rows.emplace_back();
      row.Load(line);
      row.OnLoaded();
    }
    return AdjustData(std::move(rows));
  }
  // Builds one table from finished rows in file order.
  template <class T>
  static DataTable<T> AdjustData(std::vector<T> rows) {
    return DataTable<T>(std::move(rows));
  }

  // Starts a park: every row forgets the last one, and then each row's NewGame runs, in load order.
  static void InitAllData();
};

}  // namespace merrow
