#pragma once

#include <algorithm>
#include <concepts>

#include "framework/base/VList.h"

namespace velmo {

// What every Vector has, whatever its element type.
class IVector : public JObject {
 public:
  // Values lie in it boxed.
  using Store = VList<Ref<Object>>;

  const Ref<Store>& List() const { return list_; }

  // Vectors are equal when they share one store.
  bool Equals(const Object* obj) const override {
    const auto* other = dynamic_cast<const IVector*>(obj);
    return other && other->list_ == list_;
  }
  friend bool operator==(const IVector& a, const IVector& b) { return a.Equals(&b); }
  String ToString() const override { return list_->ToString(); }

 protected:
  explicit IVector(Ref<Store> list) : list_(std::move(list)) {}

  Ref<Store> list_;
};

// The phone's growing list: a typed view of a store of objects. Copies share the store, and so does the untyped
// `Vector<>` that any vector converts to. Reading an element of another type is an InvalidCastException.
template <class T = Ref<Object>>
class Vector : public IVector {
 public:
  using value_type = T;

  Vector() : Vector(0) {}
  explicit Vector(int initialCapacity, int /*capacityIncrement*/ = 0) : IVector(New<Store>(initialCapacity)) {}
  template <class U>
  requires std::same_as<T, Ref<Object>> Vector(const Vector<U>& typed) : IVector(typed.List()) {}

  int Size() const { return list_->Size(); }
  bool IsEmpty() const { return list_->IsEmpty(); }
  int Capacity() const { return list_->Capacity(); }
  void EnsureCapacity(int minCapacity) { list_->SetCapacity(std::max(minCapacity, Capacity())); }
  void TrimToSize() { list_->SetCapacity(Size()); }
  // A negative size empties the vector and then throws.
  void SetSize(int newSize) {
    while (Size() < newSize) AddElement(T());
    while (Size() > newSize) RemoveElementAt(Size() - 1);
  }

  T ElementAt(int index) const { return Unbox(list_->ElementAt(index)); }
  T Get(int index) const { return ElementAt(index); }
  // Null or zero when the vector is empty.
  T FirstElement() const { return IsEmpty() ? T() : ElementAt(0); }
  T LastElement() const { return IsEmpty() ? T() : ElementAt(Size() - 1); }

  // Searches answer -1 for "none".
  bool Contains(const T& elem) const { return IndexOf(elem) >= 0; }
  int IndexOf(const T& elem, int index = 0) const {
    CheckRange(index, 0, Size());
    return Scan(elem, index, +1);
  }
  int LastIndexOf(const T& elem) const { return Scan(elem, Size() - 1, -1); }
  int LastIndexOf(const T& elem, int index) const {
    CheckIndex(index, Size());
    return Scan(elem, index, -1);
  }

  void AddElement(const T& obj) { list_->AddElement(Box(obj)); }
  void Add(const T& obj) { AddElement(obj); }
  void InsertElementAt(const T& obj, int index) { list_->InsertElementAt(Box(obj), index); }
  void Add(int index, const T& obj) { InsertElementAt(obj, index); }
  void SetElementAt(const T& obj, int index) { list_->SetElementAt(Box(obj), index); }
  void Set(const T& obj, int index) { SetElementAt(obj, index); }

  void RemoveElementAt(int index) { list_->RemoveElementAt(index); }
  void Remove(int index) { RemoveElementAt(index); }
  bool RemoveElement(const T& obj) { return list_->RemoveElement(Box(obj)); }
  bool Remove(const T& obj) requires(!std::same_as<T, int>) { return RemoveElement(obj); }
  void RemoveAllElements() { list_->RemoveAllElements(); }
  void Clear() { RemoveAllElements(); }

  // Copies what fits.
  void CopyInto(const Array<T>& anArray) const {
    const int count = anArray ? std::min(Size(), anArray.Length()) : 0;
    for (int i = 0; i < count; ++i) anArray[i] = ElementAt(i);
  }
  Array<T> ToArray() const {
    Array<T> elements(Size());
    CopyInto(elements);
    return elements;
  }

  // A step after a change of the store is an InvalidOperationException.
  Enumerator<T> GetEnumerator() const {
    return Enumerator<T>([cursor = list_->GetEnumerator()](int) mutable -> std::optional<T> {
      if (!cursor.MoveNext()) return std::nullopt;
      return Unbox(cursor.Current());
    });
  }
  Enumerator<T> begin() const { return ++GetEnumerator(); }
  std::default_sentinel_t end() const { return {}; }

 private:
  // Texts and arrays have a null of their own, which is stored as an absent element.
  static constexpr bool kNullable = requires(const T& value) { value.IsNull(); };

  static Ref<Object> Box(const T& value) {
    if constexpr (kIsRef<T>) {
      return value;
    } else {
      if constexpr (kNullable) {
        if (value.IsNull()) return nullptr;
      }
      return New<Boxed<T>>(value);
    }
  }

  static T Unbox(const Ref<Object>& element) {
    if constexpr (kIsRef<T>) {
      return Cast<std::remove_pointer_t<decltype(T().Get())>>(element);
    } else {
      return kNullable && !element ? T() : Cast<Boxed<T>>(element)->Value();
    }
  }

  int Scan(const T& elem, int start, int step) const {
    const Ref<Object> wanted = Box(elem);
    for (int i = start; i >= 0 && i < Size(); i += step) {
      if (ValueEquals(list_->ElementAt(i), wanted)) return i;
    }
    return -1;
  }
};

}  // namespace velmo
