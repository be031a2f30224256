#include "park/online/VelmoService.h"

#include "park/state/AppData.h"

namespace merrow {
namespace {

Ref<VelmoService> service;

}  // namespace

VelmoService& VelmoService::GetInstance() {
  if (!service) instance_ = (service = New<VelmoService>()).Get();
  return *service;
}

void VelmoService::DestroyInstance() { service = nullptr; }

void VelmoService::Save() { AppData::GetInstance().SaveSystem(); }

void VelmoService::SaveAll() {
  AppData& apdat = AppData::GetInstance();
  if (apdat.save_) {
    apdat.SaveGame(true, true);
    apdat.SaveGame(false, true);
  }
  apdat.SaveSystem();
}

}  // namespace merrow
