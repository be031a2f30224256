#include "R/Sound.h"
#include "framework/app/IApplication.h"
#include "framework/data/RecordStore.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SoundPlayer.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"

namespace merrow {

namespace {

constexpr int kPackStore = 1;
constexpr int kModelVersion = 3;
constexpr int kNoPack = -1;
constexpr bool kQueueOnly = false;

std::mutex resSoundLock_;

void AssignChannels(const ResourceManager& pack) {
  const auto find = [&](int id) { return pack.sound && id < pack.sound.Length() ? pack.sound[id].Get() : nullptr; };
  for (const int id : R::Sound::BGM) {
    if (SoundBase* sound = find(id)) {
      sound->SetSoundType(SoundPlayer::TYPE_BGM);
      sound->SetLoop(SoundPlayer::LOOP_INFINITY);
    }
  }
  for (const int id : R::Sound::SE) {
    if (SoundBase* sound = find(id)) sound->SetSoundType(SoundPlayer::TYPE_SE);
  }
}

}  // namespace

// The main thread reads the slots as it draws and plays. So a loader on another thread only decodes the pack; taking the
// old one out and putting the new one in happen on the main thread, between frames. Both are queued without waiting:
// the main thread runs its queue in order, so the old pack leaves before the new one's first slice and the new one
// arrives after its last, while the loader goes on with its next pack instead of waiting for another frame.
void AppData::LoadResource(int rsId) {
  if (rsId == kNoPack) return;
  if (rsId == R::Res::SOUND) return LoadSoundResource();
  IApplication::RunOnUiThread(
      [this, rsId] {
        RemoveImageAnimation(rsId);
        DisposeResource(rsId);
      },
      kQueueOnly);
  const Ref<ResourceManager> pack = New<ResourceManager>();
  pack->Load(RecordStore::ReadRecord(kPackStore, rsId), kModelVersion);
  IApplication::RunOnUiThread(
      [this, rsId, pack] {
        SetResourceManager(rsId, pack);
        AddImageAnimation(rsId);
      },
      kQueueOnly);
}

void AppData::LoadSoundResource() {
  std::lock_guard lock(resSoundLock_);
  IApplication::RunOnUiThread([] { DisposeResource(R::Res::SOUND); }, kQueueOnly);
  const Ref<ResourceManager> pack = New<ResourceManager>();
  pack->Load(R::Res::FOLDER_LIST[R::Res::SOUND], kModelVersion);
  IApplication::RunOnUiThread(
      [pack] {
        AssignChannels(*pack);
        SetResourceManager(R::Res::SOUND, pack);
      },
      kQueueOnly);
}

void AppData::LoadAllResources(bool withSounds) {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  ScopeGuard restore([&atlases, enabled = atlases.IsEnabled()] { atlases.SetEnable(enabled); });
  atlases.SetEnable(false);

  const auto loadIfMissing = [&](int rsId) {
    const Ref<ResourceManager> pack = GetResourceManager(rsId);
    if ((!pack || !pack->IsLoaded()) && (withSounds || rsId != R::Res::SOUND)) LoadResource(rsId);
  };
  loadIfMissing(R::Res::LOAD);
  std::ranges::for_each(R::Res::kScreenPacks, loadIfMissing);
  std::ranges::for_each(R::Res::kParkPacks, loadIfMissing);
  InitImageAnimations();
  ReloadImageAnimation();
  R::Res::Init();
}

void AppData::DisposeResource(int rsId) {
  if (const Ref<ResourceManager> pack = GetResourceManager(rsId)) pack->Dispose();
}

void AppData::InitResourceManagerTable() { resourceManagerTable_ = {{kNoPack, IApplication::GetResource()}}; }

}  // namespace merrow
