/*
 * Holds a row as two kinds of column, those to fetch and those to set, told apart by toset_. Add
 * and AddList build the columns, Acquire fills the fetched ones, and the getters look through
 * Find, which prefers an acquired value to a set one. Values are kept as bytes, with numbers as
 * decimal text. Pack writes columns with their database values and without flags, while Serialize
 * and Deserialize carry the flags too and must stay in step.
 */
#include "framework/services/GameDataRecord.h"

#include "framework/base/InputStream.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/OutputStream.h"
#include "framework/data/StreamUtil.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"

namespace velmo {
namespace {

void WriteBlock(OutputStream& os, const Bytes& data) { StreamUtil::Write(os, data, true); }

void WriteName(OutputStream& os, const String& name) {
  WriteBlock(os, name.IsNull() ? Bytes() : ServiceReply::Utf8(name));
}

}  // namespace

GameDataRecord::GameDataRecord() : GameDataRecord(-1, 0, true) {}

GameDataRecord::GameDataRecord(int friendId, int number, bool insert)
    : friendId_(friendId), number_(number), isInsert_(insert) {}

// The friend id comes from the service as text, so it has to parse as an integer.
GameDataRecord::GameDataRecord(int number, bool insert)
    : GameDataRecord(JInteger::ParseInt(VelmoBase::GetInstance().GetFriendId()), number, insert) {}

GameDataRecord::GameDataRecord(int number, const String& list, bool insert) : GameDataRecord(number, insert) {
  AddList(list);
}

GameDataRecord::GameDataRecord(int friendId, int number, const String& list, bool insert)
    : GameDataRecord(friendId, number, insert) {
  AddList(list);
}

// --- Columns

GameDataRecord::Data* GameDataRecord::FindColumn(const String& name, bool toset) {
  // Name and kind must both match, so one name can have a fetched column and a set one side by
  // side. The pointer is for use at once, before dataSet_ changes.
  for (Data& column : dataSet_) {
    if (column.toset_ == toset && column.name_ == name) return &column;
  }
  return nullptr;
}

// A column that was asked for but not acquired does not count as found; a set column of the same
// name then answers.
const GameDataRecord::Data* GameDataRecord::Find(const String& name) const {
  for (const Data& column : dataSet_) {
    if (!column.toset_ && column.acquired_ && column.name_ == name) return &column;
  }
  for (const Data& column : dataSet_) {
    if (column.toset_ && column.name_ == name) return &column;
  }
  return nullptr;
}

// With "name, score=10", name is to be fetched and score is set to "10". Only the first equals
// sign divides, so "a=b=c" sets a to "b=c". Names are trimmed but values are not, and a value
// cannot hold a comma.
void GameDataRecord::AddList(const String& list) {
  for (const String& piece : list.Split(u',')) {
    const int equals = piece.IndexOf(u'=');
    if (equals < 0) {
      Add(piece.Trim());
    } else {
      Add(piece.Substring(0, equals).Trim(), piece.Substring(equals + 1));
    }
  }
}

void GameDataRecord::Add(const String& name) {
  // Asking twice keeps the first column, with any value it has acquired.
  if (!FindColumn(name, false)) dataSet_.Add({name, nullptr, false, false});
}

void GameDataRecord::Add(const String& name, const String& value) {
  Add(name, value.IsNull() ? Bytes() : ServiceReply::Utf8(value));
}

void GameDataRecord::Add(const String& name, const Bytes& data) {
  // The last value wins, and the column keeps its place in the order.
  if (Data* column = FindColumn(name, true)) {
    column->value_ = data;
  } else {
    dataSet_.Add({name, data, true, false});
  }
}

void GameDataRecord::Add(const String& name, int64_t value) { Add(name, Concat(value)); }

// Data for a name that was not asked for is dropped, and a set column of that name stays as it is.
void GameDataRecord::Acquire(const String& name, const Bytes& data) {
  if (Data* column = FindColumn(name, false)) {
    column->value_ = data;
    column->acquired_ = true;
  }
}

bool GameDataRecord::Contains(const String& name) const { return Find(name) != nullptr; }

// Null means either no column or a column whose value is null; Contains tells the two apart.
Bytes GameDataRecord::GetData(const String& name) const {
  const Data* column = Find(name);
  return column ? column->value_ : nullptr;
}

String GameDataRecord::GetString(const String& name) const {
  const Data* column = Find(name);
  return column && column->value_ ? ServiceReply::Text(column->value_) : String();
}

int GameDataRecord::GetInteger(const String& name) const {
  const Data* column = Find(name);
  // The text "120" gives 120. INT32_MIN marks a missing column but could also be a stored value;
  // TryGetInteger tells them apart.
  return column ? JInteger::ParseInt(ServiceReply::Text(column->value_)) : INT32_MIN;
}

int64_t GameDataRecord::GetValue(const String& name) const {
  const Data* column = Find(name);
  return column ? JLong::ParseLong(ServiceReply::Text(column->value_)) : INT64_MIN;
}

// The default stands in for a missing column only: a column with a null value gives null and true.
bool GameDataRecord::TryGetData(const String& name, Bytes& to, const Bytes& def) const {
  const Data* column = Find(name);
  to = column ? column->value_ : def;
  return column != nullptr;
}

bool GameDataRecord::TryGetString(const String& name, String& to, const String& def) const {
  const Data* column = Find(name);
  to = column ? ServiceReply::Text(column->value_) : def;
  return column != nullptr;
}

bool GameDataRecord::TryGetInteger(const String& name, int& to, int def) const {
  const Data* column = Find(name);
  to = column ? JInteger::ParseInt(ServiceReply::Text(column->value_)) : def;
  return column != nullptr;
}

bool GameDataRecord::TryGetValue(const String& name, int64_t& to, int64_t def) const {
  const Data* column = Find(name);
  to = column ? JLong::ParseLong(ServiceReply::Text(column->value_)) : def;
  return column != nullptr;
}

// A name that is both fetched and set appears once, at its first place.
Array<String> GameDataRecord::GetNames() const {
  List<String> names;
  for (const Data& column : dataSet_) {
    if (!names.Contains(column.name_)) names.Add(column.name_);
  }
  return names.ToArray();
}

// --- Forms

void GameDataRecord::Pack(OutputStream& os) const {
  // The switch is shared by all users of StreamUtil, so it is off just for this form, and the
  // guard puts it back even when a write throws.
  const bool translating = std::exchange(StreamUtil::TranslateEnable, false);
  const ScopeGuard restore([translating] { StreamUtil::TranslateEnable = translating; });
  StreamUtil::WriteInt(os, userId_);
  StreamUtil::WriteInt(os, friendId_);
  StreamUtil::WriteInt(os, number_);
  StreamUtil::WriteInt(os, dataSet_.Count());
  for (const Data& column : dataSet_) {
    StreamUtil::WriteString(os, column.name_);
    WriteBlock(os, VelmoBase::ToDBValue(VelmoBase::TABLE_GAMEDATA, column.name_, column.value_));
  }
}

// Deserialize reads these fields in the same order, so a change here needs the same change there.
// The isInsert_ flag is not written, and the reading record keeps its own.
void GameDataRecord::Serialize(OutputStream& os) const {
  StreamUtil::WriteInt(os, userId_);
  StreamUtil::WriteInt(os, friendId_);
  StreamUtil::WriteInt(os, number_);
  StreamUtil::WriteBoolean(os, exist_);
  StreamUtil::WriteInt(os, dataSet_.Count());
  for (const Data& column : dataSet_) {
    WriteName(os, column.name_);
    WriteBlock(os, column.value_);
    StreamUtil::WriteBoolean(os, column.toset_);
    StreamUtil::WriteBoolean(os, column.acquired_);
  }
}

void GameDataRecord::Deserialize(InputStream& stream) {
  userId_ = StreamUtil::ReadInt(stream);
  friendId_ = StreamUtil::ReadInt(stream);
  number_ = StreamUtil::ReadInt(stream);
  exist_ = StreamUtil::ReadBoolean(stream);
  const int count = StreamUtil::ReadInt(stream);
  // Gathered aside, so a read that throws leaves dataSet_ as it was; the four fields above have
  // been replaced by then.
  List<Data> columns;
  for (int i = 0; i < count; ++i) {
    Data column;
    const Bytes name = ServiceReply::ReadBlock(stream);
    column.name_ = name ? ServiceReply::Text(name) : String();
    column.value_ = ServiceReply::ReadBlock(stream);
    column.toset_ = StreamUtil::ReadBoolean(stream);
    column.acquired_ = StreamUtil::ReadBoolean(stream);
    columns.Add(std::move(column));
  }
  dataSet_ = std::move(columns);
}

Ref<GameDataRecord> GameDataRecord::Copy(bool to_set) const {
  const Ref<GameDataRecord> copy = New<GameDataRecord>(friendId_, number_, isInsert_);
  for (const Data& column : dataSet_) {
    // A copy of the set columns leaves out names with a dot, such as "a.b"; a copy of the fetched
    // ones keeps them.
    if (column.toset_ != to_set || (to_set && column.name_.Contains(u'.'))) continue;
    copy->dataSet_.Add(column);
  }
  return copy;
}

// Takes both kinds of column and userId_, but not exist_; the copy by kind carries neither of
// those two fields.
Ref<GameDataRecord> GameDataRecord::Copy() const {
  const Ref<GameDataRecord> copy = New<GameDataRecord>(friendId_, number_, isInsert_);
  copy->userId_ = userId_;
  copy->dataSet_ = dataSet_;
  return copy;
}

String GameDataRecord::ToString() const {
  StringBuilder text;
  text.Append(Concat(u"userId [", userId_, u"] friendId [", friendId_, u"] number [", number_, u"]"));
  try {
    for (const Data& column : dataSet_) {
      // A set column reads like "set:score:120", and a null value is written as the word null.
      const String value = column.value_ ? ServiceReply::Text(column.value_) : String(u"null");
      text.Append(Concat(u"\n", column.toset_ ? u"set" : u"get", u":", column.name_, u":", value));
    }
  } catch (const Exception&) {
    // The columns so far are enough for a look.
  }
  return text.ToString();
}

}  // namespace velmo
