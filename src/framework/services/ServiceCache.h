#pragma once

#include "framework/base/Vocabulary.h"

namespace velmo {

// Files that a client of the web services keeps in the data folder under a folder of its own, such as "lineup/". Names
// come from the services, so a name that could reach another folder is refused.
class ServiceCache {
 public:
  explicit ServiceCache(String prefix) : prefix_(std::move(prefix)) {}

  // A plain file name: not empty, and without a separator or "..".
  static bool IsPlainName(const String& name);

  // These throw for a name that is not plain.
  bool Exist(const String& name) const;
  // Null for a missing file.
  Bytes Get(const String& name) const;
  // Null is written as an empty file.
  void Put(const String& name, const Bytes& data) const;

 private:
  String PathOf(const String& name) const;

  String prefix_;
};

}  // namespace velmo
