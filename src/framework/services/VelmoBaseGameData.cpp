#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/JInteger.h"
#include "framework/data/Compressor.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/Config.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"

namespace velmo {
namespace {

constexpr uint8_t kPlain = 0, kCompressed = 1;
constexpr String kCurrentTimestamp = u"CURRENT_TIMESTAMP()";
constexpr String kDefaultGet = u"friendid,number,v0";
constexpr int64_t kRowKeyScale = 1000;  // Rows are sent ordered by friend id x 1000 + number.

bool IsDecimal(const String& text) {
  return !text.IsEmpty() && std::ranges::all_of(text, [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// "s", "str" or "s" and a number; likewise with "d" for data.
bool IsKind(const String& prefix, const String& letter, const String& word) {
  return prefix == letter || prefix == word || (prefix.StartsWith(letter) && IsDecimal(prefix.Substring(1)));
}

String DefaultWhere(bool friendsOnly) {
  return Concat(u"pid=", Config::PID, u",ban=", u"0", u",is_alive=1", friendsOnly ? u",reg_friend=1" : u"");
}

// A record that a search or ranking answers: its key, then the "get" columns as they came.
Ref<GameDataRecord> ReadFoundRecord(InputStream& stream, const Array<String>& names, bool ranked) {
  const Ref<GameDataRecord> record = New<GameDataRecord>(-1, 0, true);
  record->SetFriendId(StreamUtil::ReadInt(stream));
  record->SetNumber(StreamUtil::ReadInt(stream));
  if (ranked) record->Add(u"_rank", int64_t(StreamUtil::ReadInt(stream)));
  for (const String& name : names) record->Add(name.Trim(), ServiceReply::ReadBlock(stream));
  return record;
}

Array<String> GetNamesOf(const String& get) { return get.IsNull() ? Array<String>::Empty() : get.Split(u','); }

}  // namespace

int VelmoBase::GetColumnType(const String& table, const String& column) {
  if (table.IsNull() || column.IsNull()) return COLUMN_UNKNOWN;
  const String name = column.Trim();
  if (table != TABLE_GAMEDATA) return table == TABLE_USER && name == u"name" ? COLUMN_TEXT : COLUMN_UNKNOWN;
  if (name == u"country" || name == u"ins_date" || name == u"login" || name == u"upload") return COLUMN_TEXT;
  const String prefix = name.Contains(u'_') ? name.Substring(0, name.IndexOf(u'_')) : name;
  if (IsKind(prefix, u"s", u"str")) return COLUMN_TEXT;
  if (IsKind(prefix, u"d", u"dat")) return COLUMN_DATA;
  return COLUMN_NUMBER;
}

Bytes VelmoBase::ToDBValue(const String& table, const String& name, const Bytes& value) {
  if (!value) return value;
  switch (GetColumnType(table, name)) {
    case COLUMN_DATA: {
      Bytes packed;
      try {
        packed = Compressor::Compress(value);
      } catch (const Exception&) {
        packed = nullptr;
      }
      const bool shrinks = packed && packed.Length() < value.Length();
      const Bytes& body = shrinks ? packed : value;
      Bytes stored(body.Length() + 1);
      stored[0] = shrinks ? kCompressed : kPlain;
      std::ranges::copy(body, stored.begin() + 1);
      return stored;
    }
    case COLUMN_TEXT: {
      const String text = ServiceReply::Text(value);
      if (text.Trim() == kCurrentTimestamp) return ServiceReply::Utf8(text);
      return ServiceReply::Utf8(Concat(u"'", text.Trim().Replace(u"'", u"''"), u"'"));
    }
    default:
      return value;
  }
}

Bytes VelmoBase::FromDBValue(const String& table, const String& name, const Bytes& value) {
  if (!value) return value;
  switch (GetColumnType(table, name)) {
    case COLUMN_DATA: {
      if (value.Length() == 0) return value;
      const Bytes body = Bytes::From(std::span(value.Data() + 1, value.Length() - 1));
      return value[0] == kCompressed ? Compressor::Expand(body) : body;
    }
    case COLUMN_TEXT:
      return ServiceReply::Utf8(ServiceReply::Text(value));
    default:
      return value;
  }
}

String VelmoBase::CorrectGetGameData(const String& get) {
  if (get.IsNull()) return get;
  List<String> names;
  for (const String& name : get.Split(u',')) names.Add(name.Trim());
  return String::Join(u",", names);
}

String VelmoBase::CorrectWhereGameData(const String& where) {
  if (where.IsNull()) return where;
  constexpr String kOperators[] = {u"<=>", u"<>", u"!=", u"="};
  List<String> conditions;
  for (String condition : where.Split(u',')) {
    for (const String& op : kOperators) {
      const int at = condition.IndexOf(op);
      if (at < 1 || at + 1 >= condition.Length()) continue;
      const String name = condition.Substring(0, at);
      if (GetColumnType(TABLE_GAMEDATA, name) != COLUMN_TEXT) continue;
      const Bytes quoted = ToDBValue(TABLE_GAMEDATA, name, ServiceReply::Utf8(condition.Substring(at + op.Length())));
      condition = Concat(name, op, ServiceReply::Text(quoted));
      break;
    }
    conditions.Add(condition);
  }
  return String::Join(u",", conditions);
}

Ref<GameDataRecord> VelmoBase::ConnectGameData(const String& tbname, const Ref<GameDataRecord>& gameData) {
  const Records answered = ConnectGameData(tbname, Records{gameData});
  return answered.IsEmpty() ? nullptr : answered[0];
}

VelmoBase::Records VelmoBase::ConnectGameData(const String& tbname, const Records& dataList) {
  if (dataList.IsEmpty() || OfflineMode) return dataList;
  Records ordered = dataList;
  ordered.SortBy([](const Ref<GameDataRecord>& record) {
    return int64_t(record->GetFriendId()) * kRowKeyScale + record->GetNumber();
  });

  Records toSet, toUpdate, toGet;
  for (const Ref<GameDataRecord>& record : ordered) {
    if (Ref<GameDataRecord> writing = record->Copy(true); !writing->Columns().IsEmpty()) {
      (record->IsInsert() ? toSet : toUpdate).Add(std::move(writing));
    }
    if (Ref<GameDataRecord> reading = record->Copy(false); !reading->Columns().IsEmpty()) toGet.Add(std::move(reading));
  }
  ByteArrayOutputStream body;
  List<String> modes;
  const std::pair<const Records*, String> groups[] = {{&toSet, u"set"}, {&toUpdate, u"upd"}, {&toGet, u"get"}};
  for (const auto& [group, mode] : groups) {
    if (group->IsEmpty()) continue;
    modes.Add(mode);
    StreamUtil::WriteInt(body, group->Count());
    for (const Ref<GameDataRecord>& record : *group) record->Pack(body);
  }
  if (modes.IsEmpty()) return dataList;

  const Array<Bytes> parts = Connect(Concat(u"gamedata.php", MakeQuery(u"mode", String::Join(u",", modes)),
                                            MakeQuery(u"tbname", tbname)),
                                     body.ToByteArray(), true, true);
  if (!parts) return dataList;
  Records answer;
  for (const Ref<GameDataRecord>& record : dataList) {
    answer.Add(record->Clone());
    answer.Last()->SetExist(false);
  }
  for (const Bytes& part : parts) {
    if (part.Length() == 0) continue;
    ByteArrayInputStream stream(part);
    const int userId = StreamUtil::ReadInt(stream);
    const int friendId = StreamUtil::ReadInt(stream);
    const int number = StreamUtil::ReadInt(stream);
    const Ref<GameDataRecord> record = answer.Find([&](const Ref<GameDataRecord>& r) {
      return (r->GetUserId() == userId || r->GetFriendId() == friendId) && r->GetNumber() == number;
    });
    if (!record) throw IOException(u"a game-data reply for a row that was not asked for");
    record->SetExist(true);
    const int columns = StreamUtil::ReadInt(stream);
    for (int i = 0; i < columns; ++i) {
      const String name = StreamUtil::ReadString(stream);
      record->Acquire(name, FromDBValue(TABLE_GAMEDATA, name, ServiceReply::ReadBlock(stream)));
    }
  }
  return answer;
}

List<int> VelmoBase::ConnectGameDataNumbers(const String& tbname) {
  if (OfflineMode) return {};
  const Bytes reply = Connect(Concat(u"gamedata.php", MakeQuery(u"mode", u"num"), MakeQuery(u"tbname", tbname)));
  List<int> numbers;
  for (const String& piece : ServiceReply::Text(reply).Split(u',')) numbers.Add(JInteger::ParseInt(piece.Trim()));
  return numbers;
}

VelmoBase::Records VelmoBase::ConnectGameDataSearch(const String& get, const String& where, const String& order,
                                                    const String& count, int logic) {
  return ConnectGameDataSearch(nullptr, get, where, order, nullptr, kNoValue, 0, 0, count, logic);
}

VelmoBase::Records VelmoBase::ConnectGameDataSearch(const String& tbname, const String& get, const String& where,
                                                    const String& order, const String& count, int logic) {
  return ConnectGameDataSearch(tbname, get, where, order, nullptr, kNoValue, 0, 0, count, logic);
}

VelmoBase::Records VelmoBase::ConnectGameDataSearch(const String& get, const String& where, const String& order,
                                                    const String& column, int64_t value, int64_t low, int64_t high,
                                                    const String& count, int logic) {
  return ConnectGameDataSearch(nullptr, get, where, order, column, value, low, high, count, logic);
}

VelmoBase::Records VelmoBase::ConnectGameDataSearch(const String& tbname, const String& get, const String& where,
                                                    const String& order, const String& column, int64_t value,
                                                    int64_t low, int64_t high, const String& count, int logic) {
  if (OfflineMode) return {};
  const String conditions = CorrectWhereGameData(where.IsNull() ? DefaultWhere(true) : where);
  const String columns = CorrectGetGameData(get.IsNull() ? kDefaultGet : get);
  if (value == kNoValue && !column.IsNull() && (logic == 1 || logic == 2) && high - low >= 1) {
    value = low + (high - low) / 2;
  }
  String valueParam, lowParam, highParam;
  if (!column.IsNull()) {
    valueParam = value == kNoValue ? column : Concat(column, u",", value);
    lowParam = Concat(low);
    highParam = Concat(high);
  }
  const String cgi = Concat(u"gamedata.php", MakeQuery(u"tbname", tbname), MakeQuery(u"mode", u"search"),
                            MakeQuery(u"get", columns), MakeQuery(u"where", conditions), MakeQuery(u"order", order),
                            MakeQuery(u"value", valueParam), MakeQuery(u"low", lowParam),
                            MakeQuery(u"high", highParam), MakeQuery(u"count", count),
                            MakeQuery(u"logic", logic < 0 ? String(u"0") : Concat(logic)));
  Records found;
  const Array<String> names = GetNamesOf(columns);
  for (const Bytes& part : Connect(cgi, true)) {
    ByteArrayInputStream stream(part);
    found.Add(ReadFoundRecord(stream, names, false));
  }
  return found;
}

std::array<VelmoBase::Records, 2> VelmoBase::ConnectGameDataRanking(int friendId, const String& get,
                                                                    const String& where, const String& column,
                                                                    const String& top, bool self,
                                                                    const String& order) {
  return ConnectGameDataRanking(nullptr, friendId, get, where, column, top, self, order);
}

std::array<VelmoBase::Records, 2> VelmoBase::ConnectGameDataRanking(const String& tbname, int friendId,
                                                                    const String& get, const String& where,
                                                                    const String& column, const String& top,
                                                                    bool self, const String& order) {
  std::array<Records, 2> lists;
  if (OfflineMode) return lists;
  const String conditions = CorrectWhereGameData(where.IsNull() ? DefaultWhere(false) : where);
  const String columns = CorrectGetGameData(get.IsNull() ? kDefaultGet : get);
  const String cgi =
      Concat(u"gamedata.php", MakeQuery(u"tbname", tbname), MakeQuery(u"mode", u"rank"), MakeQuery(u"friendid", friendId),
             MakeQuery(u"get", columns), MakeQuery(u"where", conditions), MakeQuery(u"column", column),
             MakeQuery(u"top", top.IsNullOrEmpty() ? String(u"0") : top), MakeQuery(u"self", self ? u"1" : u"0"),
             MakeQuery(u"order", order.IsNullOrEmpty() ? String(u"DESC") : order));
  const Array<Bytes> parts = Connect(cgi, true);
  if (parts.Length() > int(lists.size())) throw IOException(u"a ranking of more than two lists");
  const Array<String> names = GetNamesOf(columns);
  for (int k = 0; k < parts.Length(); ++k) {
    ByteArrayInputStream stream(parts[k]);
    const int records = StreamUtil::ReadInt(stream);
    for (int i = 0; i < records; ++i) lists[k].Add(ReadFoundRecord(stream, names, true));
  }
  return lists;
}

}  // namespace velmo
