/*
 * Creates the starting save of a park and moves live state to and from the byte blobs of a save.
 * PackSave turns the state behind one blob into bytes, and ReadParkBlobs restores the blobs that
 * are not data tables from save_. Data tables travel as pairs of table and blob instead, written
 * into a record by SerializeData and read back by DeserializeData. Each writer and its reader must
 * handle the same fields in the same order.
 */
#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/systems/ParadeSetting.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/systems/VipReservation.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/SnsPost.h"
#include "park/tables/StoredRows.h"
#include "park/util/Define.h"
#include "park/util/StreamUtil2.h"
#include "park/world/HeatMapManager.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kFirstAppliVersion = 100;
constexpr int kUnrankedPlace = 142;

// Those not listed start at 0.
constexpr std::pair<SaveInt, int> kDefaultInts[] = {
    {SAVEI_INIT, 1},
    {SAVEI_QUALITY, AppData::PRIORITY_PERFORMANCE},
    {SAVEI_SAVEDATA_VERSION, AppData::SAVEDATA_VERSION},
    {SAVEI_SAVEDATA_APPLI_VERSION, kFirstAppliVersion},
    {SAVEI_CONTRACTED_WORKERS_NUM, Define::INIT_WORKERS_NUM},
    {SAVEI_SHOW_DATA_SPRING_ID, -1},
    {SAVEI_SHOW_DATA_SUMMER_ID, -1},
    {SAVEI_SHOW_DATA_AUTUMN_ID, -1},
    {SAVEI_SHOW_DATA_WINTER_ID, -1},
    {SAVEI_SKIP_TIMER, Define::INIT_TIME_SKIP_NUM},
    {SAVEI_CLOSING_TIME, Define::CLOSING_TIME},
    {SAVEI_BEST_ANNUAL_RANKING_RANK, kUnrankedPlace},
    {SAVEI_RECOMMENDED_TODAY, AppData::NO},
    {SAVEI_IS_FEVER_BY_PROMOTION, AppData::NO},
    {SAVEI_CONSTRUCTION_SPEED_UP_REMAINING_FRAMES, -1},
    {SAVEI_VIP_TICKET, Define::INIT_VIP_TICKET},
    {SAVEI_STAGE_SHOWING, AppData::NO},
    {SAVEI_LAP, 1},
};

// GetDataList and the default case of PackSaveInternal both work from this list, so a table added
// here is covered by both. Give each table its own blob, since PackSaveInternal writes every match
// into the same stream.
constexpr std::pair<const DataTableBase*, SaveBlob> kTableBlobs[] = {
    {&Data::Emotion, SAVEB_EMOTION},
    {&Data::Ranking, SAVEB_RANKING},
    {&Data::Area, SAVEB_AREA},
    {&Data::Facility, SAVEB_FACILITY},
    {&Data::Goods, SAVEB_GOODS},
    {&Data::SurroundingArea, SAVEB_SURROUNDINGAREA},
    {&Data::Mascot, SAVEB_MASCOT},
    {&Data::SeasonEvent, SAVEB_SEASONEVENT},
    {&Data::ReturnReason, SAVEB_RETURNREASON},
    {&Data::Chara, SAVEB_CHARA},
    {&Data::Event, SAVEB_EVENT},
    {&Data::Menu, SAVEB_MENU},
    {&Data::AnnualEvent, SAVEB_ANNUALEVENT},
    {&Data::Research, SAVEB_RESEARCH},
    {&Data::Attraction, SAVEB_ATTRACTION},
    {&Data::Vehicle, SAVEB_VEHICLE},
    {&Data::Sns, SAVEB_SNS},
    {&Data::Wish, SAVEB_WISH},
    {&Data::Power, SAVEB_POWER},
    {&Data::Appeal, SAVEB_APPEAL},
    {&Data::Tips, SAVEB_TIPS},
    {&Data::Mail, SAVEB_MAIL},
    {&Data::Point, SAVEB_POINT},
    {&Data::Vip, SAVEB_VIP},
    {&Data::Show, SAVEB_SHOW},
    {&Data::Shop, SAVEB_SHOP},
};

