/*
 * Loads the game's tables with the rows of one of them replaced by the input. The real lines are
 * read once and kept, both to fill in the other tables and to make the seeds. A seed and an input
 * share one form: a byte for the table's number, then its rows as UTF-8 text.
 */
#include <atomic>

#include "FuzzTarget.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/String.h"
#include "framework/data/JarInflater.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StringUtil.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"

namespace fuzz {
namespace {

using velmo::Array;
using velmo::Bytes;
using velmo::String;

// The game's own lines of every table.
Array<Array<String>>& RealLines() {
  // Filled on the first call, which must come after OpenPark, as the lines are read from a stored
  // record.
  static Array<Array<String>> lines = [] {
    const velmo::JarInflater jar(velmo::RecordStore::ReadRecord(merrow::RS_RESOURCE, merrow::R::Res::XLS));
    Array<Array<String>> all(merrow::Data::num);
    for (int type = 0; type < merrow::Data::num; ++type) {
      // The index is the table's number, which the reader and the seeds both rely on.
      all[type] = velmo::StringUtil::LoadStringArray(jar, velmo::Concat(merrow::Data::GetName(type), u".txt"), true);
    }
    return all;
  }();
  return lines;
}

}  // namespace

// The rows of one table, chosen by the first byte, in place of its own; the rest are the game's.
Target MakeTarget() {
  return {
      .setUp = OpenPark,
      .read =
          [](const Bytes& data) {
            if (data.Length() < 1) return;
            // The remainder keeps every byte value within the tables, so no input is wasted on a
            // number that is too high.
            const int type = data[0] % merrow::Data::num;
            // The cached lines serve every input, so the replacement goes into a clone; otherwise
            // one input's rows would linger into the next.
            const Array<Array<String>> lines = RealLines().Clone();
            velmo::ByteArrayInputStream text(data.Slice(1, data.Length() - 1));
            lines[type] = velmo::StringUtil::LoadStringArray(text, true);
            std::atomic<int> loaded = 0;
            merrow::Data::Load(lines, loaded);
          },
      .seeds = [] {
        std::vector<Bytes> seeds;
        // Every sixth table, 0, 6, 12 and so on, gives a spread of row layouts without a seed for
        // each.
        for (int type = 0; type < merrow::Data::num; type += 6) {
          const String text = String::Join(u"\n", RealLines()[type]);
          const std::string utf8 = text.ToUtf8();
          // The extra byte in front holds the table's number, which the reader cuts off again with
          // its slice from 1.
          Bytes seed(static_cast<int>(utf8.size()) + 1);
          seed[0] = static_cast<uint8_t>(type);
          std::copy(utf8.begin(), utf8.end(), seed.begin() + 1);
          seeds.push_back(seed);
        }
        return seeds;
      },
  };
}

}  // namespace fuzz
