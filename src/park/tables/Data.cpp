/*
 * Ties the tables to their names and builders in one ordered list, and loads and resets them
 * through it. The boot load reads a text file per table, then builds the tables one by one in list
 * order; InitAllData works on those rows, so it has to come after the load. A table's place in
 * kLoadOrder is the number that GetData, IndexOf and GetName share.
 */
#include "park/tables/Data.h"

#include "framework/data/JarInflater.h"
#include "framework/data/StringUtil.h"
#include "park/tables/AnnualEventData.h"
#include "park/tables/AppealData.h"
#include "park/tables/AreaData.h"
#include "park/tables/AttractionData.h"
#include "park/tables/BalloonData.h"
#include "park/tables/BuildCommandData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/ChipStructureData.h"
#include "park/tables/CourseData.h"
#include "park/tables/DialogData.h"
#include "park/tables/EffectGroupData.h"
#include "park/tables/EmotionConditionData.h"
#include "park/tables/EmotionData.h"
#include "park/tables/EventCharaData.h"
#include "park/tables/EventData.h"
#include "park/tables/EventMessageData.h"
#include "park/tables/EventRewardData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/FacilityGroupData.h"
#include "park/tables/FormData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/HighScoreData.h"
#include "park/tables/HighScoreRankData.h"
#include "park/tables/MailData.h"
#include "park/tables/ManualData.h"
#include "park/tables/MascotData.h"
#include "park/tables/MenuData.h"
#include "park/tables/NewsData.h"
#include "park/tables/ParadeData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/PointData.h"
#include "park/tables/PopularityRatingData.h"
#include "park/tables/PowerData.h"
#include "park/tables/PriceRangeData.h"
#include "park/tables/RankData.h"
#include "park/tables/RankingData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ReturnReasonData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/RewardData.h"
#include "park/tables/RivalData.h"
#include "park/tables/ScatterData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/ShopData.h"
#include "park/tables/ShowData.h"
#include "park/tables/SnsData.h"
#include "park/tables/StaffData.h"
#include "park/tables/StringData.h"
#include "park/tables/SubjectData.h"
#include "park/tables/SurroundingAreaData.h"
#include "park/tables/TalkData.h"
#include "park/tables/TipsData.h"
#include "park/tables/TreasureData.h"
#include "park/tables/VehicleData.h"
#include "park/tables/VipData.h"
#include "park/tables/WishData.h"
#include "park/tables/WishTextData.h"
#include "park/tables/WorkerData.h"
#include "park/tables/ZoneData.h"

