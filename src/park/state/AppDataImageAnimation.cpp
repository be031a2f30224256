/*
 * Keeps the running frame counters of animated images, grouped by the resource package that they
 * belong to. InitImageAnimations creates the table, and until then the other calls have no effect
 * or return a default. UpdateImageAnimations advances the counters by one, and one lock guards the
 * table throughout.
 */
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/state/ResourcePackage.h"
#include "park/util/ResourceManagerExtension.h"

namespace merrow {

void AppData::InitImageAnimations() {
  const std::lock_guard lock(imageAnimationLock_);
  // A repeated call drops the old table with all its counters.
  imageAnimationInfos_.emplace();
}

void AppData::AddImageAnimation(int resId) {
  const std::lock_guard lock(imageAnimationLock_);
  const Ref<ResourceManager> pack = GetResourceManager(resId);
  // A package already listed is skipped, so ReloadImageAnimation leaves running counters alone.
  if (!imageAnimationInfos_ || !pack || imageAnimationInfos_->ContainsKey(pack)) return;
  // The entry is made before the load, so a package without animations stays listed as empty and
  // is not loaded again.
  List<ImageAnimation>& animations = imageAnimationInfos_->GetOrAdd(pack);
  const Array<Array<int>> infos = ResourceManagerExtension::LoadImageAnimationInfos(*pack);
  if (!infos) return;
  // The position in this list is the image id that GetImageAnimation looks up, so the order has to
  // be kept.
  for (const Array<int>& info : infos) animations.Add({info[0], info[1]});
}

void AppData::RemoveImageAnimation(int resId) {
  const std::lock_guard lock(imageAnimationLock_);
  if (imageAnimationInfos_) imageAnimationInfos_->Remove(GetResourceManager(resId));
}

void AppData::ReloadImageAnimation() {
  // The lock is taken inside AddImageAnimation, slot by slot, and not held across the loop.
  for (int resId = 0; resId < R::kPackageSlotCount; ++resId) AddImageAnimation(resId);
}

void AppData::ResetImageAnimation() {
  const std::lock_guard lock(imageAnimationLock_);
  if (!imageAnimationInfos_) return;
  for (auto& [pack, animations] : *imageAnimationInfos_) {
    for (ImageAnimation& animation : animations.Span()) animation.frame = 0;
  }
}

void AppData::UpdateImageAnimations() {
  const std::lock_guard lock(imageAnimationLock_);
  if (!imageAnimationInfos_) return;
  for (auto& [pack, animations] : *imageAnimationInfos_) {
    for (ImageAnimation& animation : animations.Span()) ++animation.frame;
  }
}

AppData::ImageAnimation AppData::GetImageAnimation(const ResourceManager& res, int imgId) const {
  const std::lock_guard lock(imageAnimationLock_);
  const List<ImageAnimation>* animations = imageAnimationInfos_ ? imageAnimationInfos_->Find(&res) : nullptr;
  // Returned by value, so the caller can use it after the lock is released.
  return animations && imgId >= 0 && imgId < animations->Count() ? (*animations)[imgId] : ImageAnimation();
}

}  // namespace merrow
