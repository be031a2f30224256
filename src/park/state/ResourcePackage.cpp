#include "park/state/ResourcePackage.h"

#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"

namespace merrow::R {

Array<Ref<ResourceManager>>& PackageSlots() {
  // Never destroyed: the packs hold textures, and the GPU may be gone by the time statics are.
  static auto* slots = new Array<Ref<ResourceManager>>(kPackageSlotCount);
  return *slots;
}

const Ref<ResourceManager>& PackageAt(int id) { return PackageSlots()[id]; }

void SetPackageAt(int id, const Ref<ResourceManager>& pack) { PackageSlots()[id] = pack; }

const Array<Ref<Image>>& PackageImages(int id) { return PackageAt(id)->img; }

const Array<Ref<velmo::Seb>>& PackageSheets(int id) { return PackageAt(id)->seb; }

const Ref<Image>& PackageImage(int id, int index) { return PackageImages(id)[index]; }

const Ref<velmo::Seb>& PackageSheet(int id, int index) { return PackageSheets(id)[index]; }

}  // namespace merrow::R
