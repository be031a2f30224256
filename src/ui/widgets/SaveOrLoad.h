#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "park/util/Merrow.h"

namespace velmo {
class InputStream;
class OutputStream;
struct Vector3D;
}  // namespace velmo

namespace merrow {

// Lets a widget list its stored fields once: each Set reads the field from an input stream or writes it to an output
// stream. Collections are stored as a count and their elements; null is stored as empty.
class SaveOrLoad {
 public:
  explicit SaveOrLoad(InputStream& in) : in_(&in) {}
  explicit SaveOrLoad(OutputStream& out) : out_(&out) {}

  bool IsLoading() const { return in_ != nullptr; }

  void Set(bool& value);
  void Set(int16_t& value);
  void Set(int& value);
  void Set(int64_t& value);
  void Set(float& value);
  void Set(String& value);
  void Set(Vector3D& value);

  template <class Enum>
  requires std::is_enum_v<Enum>
  void Set(Enum& value) {
    int number = Ordinal(value);
    Set(number);
    value = static_cast<Enum>(number);
  }

  // Loading reuses an array that is long enough, and its further elements keep their values. The rows of a jagged
  // array are reused by the same rule.
  template <class T>
  void Set(Array<T>& values) {
    const int count = SetCount(values ? values.Length() : 0);
    if (IsLoading() && (!values || values.Length() < count)) values = Array<T>(count);
    for (int i = 0; i < count; ++i) Set(values[i]);
  }

  template <class T>
  void Set(List<T>& values) {
    const int count = SetCount(values.Count());
    if (IsLoading()) values.Resize(count);
    for (T& value : values) Set(value);
  }

  // Only the count is stored. Loading makes that many fresh objects, for their owner to load in turn.
  template <class T>
  void Set(List<Ref<T>>& objects) {
    const int count = SetCount(objects.Count(), /*bytesEach=*/0);
    if (!IsLoading()) return;
    objects.Clear();
    for (int i = 0; i < count; ++i) objects.Add(New<T>());
  }

  // Loading keeps the entries whose keys the stream lacks.
  template <class K, class V>
  void Set(Dictionary<K, V>& entries) {
    SetKeys(entries, [this](V& value) { Set(value); });
  }

  // Only the keys are stored; loading gives each a fresh object.
  template <class K, class V>
  void SetInstance(Dictionary<K, Ref<V>>& entries) {
    SetKeys(entries, [this](Ref<V>& value) {
      if (IsLoading()) value = New<V>();
    });
  }

  // Only the name of the object's class is stored, empty for null. Loading has `make` build one of that name.
  template <class T, class NameOf, class Make>
  void SetWithClassName(Ref<T>& instance, NameOf nameOf, Make make) {
    String name = instance ? nameOf(*instance) : String(u"");
    Set(name);
    if (IsLoading()) instance = name.IsNullOrEmpty() ? nullptr : make(name);
  }
  template <class T, class NameOf, class Make>
  void SetWithClassName(List<Ref<T>>& instances, NameOf nameOf, Make make) {
    instances.Resize(SetCount(instances.Count()));
    for (Ref<T>& instance : instances) SetWithClassName(instance, nameOf, make);
  }

 private:
  // A count that is read must fit what is left of the stream.
  int SetCount(int count, int bytesEach = 1);

  template <class K, class V, class SetValue>
  void SetKeys(Dictionary<K, V>& entries, SetValue setValue) {
    List<K> keys = entries.Keys();
    keys.Resize(SetCount(keys.Count()));
    for (K& key : keys) {
      Set(key);
      setValue(entries.GetOrAdd(key));
    }
  }

  InputStream* in_ = nullptr;
  OutputStream* out_ = nullptr;
};

}  // namespace merrow
