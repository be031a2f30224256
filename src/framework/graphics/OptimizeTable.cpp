/*
 * Parses a stream of picture pieces in the constructor and answers lookups from memory afterwards.
 * All pieces lie in one flat list, and firstPiece_ marks where each block's or key's group begins.
 * Groups are numbered by reading order, row by row for blocks.
 */
#include "framework/graphics/OptimizeTable.h"

#include "framework/base/DataInputStream.h"
#include "framework/base/Exception.h"

namespace velmo {
namespace {

constexpr int kSheetLayoutMark = 0xFF;

int ReadCount(DataInputStream& in) {
  // The byte is signed, so a count can be at most 127.
  const int count = in.ReadByte();
  if (count < 0) throw FormatException(u"Negative count in an optimised picture");
  return count;
}

}  // namespace

OptimizeTable::OptimizeTable(InputStream& stream) : passes_(1), firstPiece_{0} {
  DataInputStream in(stream);
  const int first = in.ReadUnsignedByte();
  if (first == kSheetLayoutMark) {
    blockWidth_ = blockHeight_ = -1;
    for (int keys = ReadCount(in); keys > 0; --keys) {
      // The count precedes the key in the stream, but its pieces follow the key.
      const int count = ReadCount(in);
      SheetKey key;
      for (int& value : key) value = in.ReadUnsignedByte();
      sheetKeys_.Add(key);
      ReadPieces(in, count);
    }
    return;
  }
  blockWidth_ = first;
  blockHeight_ = in.ReadUnsignedByte();
  if (blockWidth_ == 0 || blockHeight_ == 0) throw FormatException(u"Empty blocks in an optimised picture");
  widthNum_ = ReadCount(in);
  heightNum_ = ReadCount(in);
  for (int block = 0; block < widthNum_ * heightNum_; ++block) ReadPieces(in, ReadCount(in));
}

void OptimizeTable::ReadPieces(DataInputStream& in, int count) {
  for (int i = 0; i < count; ++i) {
    StoredPiece piece;
    for (int16_t& value : piece) value = in.ReadShort();
    pieces_.Add(piece);
  }
  firstPiece_.Add(pieces_.Count());
  passes_ = std::max(passes_, count);
}

std::optional<OptimizeTable::Piece> OptimizeTable::GetPiece(int bx, int by, int pass) const {
  const int group = bx + by * widthNum_;
  CheckIndex(pass, passes_);
  // Groups of 2 and 3 pieces give firstPiece_ 0, 2, 5. Pass 1 of group 1 is piece 3, while pass 2
  // of group 0 reaches 2, the next group's start, and yields nothing.
  const int index = firstPiece_[group] + pass;
  if (index >= firstPiece_[group + 1]) return std::nullopt;
  Piece piece;
  std::ranges::copy(pieces_[index], piece.begin());
  return piece;
}

}  // namespace velmo