namespace merrow {

namespace {

// Row types differ from table to table, so an entry holds a base pointer for walking the table and
// a plain function that builds it with the right type.
struct TableEntry {
  const char16_t* name;
  DataTableBase* table;
  void (*build)(const Array<String>& lines);
};

template <class T>
void BuildInto(DataTable<T>& table, const Array<String>& lines) {
  // Assigning into the existing object keeps its address, so the pointers in kLoadOrder and the
  // comparison in IndexOf still hold after a load.
  table = Data::LoadData<T>(lines);
}

template <auto& Table>
constexpr TableEntry Entry(const char16_t* name) {
  // Table is a template argument, so the lambda captures nothing and can convert to a plain
  // function pointer.
  return {name, &Table, [](const Array<String>& lines) { BuildInto(Table, lines); }};
}

// Saves refer to the tables by their place in this list.
constexpr TableEntry kLoadOrder[] = {
    Entry<Data::String>(u"String"),
    Entry<Data::Manual>(u"Manual"),
    Entry<Data::EventChara>(u"EventChara"),
    Entry<Data::Talk>(u"Talk"),
    Entry<Data::Dialog>(u"Dialog"),
    Entry<Data::Mail>(u"Mail"),
    Entry<Data::News>(u"News"),
    Entry<Data::EventMessage>(u"EventMessage"),
    Entry<Data::Event>(u"Event"),
    Entry<Data::Tips>(u"Tips"),
    Entry<Data::Rank>(u"Rank"),
    Entry<Data::AnnualEvent>(u"AnnualEvent"),
    Entry<Data::SeasonEvent>(u"SeasonEvent"),
    Entry<Data::EventReward>(u"EventReward"),
    Entry<Data::Menu>(u"Menu"),
    Entry<Data::Form>(u"Form"),
    Entry<Data::Area>(u"Area"),
    Entry<Data::SurroundingArea>(u"SurroundingArea"),
    Entry<Data::PriceRange>(u"PriceRange"),
    Entry<Data::Chip>(u"Chip"),
    Entry<Data::Facility>(u"Facility"),
    Entry<Data::FacilityGroup>(u"FacilityGroup"),
    Entry<Data::ChipGroup>(u"ChipGroup"),
    Entry<Data::Attraction>(u"Attraction"),
    Entry<Data::EffectGroup>(u"EffectGroup"),
    Entry<Data::BuildCommand>(u"BuildCommand"),
    Entry<Data::ChipStructure>(u"ChipStructure"),
    Entry<Data::Zone>(u"Zone"),
    Entry<Data::Research>(u"Research"),
    Entry<Data::Subject>(u"Subject"),
    Entry<Data::Power>(u"Power"),
    Entry<Data::Course>(u"Course"),
    Entry<Data::Shop>(u"Shop"),
    Entry<Data::Goods>(u"Goods"),
    Entry<Data::Chara>(u"Chara"),
    Entry<Data::Sns>(u"Sns"),
    Entry<Data::Reviewer>(u"Reviewer"),
    Entry<Data::Wish>(u"Wish"),
    Entry<Data::WishText>(u"WishText"),
    Entry<Data::Staff>(u"Staff"),
    Entry<Data::Vehicle>(u"Vehicle"),
    Entry<Data::Mascot>(u"Mascot"),
    Entry<Data::Appeal>(u"Appeal"),
    Entry<Data::Parade>(u"Parade"),
    Entry<Data::ParadeElement>(u"ParadeElement"),
    Entry<Data::Show>(u"Show"),
    Entry<Data::Balloon>(u"Balloon"),
    Entry<Data::Scatter>(u"Scatter"),
    Entry<Data::Emotion>(u"Emotion"),
    Entry<Data::ReturnReason>(u"ReturnReason"),
    Entry<Data::Reward>(u"Reward"),
    Entry<Data::Ranking>(u"Ranking"),
    Entry<Data::Rival>(u"Rival"),
    Entry<Data::HighScore>(u"HighScore"),
    Entry<Data::HighScoreRank>(u"HighScoreRank"),
    Entry<Data::Worker>(u"Worker"),
    Entry<Data::Treasure>(u"Treasure"),
    Entry<Data::Point>(u"Point"),
    Entry<Data::PopularityRating>(u"PopularityRating"),
    Entry<Data::Vip>(u"Vip"),
    Entry<Data::EmotionCondition>(u"EmotionCondition"),
};
// Catches a table added to or dropped from the list without a matching change to num. It cannot
// catch two entries that trade places.
static_assert(std::size(kLoadOrder) == Data::num);

}  // namespace

DataTableBase* Data::GetData(int type) { return type >= 0 && type < num ? kLoadOrder[type].table : nullptr; }

// Compares addresses, not contents, so a separate table built by LoadData gives -1 even if its
// rows match.
int Data::IndexOf(const DataTableBase& table) {
  for (int type = 0; type < num; ++type) {
    if (kLoadOrder[type].table == &table) return type;
  }
  return -1;
}

String Data::GetName(int type) {
  // Checked here because the name is read straight from the array; GetData answers a bad number
  // with null instead.
  CheckIndex(type, num);
  // Inside Data, plain String names the table, so the text type needs its namespace.
  return velmo::String(std::u16string_view(kLoadOrder[type].name));
}

void Data::Load(const JarInflater& jar, std::atomic<int>& count) {
  const Array<Array<velmo::String>> lines(num);
  for (int type = 0; type < num; ++type) {
    lines[type] = StringUtil::LoadStringArray(jar, Concat(GetName(type), u".txt"), true);
  }
  // The lines of all files are gathered before the first table is built, so count does not move
  // while the files are being read.
  Load(lines, count);
}

void Data::Load(const Bytes& data, std::atomic<int>& count) { Load(JarInflater(data), count); }

void Data::Load(const Array<Array<velmo::String>>& data, std::atomic<int>& count) {
  for (int type = 0; type < num; ++type) {
    // The data must hold num entries in load order. If the Chip lines are missing, the 19 tables
    // before it are already built and counted, and the exception names Chip.txt.
    if (!data[type]) throw FileNotFoundException(Concat(GetName(type), u".txt"));
    kLoadOrder[type].build(data[type]);
    ++count;
  }
}

void Data::InitAllData() {
  // All tables first, since a row's NewGame may find a row of another table.
  for (const TableEntry& entry : kLoadOrder) entry.table->RestoreLoadedRows();
  for (const TableEntry& entry : kLoadOrder) {
    // A NewGame that looks into a later table finds its rows restored but not yet through their
    // own NewGame, so moving an entry in the list can change what it sees.
    for (BaseData& row : *entry.table) row.NewGame();
  }
}

}  // namespace merrow
