/*
 * Turns operations on named tables into SQL, giving each call its own connection and transaction.
 * The public methods build a statement from quoted names and "?" marks, open a Database on the
 * file, and have it prepare, bind and step the statement. Insert and Update first add the columns
 * that a record needs, inside the same transaction. A change lasts only once Commit succeeds: an
 * exception or an early return destroys the Database, which closes the connection and drops the
 * work.
 */
#include "platform/TableStore.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "platform/Files.h"

namespace velmo {
namespace {

using Values = std::vector<TableValue>;
using Bytes = std::vector<uint8_t>;

// How long a statement keeps retrying while another connection holds a lock, before it fails as
// busy.
constexpr int kBusyMillis = 2000;

// Names cannot be bound to "?" marks, so they are spliced in as quoted identifiers. Inner quotes
// are doubled: a"b becomes "a""b".
std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (const char letter : name) quoted.append(letter == '"' ? 2 : 1, letter);
  return quoted + '"';
}

/// A connection with one transaction, which is rolled back unless it is committed.
class Database {
 public:
  explicit Database(const std::filesystem::path& file) {
    Files::CreateFolder(file.parent_path());
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Owned before the status is checked, because a failed open usually still yields a handle,
    // which holds the error text and has to be closed.
    db_.reset(opened);
    Check(status);
    sqlite3_busy_timeout(db_.get(), kBusyMillis);
    // Otherwise a misspelt column reads as its own name.
    Check(sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr));
    Run("BEGIN");
  }

  void Commit() { Run("COMMIT"); }

  // Marks are numbered from 1 in the order of `values`. The statement is finalized on every way
  // out, since sqlite3_close refuses a connection that still has one.
  std::vector<TableRecord> Run(const std::string& sql, const Values& values = {}) {
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    Check(sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &prepared, &rest));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    // SQLite compiles just the first statement and points `rest` behind it. Anything left over,
    // such as a second statement or text after a zero byte, is refused before a step has run.
    if (rest != sql.c_str() + sql.size()) throw std::runtime_error("Table store: more than one statement");
    for (size_t i = 0; i < values.size(); ++i) Check(Bind(prepared, static_cast<int>(i) + 1, values[i]));

