#pragma once

#include <memory>

#include "framework/base/HashSet.h"
#include "framework/base/String.h"

namespace velmo {

class ImageAtlasManager;

// Which pictures the ready-made atlases hold, as ImageAtlasManager::HoldsPicture answers it, taken on the main thread
// once the atlases are loaded. It may then be read on any thread, so that a pack loaded on a worker can tell alone
// which of its pictures it must decode. An answer that the atlases have since outgrown only costs time: the picture
// is then decoded in its slice, or decoded for nothing.
class AtlasHoldings {
 public:
  // On the main thread.
  static AtlasHoldings Take(const ImageAtlasManager& atlases);

  bool HasLoadedAtlas() const { return loadedAtlas_; }
  // `data` is the picture's file, whose header gives its size.
  bool HoldsPicture(const String& file, const Bytes& data) const;

  // The holdings that loads on other threads go by; null until they are given, and again once they are taken back.
  static std::shared_ptr<const AtlasHoldings> Current();
  static void SetCurrent(std::shared_ptr<const AtlasHoldings> holdings);

 private:
  bool loadedAtlas_ = false;
  HashSet<String> placed_;  // the hint keys of the placed pictures of every ready-made atlas
};

}  // namespace velmo
