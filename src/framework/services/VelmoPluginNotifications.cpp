#include "framework/base/JSystem.h"
#include "framework/services/Bridge.h"
#include "framework/services/VelmoPlugin.h"
#include "platform/Device.h"

namespace velmo {

using namespace bridge;

// --- Notifications and push messages

void VelmoPlugin::SendNotification(int64_t delay, const String& text, const String& option) {
  Tell([&](Plugin& plugin) {
    plugin.SendNotification(JSystem::CurrentTimeMillis() + delay, text.ToUtf8(), option.ToUtf8());
  });
}

void VelmoPlugin::CancelNotifications(bool notify, bool alarm) {
  if (notify || alarm) Tell([&](Plugin& plugin) { plugin.CancelNotifications(notify, alarm); });
}

void VelmoPlugin::SetNotificationBackground(bool enable) {
  Tell([&](Plugin& plugin) { plugin.SetNotificationBackground(enable); });
}

void VelmoPlugin::SetNotificationFilter(int filterLevel) {
  Tell([&](Plugin& plugin) { plugin.SetNotificationFilter(filterLevel); });
}

int VelmoPlugin::GetNotificationFilter() { return Ask(0, std::mem_fn(&Plugin::GetNotificationFilter)); }

Array<String> VelmoPlugin::GetNotificationData() { return OnAndroid() ? GetNotificationDataDirect() : nullptr; }

Array<String> VelmoPlugin::GetNotificationDataDirect() {
  return FromPlugin(Ask(std::vector<std::string>(), std::mem_fn(&Plugin::GetNotificationData)));
}

void VelmoPlugin::RemoveNotificationData() { Tell(std::mem_fn(&Plugin::RemoveNotificationData)); }

String VelmoPlugin::GetGCMRegistrationId() {
  return FromPlugin(Ask(Plugin::Text(), std::mem_fn(&Plugin::GetGCMRegistrationId)));
}

void VelmoPlugin::SetGCMRegistrationId(const String& regId) {
  Tell([&](Plugin& plugin) { plugin.SetGCMRegistrationId(ToPlugin(regId)); });
}

bool VelmoPlugin::CheckPlayServices() { return Ask(false, std::mem_fn(&Plugin::CheckPlayServices)); }

// --- Permissions

bool VelmoPlugin::HasPermission(const String& permissionName) {
  return permissionName.IsNullOrEmpty() ||
         Ask(true, [&](Plugin& plugin) { return plugin.HasPermission(permissionName.ToUtf8()); });
}

bool VelmoPlugin::CheckPermissionConfirmAfter(const String& permissionName) {
  return !permissionName.IsNullOrEmpty() &&
         Ask(false, [&](Plugin& plugin) { return plugin.CheckPermissionConfirmAfter(permissionName.ToUtf8()); });
}

void VelmoPlugin::RequestPermission(const String& permissionName, bool changeReboot) {
  IApplication::GetCurrentApp().RequestPermission(permissionName, nullptr, changeReboot, nullptr);
}

void VelmoPlugin::RequestPermission2(const String& permissionName) {
  if (permissionName.IsNullOrEmpty()) return;
  const auto answer = [permissionName](bool granted) {
    IApplication& app = IApplication::GetCurrentApp();
    granted ? app.OnPermit(permissionName) : app.OnNotPermit(permissionName);
  };
  Tell([&](Plugin& plugin) { plugin.RequestPermission(permissionName.ToUtf8(), answer); });
}

// --- The advertising id

void VelmoPlugin::StartAdvertisingId() { Tell(std::mem_fn(&Plugin::StartAdvertisingId)); }

int VelmoPlugin::CheckAdvertisingId() { return Ask(0, std::mem_fn(&Plugin::CheckAdvertisingId)); }

String VelmoPlugin::GetAdvertisingId() {
  if (Config::ENGINE_EDITOR) return String::FromUtf8(Device::Current().Name());
  return String::FromUtf8(Ask(std::string(), std::mem_fn(&Plugin::GetAdvertisingId)));
}

}  // namespace velmo
