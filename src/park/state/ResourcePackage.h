#pragma once

#include "park/util/Merrow.h"
#include "park/util/ResourceId.h"

namespace velmo {
class Image;
class ResourceManager;
class Seb;
}  // namespace velmo

namespace merrow::R {

constexpr int kPackageSlotCount = 40;

// The registry's slots: the loaded pack of each package id, null while it is not loaded.
Array<Ref<ResourceManager>>& PackageSlots();

// The arrays of the pack in a slot. These throw while it is not loaded.
const Array<Ref<Image>>& PackageImages(int id);
const Array<Ref<velmo::Seb>>& PackageSheets(int id);

// One entry of those arrays. These also throw for an index beyond the array.
const Ref<Image>& PackageImage(int id, int index);
const Ref<velmo::Seb>& PackageSheet(int id, int index);

const Ref<ResourceManager>& PackageAt(int id);
void SetPackageAt(int id, const Ref<ResourceManager>& pack);

// What the generated classes of "R/<Package>.h" have in common.
template <int Id>
struct Package {
  static constexpr int kId = Id;
  static constexpr Pack kPack{Id};

  static const Ref<ResourceManager>& Res() { return PackageAt(Id); }
  static void SetRes(const Ref<ResourceManager>& pack) { SetPackageAt(Id, pack); }
  static const Array<Ref<Image>>& Img() { return PackageImages(Id); }
  static const Array<Ref<velmo::Seb>>& Seb() { return PackageSheets(Id); }
};

}  // namespace merrow::R
