// The game-data table: writing, updating and reading rows in one request, counting, searching and ranking.
#include <algorithm>
#include <functional>

#include "services/Services.h"
#include "services/Wire.h"

namespace merrow::services {
namespace {

using Row = ServiceData::Row;
using RowKey = ServiceData::RowKey;
using Table = std::map<RowKey, Row>;

constexpr char kDefaultTable[] = "t_gamedata";
constexpr char kDefaultGet[] = "friendid,number,v0";
constexpr char kNowExpression[] = "CURRENT_TIMESTAMP()";
constexpr size_t kSmallestColumn = 8;  // a name and a value, each at least a length

enum class ColumnType { Number, Text, Data };

bool IsNumbered(std::string_view head, char letter) {
  return head.size() > 1 && head[0] == letter &&
         std::all_of(head.begin() + 1, head.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The same typing as the game's: named texts, then by the part before the first "_".
ColumnType TypeOf(std::string_view column) {
  if (column == "country" || column == "ins_date" || column == "login" || column == "upload") return ColumnType::Text;
  const std::string_view head = column.substr(0, column.find('_'));
  if (head == "s" || head == "str" || IsNumbered(head, 's')) return ColumnType::Text;
  if (head == "d" || head == "dat" || IsNumbered(head, 'd')) return ColumnType::Data;
  return ColumnType::Number;
}

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::vector<std::string> TrimmedList(std::string_view text) {
  std::vector<std::string> items;
  for (const std::string& item : Split(text, ',')) items.push_back(Trim(item));
  return items;
}

// 'O''Neil' back to O'Neil; none when the text is not quoted.
std::optional<std::string> Unquoted(std::string_view text) {
  if (text.size() < 2 || text.front() != '\'' || text.back() != '\'') return std::nullopt;
  std::string plain;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    plain += text[i];
    if (text[i] == '\'' && text[i + 1] == '\'') ++i;
  }
  return plain;
}

struct Column {
  std::string name;
  std::optional<std::string> value;
};

struct Record {
  int32_t userId = 0, friendId = 0, number = 0;
  std::vector<Column> columns;
};

Record ReadRecord(WireReader& body) {
  Record record{body.Int(), body.Int(), body.Int(), {}};
  const int32_t count = body.Int();
  if (count < 0 || static_cast<size_t>(count) > body.Left() / kSmallestColumn) {
    throw Refusal(codes::kMalformed, "A record has a bad column count.");
  }
  for (int32_t i = 0; i < count; ++i) {
    std::string name = body.Text();
    record.columns.push_back({std::move(name), body.Bytes()});
  }
  return record;
}

class GameTable {
 public:
  GameTable(ServiceData& data, Table& rows, int64_t nowMs) : data_(data), rows_(rows), nowMs_(nowMs) {}

  // A value as the table keeps it: texts unquoted, numbers in decimal or as "column+N", data as sent.
  std::string Stored(const std::string& column, const std::string& value, const std::string* old) const {
    switch (TypeOf(column)) {
      case ColumnType::Data:
        return value;
      case ColumnType::Text:
        if (value == kNowExpression) return std::to_string(nowMs_ / 1000);
        if (const auto plain = Unquoted(value)) return *plain;
        throw Refusal(codes::kMalformed, "The text of " + column + " is not quoted.");
      case ColumnType::Number:
        break;
    }
    if (const auto number = ParseNumber(value)) return std::to_string(*number);
    if (const auto change = Change(column, value)) {
      return std::to_string(ParseNumber(old ? *old : "0").value_or(0) + *change);
    }
    throw Refusal(codes::kMalformed, "The value of " + column + " is not a number.");
  }

  // The change of "column+N" or "column-N" for that very column.
  static std::optional<int64_t> Change(const std::string& column, const std::string& value) {
    if (value.size() <= column.size() + 1 || !value.starts_with(column)) return std::nullopt;
    const char sign = value[column.size()];
    const auto amount = ParseNumber(value.substr(column.size() + 1));
    if ((sign != '+' && sign != '-') || !amount) return std::nullopt;
    return sign == '-' ? -*amount : *amount;
  }

  // A column of a row, with the names that the services fill in themselves.
  std::optional<std::string> Field(const RowKey& key, const Row& row, const std::string& name) const {
    if (name == "friendid") return std::to_string(key.first);
    if (name == "number") return std::to_string(key.second);
    if (name == "pid") return std::to_string(row.pid);
    if (name == "ban") return "0";
    const auto owner = data_.accounts.find(row.userId);
    const ServiceData::Account* account = owner == data_.accounts.end() ? nullptr : &owner->second;
    if (name == "t_user.name") return account ? std::optional(account->friendName) : std::nullopt;
    if (name == "reg_friend") return account && !account->friendName.empty() ? "1" : "0";
    if (const auto value = row.values.find(name); value != row.values.end()) return value->second;
    if (name == "country") return account ? std::optional(account->country) : std::nullopt;
    if (name == "is_alive") return "1";
    // The table's number columns start at 0, as a row's own insert may leave them out.
    if (IsNumbered(name, 'v')) return "0";
    return std::nullopt;
  }

  // "pid=85, ban=0, s0='abc', v0>5": every condition must hold.
  bool Matches(const RowKey& key, const Row& row, std::string_view where) const {
    if (Trim(where).empty()) return true;
    for (const std::string& condition : TrimmedList(where)) {
      if (!Holds(key, row, condition)) return false;
    }
    return true;
  }

  std::vector<RowKey> Select(std::string_view where) const {
    std::vector<RowKey> keys;
    for (const auto& [key, row] : rows_) {
      if (Matches(key, row, where)) keys.push_back(key);
    }
    return keys;
  }

  std::optional<int64_t> NumberOf(const RowKey& key, const std::string& column) const {
    const auto value = Field(key, rows_.at(key), column);
    return value ? ParseNumber(*value) : std::nullopt;
  }

  void WriteColumns(WireWriter& part, const RowKey& key, const std::vector<std::string>& names) const {
    for (const std::string& name : names) part.Bytes(Field(key, rows_.at(key), name));
  }

 private:
  bool Holds(const RowKey& key, const Row& row, const std::string& condition) const {
    static constexpr std::string_view kOperators[] = {"<=", ">=", "<>", "!=", "=", "<", ">"};
    for (const std::string_view op : kOperators) {
      const size_t at = condition.find(op);
      if (at == std::string::npos || at == 0) continue;
      const auto field = Field(key, row, Trim(condition.substr(0, at)));
      if (!field) return false;
      const std::string literal = Trim(condition.substr(at + op.size()));
      return Compare(*field, Unquoted(literal).value_or(literal), op);
    }
    throw Refusal(codes::kMalformed, "A condition has no operator: " + condition);
  }

  static bool Compare(const std::string& field, const std::string& literal, std::string_view op) {
    const auto a = ParseNumber(field), b = ParseNumber(literal);
    const int order = a && b ? (*a < *b ? -1 : *a > *b) : field.compare(literal) < 0 ? -1 : field != literal;
    if (op == "=") return order == 0;
    if (op == "<>" || op == "!=") return order != 0;
    if (op == "<") return order < 0;
    if (op == ">") return order > 0;
    if (op == "<=") return order <= 0;
    return order >= 0;
  }

  ServiceData& data_;
  Table& rows_;
  int64_t nowMs_;
};

// "50,50" asks for up to 100 rows; none or 0 for all.
size_t CountLimit(std::string_view count) {
  size_t limit = 0;
  for (const std::string& piece : TrimmedList(count)) limit += static_cast<size_t>(ParseNumber(piece).value_or(0));
  return limit == 0 ? SIZE_MAX : limit;
}

// "num": the numbers of the caller's own rows.
std::string OwnNumbers(const Table& rows, int32_t friendId) {
  std::vector<std::string> numbers;
  for (const auto& [key, row] : rows) {
    if (key.first == friendId) numbers.push_back(std::to_string(key.second));
  }
  return Ok(Join(numbers, ","));
}

// "search": the rows that match, optionally within a range of one column, up to the count asked for.
std::string Search(const Call& call, GameTable& table) {
  const std::vector<std::string> names = TrimmedList(call.Has("get") ? call.Param("get") : kDefaultGet);
  std::vector<RowKey> keys = table.Select(call.Param("where"));
  if (call.Has("value")) {
    const std::string column = Split(call.Param("value"), ',').front();
    const int64_t low = call.Number("low"), high = call.Number("high");
    std::erase_if(keys, [&](const RowKey& key) {
      const auto number = table.NumberOf(key, column);
      return !number || *number < low || *number > high;
    });
  }
  keys.resize(std::min(keys.size(), CountLimit(call.Param("count"))));
  std::vector<std::string> parts;
  for (const RowKey& key : keys) {
    WireWriter part;
    part.Int(key.first).Int(key.second);
    table.WriteColumns(part, key, names);
    parts.push_back(part.Result());
  }
  return OkParts(parts);
}

// "rank": the matching rows ordered by a column, as two lists: the top places, and the places of the player asked for.
std::string Rank(const Call& call, GameTable& table) {
  const std::vector<std::string> names = TrimmedList(call.Has("get") ? call.Param("get") : kDefaultGet);
  const std::string column = call.Param("column");
  const bool ascending = Trim(call.Param("order")) == "ASC";
  std::vector<std::pair<int64_t, RowKey>> ranked;
  for (const RowKey& key : table.Select(call.Param("where"))) {
    if (const auto number = table.NumberOf(key, column)) ranked.emplace_back(*number, key);
  }
  std::ranges::stable_sort(
      ranked, [&](const auto& a, const auto& b) { return ascending ? a.first < b.first : a.first > b.first; });
  const int64_t top = call.Has("top") ? call.Number("top") : 0;
  const int64_t self = call.Has("friendid") && call.Param("self") == "1" ? call.Number("friendid") : -1;
  WireWriter lists[2];
  std::vector<size_t> places[2];
  for (size_t i = 0; i < ranked.size(); ++i) {
    if (top <= 0 || static_cast<int64_t>(i) < top) places[0].push_back(i);
    if (ranked[i].second.first == self) places[1].push_back(i);
  }
  for (int k = 0; k < 2; ++k) {
    lists[k].Int(static_cast<int32_t>(places[k].size()));
    for (const size_t i : places[k]) {
      const RowKey& key = ranked[i].second;
      lists[k].Int(key.first).Int(key.second).Int(static_cast<int32_t>(i + 1));
      table.WriteColumns(lists[k], key, names);
    }
  }
  return OkParts({lists[0].Result(), lists[1].Result()});
}

// One exchange: the groups named by the mode, in the order set, upd, get.
std::string Exchange(const Call& call, const std::string& mode, const ServiceData::Account& account, Table& rows,
                     GameTable& table) {
  WireReader body(call.body.value_or(""));
  std::vector<std::string> parts;
  const std::vector<std::string> groups = Split(mode, ',');
  const std::vector<std::string> order = {"set", "upd", "get"};
  auto next = order.begin();
  for (const std::string& group : groups) {
    next = std::find(next, order.end(), group);
    if (next == order.end()) throw Refusal(codes::kMalformed, "Unknown mode or order: " + mode);
    const int32_t count = body.Int();
    if (count < 0 || static_cast<size_t>(count) > body.Left() / 16) {
      throw Refusal(codes::kMalformed, "A group has a bad record count.");
    }
    for (int32_t i = 0; i < count; ++i) {
      const Record record = ReadRecord(body);
      const RowKey key{record.friendId, record.number};
      const bool own = record.friendId == account.friendId;
      if (group == "get") {
        if (!rows.contains(key)) continue;
        WireWriter part;
        const Row& row = rows.at(key);
        part.Int(static_cast<int32_t>(ParseNumber(row.userId).value_or(-1))).Int(key.first).Int(key.second);
        part.Int(static_cast<int32_t>(record.columns.size()));
        for (const Column& column : record.columns) {
          part.Bytes(column.name);
          part.Bytes(table.Field(key, row, column.name));
        }
        parts.push_back(part.Result());
        continue;
      }
      // Another player's row only takes relative changes of numbers, such as a visit's "v1+1".
      if (!own &&
          (group == "set" || !rows.contains(key) || !std::ranges::all_of(record.columns, [](const Column& column) {
             return column.value && GameTable::Change(column.name, *column.value);
           }))) {
        throw Refusal(codes::kForbidden, "This row belongs to another player.");
      }
      Row& row = rows[key];
      if (own) {
        row.userId = account.userId;
        row.pid = static_cast<int32_t>(ParseNumber(call.Param("pid")).value_or(0));
      }
      for (const Column& column : record.columns) {
        if (!column.value) continue;
        const auto old = row.values.find(column.name);
        const std::string stored =
            table.Stored(column.name, *column.value, old == row.values.end() ? nullptr : &old->second);
        row.values[column.name] = stored;
      }
    }
  }
  return OkParts(parts);
}

}  // namespace

std::string Services::GameData(const Call& call) {
  const ServiceData::Account& account = AccountOf(call);
  const std::string tableName = call.Has("tbname") ? call.Param("tbname") : kDefaultTable;
  Table& rows = data.tables[tableName];
  GameTable table(data, rows, NowMs());
  const std::string mode = call.Param("mode");
  if (mode == "num") return OwnNumbers(rows, account.friendId);
  if (mode == "search") return Search(call, table);
  if (mode == "rank") return Rank(call, table);
  return Exchange(call, mode, account, rows, table);
}

}  // namespace merrow::services
