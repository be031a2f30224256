#pragma once

#include "park/tables/DataTable.h"

namespace merrow {

// What a finished park hands on to the next lap: the improvements of its rows, its tickets, and a share of its points
// and money. It is stored in the system save.
class TakeData : public Object {
 public:
  enum class IntId {
    RecommendTicket,
    PromotionTicket,
    VipTicket,
    SkipTimer,
    ConstructionCard,
    Point1,
    Point2,
    Point3,
    Point4,
    ResearchTicket,
    End
  };
  enum class LongId { Money, End };

  TakeData();

  // Captures the current park.
  void Update();
  // Adds to the current park.
  void Apply() const;

  void UpdateInt(IntId id, int value) { ints_[Ordinal(id)] = value; }
  void UpdateLong(LongId id, int64_t value) { lngs_[Ordinal(id)] = value; }
  // `rate` percent of an entry.
  int GetInt(IntId id, int rate) const { return rate * ints_[Ordinal(id)] / 100; }
  int64_t GetLong(LongId id, int rate) const { return lngs_[Ordinal(id)] * rate / 100; }

  void Serialize(OutputStream& stream) const;
  // More lists or entries than this version knows is an error; a record that names a row the tables lack is left out
  // when applied, and a blob that ends early keeps what it held whole.
  void Deserialize(InputStream& stream);

 private:
  // The records of one table's rows.
  class TakeDataList {
   public:
    using Record = Ref<BaseData::ITakeData>;

    TakeDataList(const DataTableBase& table, Record (*makeRecord)()) : table_(&table), makeRecord_(makeRecord) {}

    void Update();
    void Apply() const;
    void Serialize(OutputStream& stream) const;
    void Deserialize(InputStream& stream);

   private:
    const DataTableBase* table_;
    Record (*makeRecord_)();
    List<Record> list_;
  };

  List<TakeDataList> dataLists_;
  Array<int> ints_;
  Array<int64_t> lngs_;
};

}  // namespace merrow
