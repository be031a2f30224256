#pragma once

#include "framework/base/ReflectionUtil.h"

namespace velmo {

// Reaches a registered class or object of the device side by name. The work is done on the main thread, whichever
// thread asks; the caller waits for the result or the failure, so it must hold nothing that the main thread needs.
class PluginBase {
 public:
  template <class T = void>
  static T CallStatic(const ClassInfo& type, const String& methodName, const Array<AnyValue>& args = nullptr) {
    return As<T>(CallOnMainThread(&type, nullptr, methodName, args));
  }
  template <class T = void>
  static T Call(const Ref<Object>& object, const String& methodName, const Array<AnyValue>& args = nullptr) {
    return As<T>(CallOnMainThread(&ReflectionUtil::GetType(typeid(*object)), object, methodName, args));
  }
  template <class T>
  static T GetStatic(const ClassInfo& type, const String& fieldName) {
    return As<T>(GetOnMainThread(&type, nullptr, fieldName));
  }
  template <class T>
  static T Get(const Ref<Object>& object, const String& fieldName) {
    return As<T>(GetOnMainThread(&ReflectionUtil::GetType(typeid(*object)), object, fieldName));
  }

 private:
  template <class T>
  static T As([[maybe_unused]] const AnyValue& result) {
    if constexpr (!std::is_void_v<T>) return result.To<T>();
  }

  static AnyValue CallOnMainThread(Ref<const ClassInfo> type, Ref<Object> object, String name, Array<AnyValue> args);
  static AnyValue GetOnMainThread(Ref<const ClassInfo> type, Ref<Object> object, String name);
};

}  // namespace velmo
