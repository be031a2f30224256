/*
 * Asks for a device permission and carries the answer back to the caller's callback. A request
 * that needs the system's answer leaves a record in requestPermissionTable_; OnPermit or
 * OnNotPermit later takes that record out by name, runs its callback and ends the program where
 * the record's flags say so. A permission already held, or one refused for good, is answered at
 * once and leaves no record.
 */
#include "framework/app/Dialog.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

Ref<Dialog> InfoDialog(const String& title, const String& text) {
  const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, title);
  dialog->SetText(text);
  return dialog;
}

// Counts this request. True when an earlier one was refused for good, so that asking again would show nothing.
bool CountRequestAndCheckRefused(const String& name) {
  if (name.IsNullOrEmpty()) return false;
  // Only the part after the last point goes into the key. A name without a point is used whole,
  // since the index is then -1.
  const String key = Concat(u"REQUEST_", name.Substring(name.LastIndexOf(u'.') + 1));
  // The stored number is one ahead of the requests made: the first reads 1 and stores 2, the
  // second reads 2 and so passes the test below.
  const int count = PlayerPrefs::GetInt(key, 1);
  PlayerPrefs::SetInt(key, count + 1);
  PlayerPrefs::Save();
  return count > 1 && VelmoPlugin::CheckPermissionConfirmAfter(name);
}

}  // namespace

String IApplication::GetPermissionName(Permissions permission) {
  if (permission == Permissions::WRITE_EXTERNAL_STORAGE) return u"android.permission.WRITE_EXTERNAL_STORAGE";
  return u"";
}

void IApplication::RequestPermission(Permissions permission, const String& message, bool reboot,
                                     OnRequestPermissionResult method) {
  RequestPermission(GetPermissionName(permission), message, reboot, std::move(method));
}

void IApplication::RequestPermission(const String& name, const String& message, bool reboot,
                                     OnRequestPermissionResult method) {
  if (VelmoPlugin::HasPermission(name)) {
    if (method) RunOnUiThread([&] { method(true); });
    return;
  }
  if (CountRequestAndCheckRefused(name)) {
    RunOnUiThread([&] {
      if (method && method(false)) ShowPermissionError(name, message);
    });
    return;
  }
  if (!message.IsNull()) InfoDialog(u"確認", message)->ShowSelection();
  // The record goes in before the bridge is asked, so that the answer finds it. The callback is
  // moved away here and must not be used afterwards.
  RunOnUiThread([&] { requestPermissionTable_.Add({name, reboot, false, std::move(method)}); });
  VelmoPlugin::RequestPermission2(name);
}

void IApplication::OnPermit(const String& name) {
  lastPermitPermissionName_ = name;
  // Taken out before the callback runs, so a callback that asks for the same permission again adds
  // a fresh record instead of meeting this one.
  const auto record = TakePermissionRecord(name);
  if (!record) return;
  if (record->method_) record->method_(true);
  if (record->reboot_ || record->alwaysReboot_) {
    InfoDialog(u"確認", u"アプリを再起動してください。")->Show([this](int) { RemoveFormsAndTerminate(); });
  }
}

void IApplication::OnNotPermit(const String& name) {
  lastNotPermitPermissionName_ = name;
  const auto record = TakePermissionRecord(name);
  if (!record) return;
  if (record->method_ && record->method_(false)) ShowPermissionError(name, nullptr);
  if (record->alwaysReboot_) RemoveFormsAndTerminate();
}

void IApplication::ShowPermissionError(const String& /*name*/, const String& message) {
  if (message.IsNull()) {
    InfoDialog(u"ｴﾗｰ", u"アプリ情報>権限から権限を許可して頂く必要があります。")->ShowSelection();
    return;
  }
  InfoDialog(u"確認", message)->ShowSelection();
  VelmoPlugin::ShowDetailsSettings();
}

std::optional<IApplication::RequestPermissionRecord> IApplication::TakePermissionRecord(const String& name) {
  const int index = requestPermissionTable_.FindIndex([&](const auto& record) { return record.name_ == name; });
  if (index < 0) return std::nullopt;
  return requestPermissionTable_.TakeAt(index);
}

// Forms that still have to finish end the program once they are gone.
void IApplication::RemoveFormsAndTerminate() {
  FormManagerBase* manager = GetFormManager();
  if (manager) manager->RemoveAllForms();
  if (!manager || manager->GetFormsNum() == 0) Terminate();
}

}  // namespace velmo