    std::vector<TableRecord> rows;
    int status;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
      TableRecord& row = rows.emplace_back();
      for (int i = 0; i < sqlite3_column_count(prepared); ++i) {
        row.emplace_back(sqlite3_column_name(prepared, i), Cell(prepared, i));
      }
    }
    if (status != SQLITE_DONE) Check(status);
    return rows;
  }

  bool HasTable(const std::string& table) { return !Run("SELECT 1 FROM pragma_table_info(?)", {table}).empty(); }

  // For {a: 1, b: "x"} and no table, this creates the table with "a" INTEGER, then adds "b"
  // without a type. Existing columns keep the type they have. Names are compared without case
  // because SQLite would reject "Name" beside "name" as a duplicate.
  void MakeRoomFor(const std::string& table, const TableRecord& record) {
    for (const auto& [column, value] : record) {
      // A selection's arguments are texts, and match a number only in a column of numbers.
      const std::string definition = Quoted(column) + (std::holds_alternative<int>(value) ? " INTEGER" : "");
      if (!HasTable(table)) {
        Run("CREATE TABLE " + Quoted(table) + " (" + definition + ")");
      } else if (Run("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column}).empty()) {
        Run("ALTER TABLE " + Quoted(table) + " ADD COLUMN " + definition);
      }
    }
  }

 private:
  void Check(int status) const {
    if (status != SQLITE_OK) throw std::runtime_error(std::string("Table store: ") + sqlite3_errmsg(db_.get()));
  }

  static int Bind(sqlite3_stmt* statement, int index, const TableValue& value) {
    if (const auto* integer = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *integer);
    if (const auto* text = std::get_if<std::string>(&value)) {
      // SQLITE_STATIC means that SQLite reads the caller's memory without copying it, so the
      // values must stay unchanged until the statement is finalized, as they do within Run.
      return sqlite3_bind_text64(statement, index, text->c_str(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const auto* bytes = std::get_if<Bytes>(&value);
    if (!bytes) return sqlite3_bind_null(statement, index);
    // An empty vector has no address, which would be stored as null.
    if (bytes->empty()) return sqlite3_bind_zeroblob(statement, index, 0);
    return sqlite3_bind_blob64(statement, index, bytes->data(), bytes->size(), SQLITE_STATIC);
  }

  static TableValue Cell(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_NULL) return TableValue(std::in_place_type<std::nullptr_t>);
    if (type == SQLITE_INTEGER) return sqlite3_column_int(statement, index);
    // The pointer is fetched before the length, the order in which SQLite guarantees that both
    // describe the same bytes. An empty blob gives null and 0, hence an empty range.
    const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(statement, index));
    const auto* last = first + sqlite3_column_bytes(statement, index);
    if (type == SQLITE_BLOB) return Bytes(first, last);
    return std::string(first, last);
  }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_{nullptr, sqlite3_close};
};

// The parentheses keep the condition a single expression, whatever operators it holds.
std::string Where(const TableStore::Selection& rows) { return rows.where.empty() ? "" : " WHERE (" + rows.where + ")"; }

// The record's values come first because the marks in SET or VALUES stand before those in WHERE.
// Updating {a: 1, b: 2} where "c = ?" with "x" binds 1, 2, "x".
Values ArgumentsOf(const TableRecord& record, const TableStore::Selection& rows) {
  Values values;
  for (const auto& [column, value] : record) values.push_back(value);
  values.insert(values.end(), rows.args.begin(), rows.args.end());
  return values;
}

// Walks the record in the same order as ArgumentsOf, which is what pairs each mark with its value.
template <class Piece>
std::string ForEachColumn(const TableRecord& record, Piece piece) {
  std::string list;
  for (const auto& [column, value] : record) list += (list.empty() ? "" : ", ") + piece(Quoted(column));
  return list;
}

}  // namespace

void TableStore::Insert(const std::string& table, const TableRecord& record) const {
  const std::string columns = ForEachColumn(record, [](std::string column) { return column; });
  const std::string marks = ForEachColumn(record, [](const std::string&) { return std::string("?"); });
  Database db(file_);
  db.MakeRoomFor(table, record);
  db.Run("INSERT INTO " + Quoted(table) + " (" + columns + ") VALUES (" + marks + ")", ArgumentsOf(record, {}));
  db.Commit();
}

void TableStore::Update(const std::string& table, const TableRecord& record, const Selection& rows) const {
  const std::string changes = ForEachColumn(record, [](const std::string& column) { return column + " = ?"; });
  Database db(file_);
  // Updating a table that does not exist must not create it, which MakeRoomFor would do.
  if (!db.HasTable(table)) return;
  db.MakeRoomFor(table, record);
  db.Run("UPDATE " + Quoted(table) + " SET " + changes + Where(rows), ArgumentsOf(record, rows));
  db.Commit();
}

void TableStore::Delete(const std::string& table, const Selection& rows) const {
  Database db(file_);
  if (!db.HasTable(table)) return;
  db.Run("DELETE FROM " + Quoted(table) + Where(rows), ArgumentsOf({}, rows));
  db.Commit();
}

std::vector<TableRecord> TableStore::Select(const std::string& table, const std::optional<std::string>& column,
                                            const Selection& rows) const {
  Database db(file_);
  if (!db.HasTable(table)) return {};
  // Nothing is written, so the transaction is left to roll back. Asking for a column that the
  // table lacks throws.
  return db.Run(
      "SELECT " + (column ? Quoted(*column) : "*") + " FROM " + Quoted(table) + Where(rows) + " ORDER BY rowid",
      ArgumentsOf({}, rows));
}

}  // namespace velmo
