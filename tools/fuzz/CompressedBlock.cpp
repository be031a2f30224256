/*
 * Runs raw bytes through the decompressor with no park opened, and starts from a short text and a
 * 300-byte block, both freshly compressed.
 */
#include "FuzzTarget.h"
#include "framework/data/Compressor.h"

namespace fuzz {

Target MakeTarget() {
  using velmo::Bytes;
  return {
      .read = [](const Bytes& data) { velmo::Compressor::Expand(data); },
      .seeds = [] {
        return std::vector<Bytes>{velmo::Compressor::Compress(Bytes::From(std::string_view("a wheel, a cup, a carousel"))),
                                  velmo::Compressor::Compress(Bytes(300, 7))};
      },
  };
}

}  // namespace fuzz