// ReadCounted calls this once for each stored post. Posts are held by reference, so each needs a
// new object, while ReadDelayEvent can return a plain value.
Ref<SnsPost> ReadPost(InputStream& stream) {
  const auto post = New<SnsPost>();
  post->Deserialize(stream);
  return post;
}

DelayEvent ReadDelayEvent(InputStream& stream) {
  DelayEvent event;
  event.Deserialize(stream);
  return event;
}

}  // namespace

Ref<Property> AppData::MakeParkSave() {
  const auto save = New<Property>();
  // The END enumerators set the array sizes, so a new slot must come before them. Zeroing comes
  // first because kDefaultInts covers just some of the slots.
  save->ints = Array<int>(SAVEI_END, 0);
  for (const auto& [index, value] : kDefaultInts) save->ints[index] = value;
  save->lngs = Array<int64_t>(SAVEL_END, 0);
  save->lngs[SAVEL_MONEY] = Define::INIT_MONEY;
  save->strs = Array<String>(SAVES_END, u"");
  // Blobs start out empty, which is the state that readIfPresent takes to mean there is nothing to
  // restore.
  save->bins = Array<Bytes>(SAVEB_END, Bytes::Empty());
  save->pros = {New<Property>()};
  return save;
}

List<AppData::TableBlob> AppData::GetDataList() {
  List<TableBlob> list;
  for (const auto& [table, blob] : kTableBlobs) list.Add({Data::IndexOf(*table), blob});
  return list;
}

// A blob number that matches no case and no loaded table writes nothing, so the result has no
// bytes.
Bytes AppData::PackSave(int blob) const {
  ByteArrayOutputStream os;
  PackSaveInternal(blob, os);
  return os.TakeByteArray();
}

void AppData::PackSaveInternal(int blob, OutputStream& os) const {
  switch (blob) {
    case SAVEB_WORLD:
      return world_->Serialize(os);
    case SAVEB_DELAY_EVENTS:
      return StreamUtil2::WriteCounted(os, delayEvents_,
                                       [](OutputStream& out, const DelayEvent& event) { event.Serialize(out); });
    case SAVEB_PARADE_SETTING:
      // The settings are written one after another with no count from this loop. ReadParkBlobs
      // walks the same collection, so its size and order must match between saving and loading.
      for (const Ref<ParadeSetting>& setting : ParadeSettings) setting->Serialize(os);
      return;
    case SAVEB_BALANCE_RECORD:
      return BalanceRecordManager::Serialize(os);
    case SAVEB_SEASON_EVENT_POINT:
      return seasonPointApplicationService_->Serialize(os);
    case SAVEB_REVIEWER_SPAWN_QUEUE:
      return StreamUtil2::WriteQueue(os, ReviewerSpawnQueue_);
    case SAVEB_SNS_POSTS:
      return StreamUtil2::WriteCounted(os, SnsPost::snsPosts_,
                                       [](OutputStream& out, const Ref<SnsPost>& post) { post->Serialize(out); });
    case SAVEB_VIP_SPAWN_QUEUE:
      return StreamUtil2::WriteQueue(os, VipSpawnQueue);
    case SAVEB_HEAT_MAP_MANAGER:
      return heatMapManager_->Serialize(os);
    default:
      for (const auto& [table, tableBlob] : kTableBlobs) {
        if (tableBlob == blob && table->IsLoaded()) table->WriteRowStates(os);
      }
  }
}

