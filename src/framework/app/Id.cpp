/*
 * Builds the text forms of an id, reads and writes it in streams, and shares equal texts between
 * ids.
 */
#include "framework/app/Id.h"

#include <mutex>
#include <unordered_set>

#include "framework/data/StreamUtil.h"

namespace velmo {

String Id::Key() const {
  if (!key_.IsNull()) return key_;
  if (value_ == kNone) return u"";
  return Regist(type_.IsNullOrEmpty() ? Concat(value_) : Concat(type_, u'.', value_));
}

void Id::SetValue(int value) {
  // Fixes the key from the old type and value first: type A.B with value 3 keeps the key A.B.3
  // after the value becomes 4.
  key_ = Key();
  value_ = value;
}

void Id::SetType(String type) {
  key_ = Key();
  type_ = std::move(type);
}

String Id::ToString() const {
  const int point = type_.LastIndexOf(u'.');
  return Concat(point >= 0 ? Concat(type_.Substring(point + 1), u'.') : u"", name_, u'(', value_, u')');
}

void Id::Serialize(OutputStream& stream) const {
  for (const String& text : {name_, type_, Key()}) StreamUtil::WriteString(stream, text);
  StreamUtil::WriteInt(stream, value_);
}

void Id::Deserialize(InputStream& stream) {
  // Must read in the order in which Serialize writes: name, type, key, value.
  for (String* text : {&name_, &type_, &key_}) *text = Regist(StreamUtil::ReadString(stream));
  value_ = StreamUtil::ReadInt(stream);
}

String Id::Regist(const String& s) {
  static std::mutex mutex;
  static std::unordered_set<String> cache;
  const std::lock_guard lock(mutex);
  return *cache.insert(s).first;
}

}  // namespace velmo
