/*
 * Opens each input as a container and unpacks its entries by the names that the container itself
 * lists.
 */
#include "FuzzTarget.h"
#include "framework/base/String.h"
#include "framework/data/JarInflater.h"
#include "PackEntries.h"

namespace fuzz {

// A resource container, and every entry in it.
Target MakeTarget() {
  using velmo::Bytes;
  return {
      .setUp = OpenPark,
      .read =
          [](const Bytes& data) {
            const velmo::JarInflater jar(data);
            // An Exception from one entry ends the whole input, so the entries after it are not
            // read.
            for (const velmo::String& name : jar.GetFiles()) jar.GetData(name);
          },
      .seeds = [] {
        std::vector<Bytes> seeds;
        for (const char* pack : {"connect.dat", "num.dat", "lineup_layout.dat"}) {
          // Throws if the pack is missing, and nothing catches that while the corpus is seeded.
          seeds.push_back(PackBytes(pack));
        }
        return seeds;
      },
  };
}

}  // namespace fuzz
