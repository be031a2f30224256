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

VelmoService::VelmoService() { apdat_ = &AppData::GetInstance(); }

void VelmoService::Save() { AppData::GetInstance().SaveSystem(); }

void VelmoService::SaveAll() {
  AppData& apdat = AppData::GetInstance();
  if (apdat.save_) {
    apdat.SaveGame(true, true);
    apdat.SaveGame(false, true);
  }
  apdat.SaveSystem();
}

void VelmoService::OnInit() {}
void VelmoService::OnStart() {}
void VelmoService::OnLoad(InputStream&) {}
void VelmoService::OnWrite(OutputStream&) {}
void VelmoService::OnNewGame(bool) {}
void VelmoService::OnLoadGame(InputStream&) {}
void VelmoService::OnWriteGame(OutputStream&) {}
void VelmoService::Finish() { VelmoBase::Finish(); }
void VelmoService::Connected(const String& cgi, const Bytes& send, bool split) { VelmoBase::Connected(cgi, send, split); }
void VelmoService::Update() { VelmoBase::Update(); }

}  // namespace merrow
