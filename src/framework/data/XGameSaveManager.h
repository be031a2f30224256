/*
 * Answers save requests as an empty store would, so that callers need no separate path for this
 * platform. Its state is static and shared by the whole program, and Initialize resets only part
 * of it.
 */
#pragma once

#include <cstdint>
#include <exception>

#include "framework/base/String.h"

namespace velmo {

/// The save provider of a console. This platform has none: nothing is found, and writes are dropped.
class XGameSaveManager {
 public:
  XGameSaveManager() = delete;

  static constexpr String DEFAULT_BLOB_NAME = u"data";

  static inline uint64_t userId_ = 0;
  static inline Array<String> files_;
  static inline bool asyncWait_ = false;
  static inline std::exception_ptr asyncError_;
  static inline int initializeResult_ = 0;

  // Leaves files_, asyncWait_ and asyncError_ as they were. OnResume comes through here too, so
  // resuming also sets the user id back to 0.
  static void Initialize() {
    initializeResult_ = 0;
    userId_ = 0;
  }
  static void OnResume() { Initialize(); }
  static void OnSuspend() {}
  static void CheckUpdateProviderHandle() {}
  static void CloseGameSaveHandles() {}

  static Bytes Read(const String& containerName, const String& name = DEFAULT_BLOB_NAME) { return nullptr; }
  static bool Exists(const String& containerName, const String& name = DEFAULT_BLOB_NAME) { return false; }
  // The -1 sets a blob that does not exist apart from an empty one, whose size would be 0.
  static int GetSize(const String& containerName, const String& name = DEFAULT_BLOB_NAME) { return -1; }
  static Array<String> GetFiles() { return files_; }
  static void Write(const String& containerName, const Bytes& data) {}
  static void Write(const String& containerName, const String& name, const Bytes& data) {}
  static void Delete(const String& containerName, const String& name = DEFAULT_BLOB_NAME) {}
};

}  // namespace velmo
