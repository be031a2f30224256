#include "framework/services/ServiceCache.h"

#include "framework/data/Storage.h"

namespace velmo {

bool ServiceCache::IsPlainName(const String& name) {
  return !name.IsNullOrEmpty() && !name.Contains(u'/') && !name.Contains(u'\\') && !name.Contains(u':') &&
         !name.Contains(u"..");
}

String ServiceCache::PathOf(const String& name) const {
  if (!IsPlainName(name)) throw ArgumentException(Concat(u"Not a plain file name: ", name));
  return prefix_ + name;
}

bool ServiceCache::Exist(const String& name) const { return Storage::Exists(Storage::MEDIA_DATAFOLDER, PathOf(name)); }

Bytes ServiceCache::Get(const String& name) const { return Storage::Read(Storage::MEDIA_DATAFOLDER, true, PathOf(name)); }

void ServiceCache::Put(const String& name, const Bytes& data) const {
  Storage::Write(Storage::MEDIA_DATAFOLDER, true, PathOf(name), data ? data : Bytes::Empty());
}

}  // namespace velmo
