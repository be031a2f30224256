#pragma once

#include "framework/base/Array.h"

namespace velmo {

/// A Huffman coder whose output carries its own tree: a big-endian count of bits, then the tree in preorder and one
/// code a byte, lowest bit first. Null and empty arrays pass through both ways. Usable from any thread.
class Compressor {
 public:
  Compressor() = delete;

  static Bytes Compress(const Bytes& data);
  /// A block that is too short throws IndexOutOfRangeException; one with an impossible tree, FormatException.
  static Bytes Expand(const Bytes& data);
};

}  // namespace velmo
