/*
 * Parses each input as a map and throws the result away, since only the parsing is under test.
 */
#include "FuzzTarget.h"
#include "framework/base/ByteArrayInputStream.h"
#include "park/world/MapTemplate.h"
#include "platform/Files.h"

namespace fuzz {

// A map template, which is read against the chip table.
Target MakeTarget() {
  using velmo::Bytes;
  const auto read = [](const Bytes& data) {
    velmo::ByteArrayInputStream stream(data);
    merrow::mapdata::Map map(stream);
  };
  return {
      .setUp = OpenPark,
      .read = read,
      .seeds = [] {
        // Without this file the seed list is empty, and the fuzzer starts from whatever the corpus
        // folder holds.
        const auto site = velmo::Files::Read(velmo::Files::AssetFolder() / "map" / "map_0.map");
        return site ? std::vector<Bytes>{Bytes::From(*site)} : std::vector<Bytes>();
      },
  };
}

}  // namespace fuzz