void AppData::ReadParkBlobs() {
  // Each blob gets a stream of its own, so bytes left unread in one cannot shift the reading of
  // the next.
  const auto read = [this](SaveBlob blob, const auto& reader) {
    ByteArrayInputStream stream(save_->bins[blob]);
    reader(stream);
  };
  // For the blobs that older saves lack.
  const auto readIfPresent = [&](SaveBlob blob, const auto& reader) {
    if (!save_->bins[blob].IsNullOrEmpty()) read(blob, reader);
  };

  read(SAVEB_WORLD, [this](InputStream& in) { world_->Deserialize(in); });
  read(SAVEB_DELAY_EVENTS, [this](InputStream& in) { delayEvents_ = StreamUtil2::ReadCounted(in, ReadDelayEvent); });
  read(SAVEB_PARADE_SETTING, [this](InputStream& in) {
    for (const Ref<ParadeSetting>& setting : ParadeSettings) setting->Deserialize(in);
  });
  read(SAVEB_BALANCE_RECORD, BalanceRecordManager::Deserialize);
  readIfPresent(SAVEB_SEASON_EVENT_POINT, [this](InputStream& in) { seasonPointApplicationService_->Deserialize(in); });
  readIfPresent(SAVEB_REVIEWER_SPAWN_QUEUE,
                [this](InputStream& in) {
                  ReviewerSpawnQueue_ = StreamUtil2::ReadQueue(in);
                  // The queue stores characters as bare row ids, so they are checked against the
                  // table here, at load time, not when a reviewer is due to appear.
                  for (const int chara : ReviewerSpawnQueue_) StreamUtil2::CheckRowId(chara, Data::Chara);
                });
  read(SAVEB_SNS_POSTS, [](InputStream& in) { SnsPost::snsPosts_ = StreamUtil2::ReadCounted(in, ReadPost); });
  CharaData::UpdateIsFans();
  readIfPresent(SAVEB_VIP_SPAWN_QUEUE,
                [this](InputStream& in) { VipSpawnQueue = StreamUtil2::ReadQueue<Ref<VipReservation>>(in); });
  readIfPresent(SAVEB_HEAT_MAP_MANAGER, [this](InputStream& in) {
    // The manager is replaced before reading, so nothing from the park played earlier mixes with
    // the loaded data. When the blob is empty this is skipped and the current manager stays.
    heatMapManager_->Dispose();
    heatMapManager_ = New<HeatMapManager>();
    heatMapManager_->Deserialize(in);
  });
}

void AppData::SerializeData(const List<TableBlob>& tables, Property& record, bool share) {
  for (const TableBlob& entry : tables) {
    ByteArrayOutputStream os;
    // Writing requires the table to exist, while DeserializeData passes over a table that is
    // absent or not loaded.
    const DataTableBase& table = Require(Data::GetData(entry.table));
    if (share) {
      table.WriteSharedRowStates(os);
    } else {
      table.WriteRowStates(os);
    }
    record.bins[entry.blob] = os.ToByteArray();
    // Counted once the table's bytes are in the record, so a table whose writing throws is not
    // included.
    ++saveLine_;
  }
}

void AppData::DeserializeData(const List<TableBlob>& tables, const Property& record, bool share) const {
  for (const TableBlob& entry : tables) {
    DataTableBase* table = Data::GetData(entry.table);
    if (!table || !table->IsLoaded()) continue;
    // Both version checks read the current save, not the record passed in, so save_ must already
    // hold the right versions. With a minimum of 120 and a save at 100, the table is skipped and
    // its rows keep the state they have.
    if (Int(SAVEI_SAVEDATA_APPLI_VERSION) < entry.minAppliVersion) continue;
    if (Int(SAVEI_SAVEDATA_VERSION) < entry.minSaveDataVersion) continue;
    try {
      ByteArrayInputStream stream(record.bins[entry.blob]);
      // The flag must match the one given to SerializeData, because shared rows are written by a
      // different method from full ones.
      if (share) {
        ForEachStoredRow(*table, stream, [](BaseData& row, InputStream& record) { row.DeserializeShare(record); });
      } else {
        table->ReadRowStates(stream);
      }
    } catch (const Exception&) {
      Log::Print(Concat(u"data type = ", Data::GetName(entry.table), u"Data"));
      // The log names the table that failed, and the caller still gets the exception. Tables
      // earlier in the list have already been read by then and are not rolled back.
      throw;
    }
  }
}

// For events, turns a packed list of rows into an array indexed by id: ids 1 and 4 give length 5,
// with the rows at 1 and 4. If two rows share an id the later one wins, and an empty list still
// gives one slot. Other types get a null array.
Array<BaseData*> AppData::AdjustDataList(const Array<BaseData*>& rows, int type) {
  if (type != DATA_EVENT) return nullptr;
  int largestId = 0;
  // This pass puts each row through Require, which the next loop relies on when it reads row->id
  // directly.
  for (BaseData* row : rows) largestId = std::max(largestId, Require(row).id);
  const Array<BaseData*> byId(largestId + 1);
  for (BaseData* row : rows) byId[row->id] = row;
  return byId;
}

}  // namespace merrow
