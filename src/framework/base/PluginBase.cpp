/*
 * Finds a method or field by name and uses it inside a lambda run on the UI thread. The lambda
 * captures by value, so it holds its own references to type, object and arguments.
 */
#include "framework/base/PluginBase.h"

#include "framework/app/IApplication.h"

namespace velmo {

AnyValue PluginBase::CallOnMainThread(Ref<const ClassInfo> type, Ref<Object> object, String name,
                                      Array<AnyValue> args) {
  return IApplication::RunOnUiThread(
      [=] { return ReflectionUtil::GetMethod(*type, name, args).invoke(object.Get(), args); });
}

AnyValue PluginBase::GetOnMainThread(Ref<const ClassInfo> type, Ref<Object> object, String name) {
  return IApplication::RunOnUiThread([=] { return ReflectionUtil::GetField(*type, name).get(object.Get()); });
}

}  // namespace velmo
