#pragma once

#include <atomic>
#include <exception>
#include <functional>

#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

namespace velmo {

class ResourceManager;

/// One job of a ResourceLoader: it fills an empty field with a loaded pack, or calls a method.
class LoadTask : public Object {
 public:
  enum class States { None, Loading, Complete, Failure };
  using TaskMethod = std::function<void(const String& name)>;
  using Field = Ref<ResourceManager>*;

  static constexpr int kNoRecord = -1;

  /// The pack is a record of store 1, or a resource folder. It is loaded into `res` when that is given. `obj` is the
  /// field's owner, which the task keeps alive; null for a static field.
  LoadTask(Field field, int resRecord, Ref<Object> obj, Ref<ResourceManager> res = nullptr);
  LoadTask(Field field, String resDirectory, Ref<Object> obj, Ref<ResourceManager> res = nullptr);
  LoadTask(TaskMethod method, String name) : Name(std::move(name)), Method(std::move(method)) {}

  /// A field that is already filled is left alone.
  void Execute() const;

  String Name;
  Field FieldInfo = nullptr;
  int ResRecord = kNoRecord;
  String ResDirectory;
  TaskMethod Method;
  Ref<ResourceManager> Resource;
  std::atomic<States> state_ = States::None;
  std::exception_ptr error_;

 private:
  Ref<Object> owner_;
};

/// Runs load tasks one after another on a worker, while the caller waits and another thread may show the progress.
class ResourceLoader {
 public:
  /// Takes the place of a queued task with the same name or, having no name, the same field.
  void Add(const Ref<LoadTask>& task);
  void Add(LoadTask::TaskMethod method, const String& name) { Add(New<LoadTask>(std::move(method), name)); }
  /// `Add(&Owner::field, u"folder", owner)`, or the same with a record number. For a static field, `obj` is left out.
  template <class Accessor, class Source, class Owner = Object>
  requires std::is_member_object_pointer_v<Accessor> || std::is_same_v<Accessor, LoadTask::Field>
  void Add(Accessor e, const Source& source, const Ref<Owner>& obj = nullptr,
           const Ref<ResourceManager>& res = nullptr) {
    Add(New<LoadTask>(GetField(obj.Get(), e), source, obj, res));
  }

  template <class Owner, class Declarer>
  static LoadTask::Field GetField(Owner* obj, Ref<ResourceManager> Declarer::*e) {
    if (!e) ThrowMissingField();
    auto* owner = dynamic_cast<Declarer*>(obj);
    if (!owner) ThrowMissingOwner();
    return &(owner->*e);
  }
  static LoadTask::Field GetField(Object* obj, LoadTask::Field e) {
    if (!e) ThrowMissingField();
    return e;
  }

  /// The percentage of tasks that are complete.
  int Progress() const;
  /// Runs every task that is not complete, then throws the first failure, if there was one. Loading a pack needs the
  /// main thread, so with such tasks it must be called from another.
  void StartLoading();

 private:
  [[noreturn]] static void ThrowMissingField();
  [[noreturn]] static void ThrowMissingOwner();
  static void CallBack(LoadTask& task);

  List<Ref<LoadTask>> tasks_;
};

}  // namespace velmo
