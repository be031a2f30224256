#pragma once

#include "framework/data/ISerializable.h"
#include "park/util/Merrow.h"

namespace merrow {

class StringArrayStream;

// An event script or a list of conditions: one array a line, its code first. Null and empty both mean "none".
using ScriptLines = Array<Array<int>>;

// The base of every master-table row. A row holds its columns, which never change, and the state of the current park.
//
// Before each park, every row is overwritten with a copy of itself as it was loaded, and then NewGame runs. An Array
// shares its elements with its copies, so a per-park array is either a value (std::array, List) or made in NewGame.
class BaseData : public ISerializable {
 public:
  // What one row hands on to the next lap.
  class ITakeData : public Object, public ISerializable {
   public:
    int DataId = 0;

    // Writes the kept values into the row; a row of another table is left alone.
    virtual void Apply(BaseData& row) const = 0;
  };

  // The record of a row of the table `Row`, stored as its DataId followed by its own values.
  template <class Row>
  class TakeDataOf : public ITakeData {
   public:
    void Apply(BaseData& row) const final {
      if (auto* own = dynamic_cast<Row*>(&row)) ApplyTo(*own);
    }
    void Serialize(OutputStream& stream) const final {
      WriteTakeDataId(stream, DataId);
      SerializeValues(stream);
    }
    void Deserialize(InputStream& stream) final {
      DataId = ReadTakeDataId(stream);
      DeserializeValues(stream);
    }

   protected:
    TakeDataOf() = default;
    explicit TakeDataOf(const Row& row) { DataId = row.id; }

    virtual void ApplyTo(Row& row) const = 0;
    virtual void SerializeValues(OutputStream& stream) const = 0;
    virtual void DeserializeValues(InputStream& stream) = 0;
  };

  // A table may have further states of its own.
  static constexpr int STATE_UNFOUND = 0;
  static constexpr int STATE_FOUND = 1;

  int state_ = STATE_UNFOUND;
  bool new_ = false;  // Lists mark the row until the player has seen it.
  bool share_ = false;
  bool deleteNew_ = false;  // Shown by a screen, so the next AppData::DeleteNew clears `new_`.
  int id = -1;              // The first column, and the row's index in its table.
  int flag = 0;

  BaseData() = default;
  BaseData(const BaseData&) = default;
  BaseData& operator=(const BaseData&) = default;
  virtual ~BaseData() = default;

  // Loading

  // Reads the id and then ReadColumns from one tab-separated line. An empty line changes nothing.
  BaseData& Load(const String& line);
  // Derives values from the row's own columns and from tables earlier in the load order.
  virtual void OnLoaded() {}

  // The park's state

  // Clears the state and the three marks.
  void OnCreate();
  // Sets the starting values of a park; runs before a save is read, too.
  virtual void NewGame() {}
  // Whether any of the bits is set in `flag`.
  bool Check(int bit) const { return (flag & bit) != 0; }
  bool isUnfound() const { return state_ == STATE_UNFOUND; }
  bool isFound() const { return state_ == STATE_FOUND; }
  bool isNew() const { return new_; }
  virtual void Find(bool isNew = true);
  virtual void ChangeState(int state) { state_ = state; }
  virtual void Share() {}

  // Saving. Overrides call the base first, and must read exactly what they write.

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;
  virtual void SerializeExtra(OutputStream& stream) const {}
  virtual void DeserializeExtra(InputStream& stream) {}
  virtual void SerializeShare(OutputStream& stream) const {}
  virtual void DeserializeShare(InputStream& stream) {}
  virtual void Deserialized() {}

  // Carrying over into a new lap

  virtual bool NeedsCreateTakeData() const { return false; }
  virtual Ref<ITakeData> CreateTakeData() const { return nullptr; }
  bool CanCreateTakeData() const { return NeedsCreateTakeData(); }
  void ApplyTakeData(const ITakeData& data) { data.Apply(*this); }

 protected:
  // Reads the columns that follow the id, `flag` among them where the table has one.
  virtual void ReadColumns(StringArrayStream& cells) {}

 private:
  static void WriteTakeDataId(OutputStream& stream, int dataId);
  static int ReadTakeDataId(InputStream& stream);
};

}  // namespace merrow
