#include "FuzzTarget.h"
#include "PackEntries.h"
#include "framework/graphics/Seb.h"

namespace fuzz {

// A sprite sheet, and the sprites of each of its frames.
Target MakeTarget() {
  using velmo::Bytes;
  const auto read = [](const Bytes& data) {
    velmo::Seb sheet(data);
    for (int frame = 0; frame < sheet.GetMaxFrame(); ++frame) sheet.GetSprites(frame);
  };
  return {
      .setUp = OpenPark,
      .read = read,
      .seeds = [read] { return PackEntries({"connect.dat", "num.dat", "gauge.dat"}, read); },
  };
}

}  // namespace fuzz
