/*
 * Copies the keys of placed pictures out of the atlases into a plain set, then shares that set
 * between threads through a pointer guarded by a mutex.
 */
#include "framework/graphics/AtlasHoldings.h"

#include <mutex>

#include "framework/graphics/ImageAtlasManager.h"

namespace velmo {
namespace {

std::mutex currentMutex_;
std::shared_ptr<const AtlasHoldings> current_;

}  // namespace

AtlasHoldings AtlasHoldings::Take(const ImageAtlasManager& atlases) {
  AtlasHoldings holdings;
  holdings.loadedAtlas_ = atlases.HasLoadedAtlas();
  for (int id = 0; id < atlases.GetAtlasCount(); ++id) {
    if (const ImageAtlas* atlas = atlases.GetAtlas(id)) {
      for (const String& key : atlas->PlacedHintKeys()) holdings.placed_.Add(key);
    }
  }
  return holdings;
}

bool AtlasHoldings::HoldsPicture(const String& file, const Bytes& data) const {
  // The size is part of the key, so a picture whose file kept its name but changed its size is not
  // found.
  const auto [width, height] = Image::GetAreaSize(data);
  return placed_.Contains(ImageAtlas::HintKey(file, width, height));
}

std::shared_ptr<const AtlasHoldings> AtlasHoldings::Current() {
  const std::lock_guard lock(currentMutex_);
  // The caller gets its own shared pointer, so its holdings stay alive even if SetCurrent replaces
  // them meanwhile.
  return current_;
}

void AtlasHoldings::SetCurrent(std::shared_ptr<const AtlasHoldings> holdings) {
  const std::lock_guard lock(currentMutex_);
  current_ = std::move(holdings);
}

}  // namespace velmo
