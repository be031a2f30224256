#pragma once

#include "framework/base/String.h"

namespace velmo {

class InputStream;
class JarInflater;
class OutputStream;

// Numbers texts so that a record can store an int. Ids below USERHEAD come from "strtbl.txt"; the others are
// registered while running and saved with the records that use them. For one thread at a time.
class TextTable {
 public:
  static constexpr int USERHEAD = 1000000;

  TextTable() = delete;

  // The group that Regist adds to and Clear removes.
  static void SetTag(const String& tag);
  static int Regist(const String& text);
  // Null for an id that no table holds.
  static String Get(int id);
  // The ids of the other groups stay valid.
  static void Clear();

  static void Load(JarInflater& jar);
  static void Serialize(OutputStream& stream);
  // Throws for a damaged stream.
  static void Deserialize(InputStream& stream);
};

}  // namespace velmo
