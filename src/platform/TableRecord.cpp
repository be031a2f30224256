/*
 * Packs table records into bytes and reads them back. Packing writes each column as a name block,
 * a tag byte and a value; Reader walks the same layout from the front and throws when a length
 * does not fit what is left. A list of records puts a length before each, so that unpacking can
 * cut them apart.
 */
#include "platform/TableRecord.h"

#include <stdexcept>

#include "platform/BigEndian.h"

namespace velmo {
namespace {

using Bytes = std::vector<uint8_t>;

// These follow the order of TableValue's alternatives, since packing writes value.index() as the
// tag. Change both together.
enum Tag { kInteger, kText, kBytes, kNull };
constexpr int kNullLength = -1;

// The length goes first, so "ab" is written as 00 00 00 02 61 62.
template <class Range>
void AppendBlock(Bytes& out, const Range& block) {
  AppendBigEndian(out, static_cast<int>(block.size()));
  out.insert(out.end(), block.begin(), block.end());
}

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  std::span<const uint8_t> Take(int count) {
    // Lengths come from the data, so a negative one is refused before the cast to size_t could
    // make it huge.
    if (count < 0 || count > std::ssize(rest_)) throw std::runtime_error("A table record ends too early");
    const auto length = static_cast<size_t>(count);
    // exchange moves rest_ past the bytes and returns the old span, from which they are taken.
    return std::exchange(rest_, rest_.subspan(length)).first(length);
  }

  int Int() {
    return static_cast<int>(ReadBigEndian(Take(sizeof(int32_t))));
  }

  template <class Block>
  Block Read(int length) {
    const auto bytes = Take(length);
    return Block(bytes.begin(), bytes.end());
  }

  template <class Block>
  TableValue BlockOrNull() {
    const int length = Int();
    // A text or bytes tag may also carry a null, marked by the length -1. PackTableRecord writes
    // the kNull tag with nothing after it instead.
    if (length == kNullLength) return TableValue(std::in_place_index<kNull>);
    return Read<Block>(length);
  }

 private:
  std::span<const uint8_t> rest_;
};

}  // namespace

Bytes PackTableRecord(const TableRecord& record) {
  Bytes out;
  for (const auto& [column, value] : record) {
    AppendBlock(out, column);
    out.push_back(static_cast<uint8_t>(value.index()));
    if (const auto* integer = std::get_if<kInteger>(&value)) AppendBigEndian(out, *integer);
    if (const auto* text = std::get_if<kText>(&value)) AppendBlock(out, *text);
    if (const auto* bytes = std::get_if<kBytes>(&value)) AppendBlock(out, *bytes);
  }
  return out;
}

Bytes PackTableRecords(const std::vector<TableRecord>& records) {
  Bytes out;
  for (const TableRecord& record : records) AppendBlock(out, PackTableRecord(record));
  return out;
}

TableRecord UnpackTableRecord(std::span<const uint8_t> bytes) {
  TableRecord record;
  for (Reader in(bytes); !in.AtEnd();) {
    const auto column = in.Read<std::string>(in.Int());
    const uint8_t tag = in.Take(1).front();
    if (tag == kInteger) record.emplace_back(column, in.Int());
    if (tag == kText) record.emplace_back(column, in.BlockOrNull<std::string>());
    if (tag == kBytes) record.emplace_back(column, in.BlockOrNull<Bytes>());
    if (tag == kNull) record.emplace_back(column, nullptr);
  }
  return record;
}

std::vector<TableRecord> UnpackTableRecords(std::span<const uint8_t> bytes) {
  std::vector<TableRecord> records;
  // Each record is read within its own slice, so a wrong length inside it cannot reach into the
  // next.
  for (Reader in(bytes); !in.AtEnd();) records.push_back(UnpackTableRecord(in.Take(in.Int())));
  return records;
}

}  // namespace velmo
