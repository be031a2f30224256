#pragma once

#include <utility>

#include "framework/base/String.h"

namespace velmo {

class InputStream;
class OutputStream;

// A number that knows where it was declared, so that logs and saves can name it. It is a value, and converts to and
// compares by its number alone, in a `switch` too:
//
//   static constexpr Id ID_MOVE{0, u"game.task.EntityTask", u"ID_MOVE"};
class Id {
 public:
  static constexpr int kNone = -1;
  static const Id Empty;

  constexpr Id() = default;
  // `type` is the dotted name of the declaring class and `name` that of the constant. Both go into saves.
  constexpr explicit Id(int value, String type = u"", String name = u"Unknown")
      : name_(std::move(name)), type_(std::move(type)), value_(value) {}
  void Init(int id, const String& type) { *this = Id(id, type, name_); }

  constexpr operator int() const { return value_; }
  constexpr bool Equals(int value) const { return value_ == value; }

  constexpr int Value() const { return value_; }
  const String& Name() const { return name_; }
  const String& Type() const { return type_; }
  // The type, a point and the value; empty for no id. Changing the value or the type leaves it as it was.
  String Key() const;
  void SetValue(int value);
  void SetType(String type);
  void SetKey(String key) { key_ = std::move(key); }

  // "EntityTask.ID_MOVE(0)"
  String ToString() const;
  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

  // The one shared copy of an equal text, so that the ids of a save do not each hold their own. From any thread.
  static String Regist(const String& s);

 private:
  String name_ = u"Unknown";
  String type_ = u"";
  String key_;  // Null while it follows from the type and the value.
  int value_ = kNone;
};

inline constinit const Id Id::Empty;

}  // namespace velmo
