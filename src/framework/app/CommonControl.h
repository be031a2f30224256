#pragma once

#include "framework/app/Id.h"
#include "framework/base/AnyValue.h"
#include "framework/base/Vocabulary.h"

namespace velmo {

// The application-wide hook for common events, and for turning objects into ids in saves. The application holds one,
// which the game may replace with its own.
class CommonControl : public Object {
 public:
  using Parameters = Dictionary<String, AnyValue>;

  static const Id EVT_HIDDEN;
  static const Id EVT_SLEEP;
  static const Id EVT_BROWSER;
  static const Id EVT_EXIT;
  static const Id EVT_RESUME;

  // An id for a further event.
  static Id RegistId();

  // Raises an event on the application's control. Pairs with a null key are left out.
  static void DoEvent(const Id& evtId, int value, const Parameters& param);
  static void DoEvent(const Id& evtId, int value, const String& key1 = nullptr, const AnyValue& value1 = nullptr,
                      const String& key2 = nullptr, const AnyValue& value2 = nullptr, const String& key3 = nullptr,
                      const AnyValue& value3 = nullptr);

  virtual void OnEvent(const Id& /*evtId*/, int /*value*/, const Parameters& /*param*/) {}
  virtual int ToId(const Ref<Object>& /*obj*/) { return Id::kNone; }
  virtual Ref<Object> FromId(int /*id*/) { return nullptr; }
};

}  // namespace velmo
