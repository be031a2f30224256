/*
 * Carries a share of one park over to the next, by way of a blob in between. Update overwrites
 * every record and entry with the full values of the current park, and the percentages are taken
 * off only in Apply. Serialize and Deserialize keep one fixed order: the lists of row records, the
 * ints, then the longs. Apply adds to the park rather than setting it, so a second call would pay
 * out again.
 */
#include "park/state/TakeData.h"

#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MascotData.h"
#include "park/tables/ShopData.h"
#include "park/util/StreamUtil2.h"

namespace merrow {
namespace {

// Percent.
constexpr int kTicketRate = 100;
// GetInt rounds toward zero: 57 points give 10 * 57 / 100 = 5.
constexpr int kPointRate = 10;
constexpr int kMoneyRate = 5;

// Update and Apply both walk these pairs, so a kind of point added here is captured and paid out
// alike.
constexpr std::pair<TakeData::IntId, PointType> kPoints[] = {
    {TakeData::IntId::Point1, PointType::Point1},
    {TakeData::IntId::Point2, PointType::Point2},
    {TakeData::IntId::Point3, PointType::Point3},
    {TakeData::IntId::Point4, PointType::Point4},
};

// The stream holds no type for a record, so each list keeps a pointer to this function for its own
// table's record type.
template <class Row>
Ref<BaseData::ITakeData> MakeRecord() {
  return New<typename Row::TakeData>();
}

// Reads a count, and then that many of the items from the first on.
template <class Items, class Read>
void ReadInto(InputStream& stream, Items& items, Read read) {
  // A count below the size is accepted and leaves the later items as they were, so a blob with
  // fewer entries can still be read.
  const int count = StreamUtil::ReadInt(stream);
  CheckRange(0, count, static_cast<int>(items.size()));
  for (int i = 0; i < count; ++i) read(items[i]);
}

}  // namespace

void TakeData::TakeDataList::Update() {
  list_.Clear();
  for (const BaseData& row : *table_) {
    if (row.CanCreateTakeData()) list_.Add(row.CreateTakeData());
  }
}

// A record of a row that today's tables lack (from an older build, or damaged) carries nothing, and the others still go.
void TakeData::TakeDataList::Apply() const {
  for (const Record& record : list_) {
    // Rows are matched by id and not by position, so a table may be reordered between saving and
    // applying.
    if (BaseData* row = table_->Find(record->DataId)) {
      row->ApplyTakeData(*record);
    } else {
      Log::Print(Concat(u"The carry-over names no row ", record->DataId, u" of its table, and is left out"));
    }
  }
}

void TakeData::TakeDataList::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteCounted(stream, list_, [](OutputStream& out, const Record& record) { record->Serialize(out); });
}

void TakeData::TakeDataList::Deserialize(InputStream& stream) {
  StreamUtil2::ReadCountedInto(stream, list_, [this](InputStream& in) {
    // The record must exist with its table's type before it can read its own fields.
    Record record = makeRecord_();
    record->Deserialize(in);
    return record;
  });
}

// The order of the tables is part of the stored format, since Deserialize matches lists by
// position alone. A new table belongs at the end: put in the middle, it would read another table's
// records as its own.
TakeData::TakeData()
    : dataLists_{{Data::Facility, MakeRecord<FacilityData>},
                 {Data::Goods, MakeRecord<GoodsData>},
                 {Data::Mascot, MakeRecord<MascotData>},
                 {Data::Shop, MakeRecord<ShopData>}},
      ints_(Ordinal(IntId::End)),
      lngs_(Ordinal(LongId::End)) {}

void TakeData::Update() {
  const AppData& park = AppData::GetInstance();
  for (TakeDataList& list : dataLists_) list.Update();
  UpdateInt(IntId::RecommendTicket, park.GetRecommendTicket());
  UpdateInt(IntId::PromotionTicket, park.GetPromotionTicketsStock());
  UpdateInt(IntId::VipTicket, park.GetVipTicket());
  UpdateInt(IntId::SkipTimer, park.GetSkipTimersStock());
  UpdateInt(IntId::ConstructionCard, park.GetConstructionCardsStock());
  for (const auto& [id, type] : kPoints) UpdateInt(id, park.GetPoint(type));
  UpdateInt(IntId::ResearchTicket, park.GetResearchTicketsStock());
  UpdateLong(LongId::Money, park.GetMoney());
}

void TakeData::Apply() const {
  AppData& park = AppData::GetInstance();
  for (const TakeDataList& list : dataLists_) list.Apply();
  park.AddRecommendTicket(GetInt(IntId::RecommendTicket, kTicketRate));
  park.AddPromotionTicket(GetInt(IntId::PromotionTicket, kTicketRate));
  park.AddVipTicket(GetInt(IntId::VipTicket, kTicketRate));
  park.AddSkipTimer(GetInt(IntId::SkipTimer, kTicketRate));
  park.AddConstructionCard(GetInt(IntId::ConstructionCard, kTicketRate));
  for (const auto& [id, type] : kPoints) park.AddPoint(type, GetInt(id, kPointRate), false);
  park.AddResearchTicket(GetInt(IntId::ResearchTicket, kTicketRate));
  // A debt is not handed on: 10000 gives 500, while -1000 gives -50, which becomes 0.
  park.AddMoney(std::max<int64_t>(0, GetLong(LongId::Money, kMoneyRate)), RecordType::TakeMoney);
}

void TakeData::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteCounted(stream, dataLists_,
                            [](OutputStream& out, const TakeDataList& list) { list.Serialize(out); });
  StreamUtil::WriteArray(stream, ints_);
  StreamUtil::WriteArray(stream, lngs_);
}

void TakeData::Deserialize(InputStream& stream) {
  // The sections are read in order, so a blob that ends among the ints leaves the money entry
  // untouched.
  try {
    ReadInto(stream, dataLists_, [&](TakeDataList& list) { list.Deserialize(stream); });
    ReadInto(stream, ints_, [&](int& value) { value = StreamUtil::ReadInt(stream); });
    ReadInto(stream, lngs_, [&](int64_t& value) { value = StreamUtil::ReadLong(stream); });
  } catch (const EndOfStreamException&) {
    // A blob cut short carries the records and entries that it held whole.
    Log::Print(u"The carry-over ends early");
  }
}

}  // namespace merrow
