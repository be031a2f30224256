#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/TableRecord.h"

namespace velmo {

/// Named tables of records in one SQLite file. Tables and columns come into being when they are first written, and a
/// table that does not exist has no rows. A failure is a std::runtime_error and changes nothing.
class TableStore {
 public:
  /// An SQL condition, empty for every row, and the values of its "?" marks. Text from outside the program belongs in
  /// `args`, never in `where`.
  struct Selection {
    std::string where = {};
    std::vector<std::string> args = {};
  };

  explicit TableStore(std::filesystem::path file) : file_(std::move(file)) {}

  void Insert(const std::string& table, const TableRecord& record) const;
  void Update(const std::string& table, const TableRecord& record, const Selection& rows) const;
  void Delete(const std::string& table, const Selection& rows) const;
  /// One column, or all of them, in the order of insertion.
  std::vector<TableRecord> Select(const std::string& table, const std::optional<std::string>& column,
                                  const Selection& rows) const;

 private:
  std::filesystem::path file_;
};

}  // namespace velmo
