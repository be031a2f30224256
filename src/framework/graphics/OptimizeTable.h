#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/base/List.h"

namespace velmo {

class DataInputStream;
class InputStream;

// The contents of an ".opt" file: how a picture is put together from pieces of other pictures. The picture is either a
// grid of blocks or a list of sheet keys (source rectangles), and each block or key has up to `Passes()` pieces.
class OptimizeTable {
 public:
  // Indexed by Image::OPT_REF to Image::OPT_SRCH.
  using Piece = std::array<int, 7>;
  // Indexed by Image::OPTSEB_U to Image::OPTSEB_H.
  using SheetKey = std::array<int, 4>;

  OptimizeTable() = default;
  explicit OptimizeTable(InputStream& stream);

  // At least 1 once read, and 0 for a picture that is not optimised.
  int Passes() const { return passes_; }
  bool IsSheetLayout() const { return blockWidth_ < 0; }

  // -1 in the sheet layout.
  int BlockWidth() const { return blockWidth_; }
  int BlockHeight() const { return blockHeight_; }
  int WidthNum() const { return widthNum_; }
  int HeightNum() const { return heightNum_; }
  const List<SheetKey>& SheetKeys() const { return sheetKeys_; }

  // In the sheet layout `bx` is the key's index and `by` is 0.
  std::optional<Piece> GetPiece(int bx, int by, int pass) const;

 private:
  using StoredPiece = std::array<int16_t, 7>;

  void ReadPieces(DataInputStream& in, int count);

  int passes_ = 0;
  int blockWidth_ = 0;
  int blockHeight_ = 0;
  int widthNum_ = 0;
  int heightNum_ = 0;
  List<SheetKey> sheetKeys_;
  List<StoredPiece> pieces_;
  List<int> firstPiece_;  // of each block or key, and one past the last
};

}  // namespace velmo
