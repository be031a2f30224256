#include "framework/services/NotifyManager.h"

#include "framework/base/Log.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/StringUtil.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

constexpr String NOTIFY_DATA_PREFS = u"_notification_data";

bool IsPlaying() {
  const VelmoBase* service = VelmoBase::TryGetInstance();
  return service && service->GetGameState();
}

}  // namespace

NotifyManager::NotifyManager()
    : values_(
          List<String>::From(StringUtil::Split(PlayerPrefs::GetString(NOTIFY_DATA_PREFS), u"\n", false, true, false))),
      filterLevel_(static_cast<FilterLevel>(VelmoPlugin::GetNotificationFilter())) {
  instance_ = this;
}

NotifyManager::~NotifyManager() {
  if (instance_ == this) instance_ = nullptr;
}

void NotifyManager::DoNotify() {
  if (!IsPlaying()) return;
  VelmoPlugin::CancelNotifications(false, true);
  OnNotify();
}

void NotifyManager::DoCancel() { VelmoPlugin::CancelNotifications(true, IsPlaying()); }

void NotifyManager::SendString(int id, int64_t delay, const String& text, String customField) {
  if (!Concat(u" ", customField).Contains(u" @level ")) customField = Concat(u"@level 0 ", customField);
  VelmoPlugin::SendNotification(delay, text, Concat(u"@id ", id, u" ", customField));
}

void NotifyManager::SendText(int id, int64_t delay, const String& text, const String& customField) {
  SendString(0, delay, text, Concat(u"@id ", id, u" @multiline on ", customField));
}

void NotifyManager::UpdateValues() {
  if (!VelmoBase::TryGetInstance()) return;
  try {
    const Array<String> arrived = VelmoPlugin::GetNotificationData();
    if (arrived.IsNullOrEmpty()) return;
    values_.AddRange(arrived);
    SaveValues();
    VelmoPlugin::RemoveNotificationData();
    OnReceiveValue();
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

void NotifyManager::RemoveValues(const Array<int>& indicies) {
  for (int i = values_.Count() - 1; i >= 0; --i) {
    if (indicies.Contains(i)) values_.RemoveAt(i);
  }
  SaveValues();
}

void NotifyManager::ClearValues() {
  values_.Clear();
  SaveValues();
}

void NotifyManager::SetFilterLevel(FilterLevel level) {
  filterLevel_ = level;
  VelmoPlugin::SetNotificationFilter(Ordinal(level));
}

void NotifyManager::SaveValues() const { PlayerPrefs::SetString(NOTIFY_DATA_PREFS, String::Join(u"\n", values_)); }

}  // namespace velmo
