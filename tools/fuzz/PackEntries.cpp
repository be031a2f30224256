/*
 * Loads packs by name and sifts their entries for seeds, using the caller's reader as the test of
 * what belongs.
 */
#include "PackEntries.h"

#include "framework/base/Exception.h"
#include "framework/data/JarInflater.h"
#include "framework/data/AssetReader.h"

namespace fuzz {

velmo::Bytes PackBytes(const char* pack) {
  const velmo::Bytes bytes = velmo::AssetReader::GetData(velmo::String::FromUtf8(pack));
  // Turns a missing pack into an error that names it, before the empty result reaches an inflater.
  if (!bytes) throw velmo::FileNotFoundException(velmo::String::FromUtf8(pack));
  return bytes;
}

std::vector<velmo::Bytes> PackEntries(std::initializer_list<const char*> packs,
                                      const std::function<void(const velmo::Bytes&)>& accept) {
  std::vector<velmo::Bytes> entries;
  for (const char* pack : packs) {
    const velmo::JarInflater jar(PackBytes(pack));
    for (const velmo::String& name : jar.GetFiles()) {
      // Unpacked outside the try, so a broken pack stops the gathering; only a refusal by `accept`
      // skips an entry.
      const velmo::Bytes entry = jar.GetData(name);
      try {
        accept(entry);
        entries.push_back(entry);
      } catch (const velmo::Exception&) {
        // Not of this kind.
      }
    }
  }
  return entries;
}

}  // namespace fuzz
