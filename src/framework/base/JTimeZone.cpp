/*
 * Builds a zone from an id and the offset that JavaPlugin reports for it.
 */
#include "framework/base/JTimeZone.h"

#include "framework/base/Exception.h"
#include "framework/base/JavaPlugin.h"

namespace velmo {

JTimeZone::JTimeZone(const String& id) {
  if (id.IsNullOrEmpty()) throw ArgumentException(u"A time zone needs an id");
  // The id doubles as display name and standard name.
  timezone_ = {id, JavaPlugin::GetUtcOffset(id), id, id};
}

Ref<JTimeZone> JTimeZone::GetDefault() { return New<JTimeZone>(JavaPlugin::GetDefaultTimeZone()); }

Ref<JTimeZone> JTimeZone::GetTimeZone(const String& ID) {
  try {
    // The constructor rejects a null or empty ID by throwing, which becomes null here.
    return New<JTimeZone>(ID);
  } catch (const Exception&) {
    return nullptr;
  }
}

}  // namespace velmo
