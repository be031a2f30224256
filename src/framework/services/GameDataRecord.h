#pragma once

#include "framework/base/Vocabulary.h"

namespace velmo {

class InputStream;
class OutputStream;

// One row of the product's game-data table at the web services: its key, and named columns that are either values to
// write or names to read. A value received for a read column wins over one the client set under the same name.
class GameDataRecord : public Object {
 public:
  // A column. Values are bytes: texts as UTF-8, numbers as their decimal text.
  struct Data {
    String name_;
    Bytes value_;
    bool toset_ = false;  // A write column; else a read column.
    bool acquired_ = false;
  };

  // Friend id -1, number 0, to be inserted.
  GameDataRecord();
  GameDataRecord(int friendId, int number, bool insert);
  // A row of the player's, whose friend id must be numeric by now.
  GameDataRecord(int number, bool insert);
  GameDataRecord(int number, const String& list, bool insert);
  GameDataRecord(int friendId, int number, const String& list, bool insert);

  // --- Columns

  // "a,b=1": a read column a and a write column b with the value "1". A value keeps its blanks.
  void AddList(const String& list);
  // A read column, once.
  void Add(const String& name);
  // A write column, replacing one of the same name.
  void Add(const String& name, const String& value);
  void Add(const String& name, const Bytes& data);
  void Add(const String& name, int64_t value);
  // Gives the read column its received value.
  void Acquire(const String& name, const Bytes& data);

  bool Contains(const String& name) const;
  Bytes GetData(const String& name) const;
  String GetString(const String& name) const;
  // The smallest int or long when missing; a value that is not a number throws.
  int GetInteger(const String& name) const;
  int64_t GetValue(const String& name) const;
  bool TryGetData(const String& name, Bytes& to, const Bytes& def = nullptr) const;
  bool TryGetString(const String& name, String& to, const String& def = nullptr) const;
  bool TryGetInteger(const String& name, int& to, int def = 0) const;
  bool TryGetValue(const String& name, int64_t& to, int64_t def = 0) const;
  // Distinct, in first-seen order.
  Array<String> GetNames() const;
  const List<Data>& Columns() const { return dataSet_; }

  // --- The key

  int GetUserId() const { return userId_; }
  int GetFriendId() const { return friendId_; }
  int GetNumber() const { return number_; }
  bool Exist() const { return exist_; }
  bool IsInsert() const { return isInsert_; }
  void SetUserId(int userId) { userId_ = userId; }
  void SetFriendId(int friendId) { friendId_ = friendId; }
  void SetNumber(int number) { number_ = number; }
  void SetExist(bool exist) { exist_ = exist; }

  // --- Forms

  // As the service takes it.
  void Pack(OutputStream& os) const;
  // As it is kept on the device, without the insert flag.
  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& stream);
  // Only the write columns (without those whose names hold a "."), or only the read columns; the user id is not kept.
  Ref<GameDataRecord> Copy(bool to_set) const;
  Ref<GameDataRecord> Copy() const;
  Ref<GameDataRecord> Clone() const { return Copy(); }
  String ToString() const;

 private:
  const Data* Find(const String& name) const;
  Data* FindColumn(const String& name, bool toset);

  int userId_ = -1;
  int friendId_;
  int number_;
  List<Data> dataSet_;
  bool exist_ = true;
  bool isInsert_;
};

}  // namespace velmo
