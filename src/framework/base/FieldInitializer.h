#pragma once

#include "framework/base/ClassInfo.h"

namespace velmo {

// Takes a snapshot of the registered fields of an object or a class, and later puts back those that have changed.
// Numbers, texts and arrays of them are recorded by value; any other field only if it is null at the time.
// Each Execute takes the snapshot when it is first called, and restores it on every later call.
class FieldInitializer {
 public:
  // Where the game registers its classes, for the operations on all of them.
  static constexpr String kGamePackage = u"Game";

  FieldInitializer() = delete;

  // The instance fields of an object, which the snapshot keeps alive. Null is ignored.
  static void Execute(const Ref<Object>& obj) { IsBackupFields(obj) ? RestoreFields(obj) : BackupFields(obj); }
  static bool IsBackupFields(const Ref<Object>& obj);
  static void BackupFields(const Ref<Object>& obj);
  static void RestoreFields(const Ref<Object>& obj);

  // The class-wide fields of a class.
  static void Execute(const ClassInfo& type) { IsBackupFields(type) ? RestoreFields(type) : BackupFields(type); }
  static bool IsBackupFields(const ClassInfo& type);
  static void BackupFields(const ClassInfo& type);
  static void RestoreFields(const ClassInfo& type);

  // The class-wide fields of every class of the game.
  static void ExecuteAll() { backupAssembly_ ? RestoreAllFields() : BackupAllFields(); }
  static bool IsBackupAllFields() { return backupAssembly_; }
  static void BackupAllFields();
  static void RestoreAllFields();

 private:
  static inline bool backupAssembly_ = false;
};

}  // namespace velmo
