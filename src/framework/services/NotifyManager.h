#pragma once

#include <atomic>

#include "framework/base/Vocabulary.h"

namespace velmo {

// Schedules the game's notifications when the player leaves, cancels them on their return, and keeps the values that
// notifications bring along. The game derives from it.
class NotifyManager : public Object {
 public:
  enum class FilterLevel { None, Important, Middle, All };

  // Null until the game has made one.
  static NotifyManager* TryGetInstance() { return instance_; }

  NotifyManager();
  ~NotifyManager() override;

  void DoNotify();
  void DoCancel();
  // `delay` is in milliseconds, and the custom field a row of "@name value" tokens. A text may run over several lines.
  void SendString(int id, int64_t delay, const String& text, String customField);
  void SendText(int id, int64_t delay, const String& text, const String& customField);
  void SendString(int64_t delay, const String& text, const String& customField) {
    SendString(0, delay, text, customField);
  }
  void SendText(int64_t delay, const String& text, const String& customField) { SendText(0, delay, text, customField); }

  // To a friend, through the service. An id of -1 sends no key.
  void SendPushString(int id, const String& friendId, const String& text, String customField);
  void SendPushText(int id, const String& friendId, const String& text, const String& customField);
  void SendPushString(const String& friendId, const String& text, const String& customField) {
    SendPushString(kPushId, friendId, text, customField);
  }
  void SendPushText(const String& friendId, const String& text, const String& customField) {
    SendPushText(kPushId, friendId, text, customField);
  }

  // Takes over the values that wait on the device.
  void UpdateValues();
  int GetValuesNum() const { return values_.Count(); }
  // Null beyond the list.
  String GetValue(int index) const { return index >= 0 && index < values_.Count() ? values_[index] : String(); }
  void RemoveValues(const Array<int>& indicies);
  void ClearValues();
  void SaveValues() const;

  FilterLevel GetFilterLevel() const { return filterLevel_; }
  void SetFilterLevel(FilterLevel level);
  bool IsPushEnable() const { return pushEnable_; }
  void SetPushEnable(bool enable) { pushEnable_ = enable; }

  // Registers the device's push token with the notification server, on a thread of its own, and returns at once.
  static void RegistFcmToken();

 protected:
  virtual void OnNotify() {}
  virtual void OnReceiveValue() {}

 private:
  static constexpr int kPushId = 100;

  static inline NotifyManager* instance_ = nullptr;

  List<String> values_;
  std::atomic<bool> pushEnable_ = false;
  FilterLevel filterLevel_;
};

}  // namespace velmo
