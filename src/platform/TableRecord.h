#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmo {

/// A cell of the table store: an integer, UTF-8 text, bytes or null. The position of each is its tag in a packed
/// record.
using TableValue = std::variant<int, std::string, std::vector<uint8_t>, std::nullptr_t>;
/// Column names with their values, in order.
using TableRecord = std::vector<std::pair<std::string, TableValue>>;

/// The form in which a record crosses to the plug-in: for each column its name, a tag byte and the value. Numbers are
/// big-endian, and texts and bytes follow their length.
std::vector<uint8_t> PackTableRecord(const TableRecord& record);
/// The reply to a selection: each packed record after its length.
std::vector<uint8_t> PackTableRecords(const std::vector<TableRecord>& records);

/// Both throw std::runtime_error for bytes that end too early. A column with an unknown tag has no value and is
/// skipped.
TableRecord UnpackTableRecord(std::span<const uint8_t> bytes);
std::vector<TableRecord> UnpackTableRecords(std::span<const uint8_t> bytes);

}  // namespace velmo
