#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "framework/base/Failure.h"

namespace velmo {

template <class T>
class Ref;
template <class T>
class WeakRef;
template <class T, class... Args>
Ref<T> New(Args&&... args);

namespace detail {
class WeakLink;
}

// The base of everything that a Ref can hold. Derive from it once and not virtually.
//
// An object is born with one count, which New hands to the first Ref. A constructor may therefore make a Ref to `this`,
// and an object on the stack or inside another is never deleted by a Ref that borrows it.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}  // A copy is another object, with its own count and identity.
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

 protected:
  // Called by New once the whole object stands, for set-up that needs overrides. Overrides call their base first.
  virtual void Construct() {}

 private:
  template <class T>
  friend class Ref;
  friend class detail::WeakLink;
  template <class T, class... Args>
  friend Ref<T> New(Args&&... args);

  void RetainRef() const { refCount_.fetch_add(1, std::memory_order_relaxed); }
  void ReleaseRef() const;

  mutable std::atomic<int> refCount_{1};
  mutable std::atomic<detail::WeakLink*> weakLink_{nullptr};
};

// A shared, nullable object. `->` and `*` on null throw. T may be incomplete wherever the Ref is only stored or copied.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* object)
      : object_(const_cast<std::remove_const_t<T>*>(static_cast<T*>(object))) {
    if (object_) object_->RetainRef();
  }
  Ref(const Ref& other) : object_(other.object_) {
    if (object_) object_->RetainRef();
  }
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(Ref<U> other)
  noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~Ref() {
    if (object_) object_->ReleaseRef();
  }

  // The old object is released last, so its destructor sees the new value.
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  T* Get() const { return static_cast<T*>(object_); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!object_) ThrowNullReference();
    return *Get();
  }
  explicit operator bool() const { return object_ != nullptr; }

  // The address by which Refs compare and hash.
  const Object* Identity() const { return object_; }

  bool operator==(std::nullptr_t) const { return object_ == nullptr; }
  bool operator==(const Object* other) const { return object_ == other; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return object_ == other.Identity();
  }

 private:
  template <class U>
  friend class Ref;
  friend class WeakRef<T>;
  template <class U, class... Args>
  friend Ref<U> New(Args&&... args);

  static Ref Adopt(Object* counted) {
    Ref ref;
    ref.object_ = counted;
    return ref;
  }

  Object* object_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

// Constructs a T and then calls its Construct.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
  Object* object = new T(std::forward<Args>(args)...);
  Ref<T> ref = Ref<T>::Adopt(object);
  object->Construct();
  return ref;
}

// The object as a T, or null when it is null or something else.
template <class T, class U>
Ref<T> As(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

// The object as a T; null stays null and anything else throws.
template <class T, class U>
Ref<T> Cast(const Ref<U>& ref) {
  Ref<T> result = As<T>(ref);
  if (ref && !result) ThrowInvalidCast();
  return result;
}

namespace detail {

// What the WeakRefs to one object share. It outlives the object, so an address that is used again never matches.
class WeakLink {
 public:
  // The object's link with one more count; null for null.
  static WeakLink* Acquire(const Object* object);
  static void Sever(const Object& object);

  void Retain() { count_.fetch_add(1, std::memory_order_relaxed); }
  void Release();

  Object* Peek() const { return object_.load(std::memory_order_acquire); }
  // The object with one more count, or null once it is dying.
  Object* Lock();

 private:
  explicit WeakLink(Object* object) : object_(object) {}

  std::atomic<Object*> object_;
  std::atomic<int> count_{1};
  std::atomic_flag busy_;
};

}  // namespace detail

// A back-pointer or a remembered identity. It reads as null once its object is gone, and `->` then throws.
template <class T>
class WeakRef {
 public:
  constexpr WeakRef() = default;
  constexpr WeakRef(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> WeakRef(U* object)
      : link_(detail::WeakLink::Acquire(static_cast<T*>(object))) {}
  WeakRef(const Ref<T>& ref) : link_(detail::WeakLink::Acquire(ref.Identity())) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) WeakRef(const Ref<U>& ref)
      : link_(detail::WeakLink::Acquire(ref.Identity())) {}
  WeakRef(const WeakRef& other) : link_(other.link_) {
    if (link_) link_->Retain();
  }
  WeakRef(WeakRef&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}
  ~WeakRef() {
    if (link_) link_->Release();
  }
  WeakRef& operator=(WeakRef other) noexcept {
    std::swap(link_, other.link_);
    return *this;
  }

  // A Ref that keeps the object alive, or null. The only access that is safe from a thread that does not own it.
  Ref<T> Lock() const { return Ref<T>::Adopt(link_ ? link_->Lock() : nullptr); }

  T* Get() const { return static_cast<T*>(Peek()); }
  T* operator->() const { return &Require(Get()); }
  T& operator*() const { return Require(Get()); }
  explicit operator bool() const { return Peek() != nullptr; }

  // Two WeakRefs to one object stay equal, and keep their hash, after it is gone.
  bool operator==(const WeakRef& other) const { return link_ == other.link_; }
  bool operator==(std::nullptr_t) const { return Peek() == nullptr; }
  bool operator==(const Object* other) const { return Peek() == other; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Peek() == other.Identity();
  }
  const void* Identity() const { return link_; }

 private:
  Object* Peek() const { return link_ ? link_->Peek() : nullptr; }

  detail::WeakLink* link_ = nullptr;
};

template <class T>
WeakRef(T*) -> WeakRef<T>;
template <class T>
WeakRef(const Ref<T>&) -> WeakRef<T>;

}  // namespace velmo

template <class T>
struct std::hash<velmo::Ref<T>> {
  size_t operator()(const velmo::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};

template <class T>
struct std::hash<velmo::WeakRef<T>> {
  size_t operator()(const velmo::WeakRef<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
