#pragma once

#include "framework/base/Vocabulary.h"

namespace velmo {

// Named texts read from one line, such as `a=1, b="x y"`.
class Bundle : public Object {
 public:
  static constexpr int kEnd = -1;

  struct Token {
    String text;
    int next;  // Where to read on, or kEnd.
  };

  Bundle() = default;
  // A last key without a value is dropped.
  explicit Bundle(const String& data);

  static Token GetBundleString(const String& source, int index);

  bool IsEmpty() const { return data_.IsEmpty(); }
  bool ContainsKey(const String& key) const { return data_.ContainsKey(key); }
  List<String> Keys() const { return data_.Keys(); }

  // An absent key throws, except where a text has a default. The default of a number stands in for a malformed value.
  String GetString(const String& key) const { return data_[key]; }
  String GetString(const String& key, const String& defaultValue) const;
  int GetInt(const String& key) const;
  int GetInt(const String& key, int defaultValue) const;
  int64_t GetLong(const String& key) const;
  int64_t GetLong(const String& key, int64_t defaultValue) const;
  float GetFloat(const String& key) const;
  float GetFloat(const String& key, float defaultValue) const;

 private:
  Dictionary<String, String> data_;
};

}  // namespace velmo
