#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "framework/base/Vocabulary.h"
#include "framework/data/WriteFailure.h"

namespace velmo {

class FormBase;
class OutputStream;
class Property;
class PropertyBase;

// What the frame and the application know of the save recorder.
class SaveRecorderBase : public Object {
 public:
  ~SaveRecorderBase() override;

  // The recorder made last, or null.
  static SaveRecorderBase* TryGetInstance() { return objectInstance_; }

  // The frame holds this re-entrant lock around its update, and ends it with a forced unlock.
  virtual void Lock() = 0;
  virtual void Unlock(bool forced = false) = 0;
  // Carries out an automatic save that is due and waits until it is written.
  virtual void FlushAutoSave() = 0;
  // Drops an automatic save that is not packed yet, and waits for one that is being written. From any thread.
  virtual void CancelAutoSave() = 0;

 protected:
  SaveRecorderBase() { objectInstance_ = this; }

 private:
  static inline SaveRecorderBase* objectInstance_ = nullptr;
};

// Coordinates saving. The game derives from it and says what a save consists of and where it goes.
//
// A manual save is done when the call returns. An automatic one is packed on the main thread at the end of the frame's
// update, while the world stands still, and then written by a worker. If a form that was not open at the request has
// come on top, the packing waits until it is gone.
class SaveRecorder : public SaveRecorderBase {
 public:
  // Packs one blob from the live state onto the end of `os`, which is the record's own stream.
  using PackMethod = std::function<void(int id, OutputStream& os)>;
  using PreSaveMethod = std::function<void()>;
  // Runs before the record's typed values are taken.
  using PrePackMethod = std::function<void()>;
  using PostPackMethod = std::function<void(const Array<Bytes>& data)>;
  // Stores the finished record. For an automatic save this alone runs on the worker, beside the game, so it must reach
  // for any game state through IApplication::RunOnUiThread.
  using PostSaveMethod = std::function<void(const Bytes& save)>;

  explicit SaveRecorder(bool existAutoSave) : existAutoSave_(existAutoSave) {}
  ~SaveRecorder() override;

  // Asks for a save, which runs OnSaveGame on the main thread: at once, or at the end of the frame's update. From any
  // thread.
  void SaveGame(bool automatic, bool immediate);
  // Runs OnSaveSystem on the main thread and waits. From any thread.
  void SaveSystem();
  // Saves one record; for OnSaveGame to call. Every method but `packMethod` may be empty. With `log`, an automatic save
  // shows its timing in a toast.
  void SaveGame(bool automatic, Ref<PropertyBase> property, PackMethod packMethod, PreSaveMethod preSaveMethod,
                PostSaveMethod postSaveMethod, PrePackMethod prePackMethod, PostPackMethod postPackMethod, bool log);

  void CancelAutoSave() override;
  void FlushAutoSave() override;
  // An automatic save is about to be packed or is being written.
  bool IsAutoSaving() const;
  // Whether an automatic save has failed to be packed or written since this was last asked. The game tells the player.
  bool TakeAutoSaveFailure() { return asFailed_.exchange(false); }
  // The failed write behind the last automatic save that failed, once; none when it failed otherwise, or none failed.
  std::optional<WriteFailure> TakeAutoSaveWriteFailure();
  // The save being written has been cancelled or overtaken by a newer request.
  bool IsBreak() const { return asCancel_ || asRedo_; }
  // The top form was open when the automatic save was asked for.
  bool CheckSaveForm() const;
  bool ExistAutoSave() const { return existAutoSave_; }

  void Lock() override;
  // A forced unlock ends every level, and then carries out the saves that were put off.
  void Unlock(bool forced = false) override;

  // Copies the ints, longs and strings of a record and of all its children; not the blobs.
  static void CopyProperty(Property& dst, PropertyBase& src);
  static Property& SetBin(Property& dst, const Array<Bytes>& src);

 protected:
  virtual void OnSaveGame(bool automatic) = 0;
  virtual void OnSaveSystem() = 0;
  // Both run on the main thread: around OnSaveGame, and again around an automatic save's packing and writing.
  virtual void PreSaveGame() {}
  virtual void PostSaveGame() {}

  // For the game's own use: manual, then automatic.
  std::array<int64_t, 2> lastSaveTime_{};

 private:
  struct Request {
    Ref<PropertyBase> property;
    PackMethod pack;
    PreSaveMethod preSave;
    PostSaveMethod postSave;
    PrePackMethod prePack;
    PostPackMethod postPack;
    bool log;
  };

  void SaveNow(bool automatic);
  void RunReservedSaves();
  Bytes MakeSaveData(const Request& request);
  void RequestAutoSave(Request request);
  void StartDueAutoSave();
  bool WaitSaveForm() const;
  void AutoSaveRun(const Request& request, const Bytes& data, int64_t beginTime, int64_t packTime);
  void WaitForWriter();

  bool existAutoSave_;
  // The record's stream is made as large as the last record and a quarter more, so that it seldom grows.
  int64_t lastRecordLength_ = 0;
  // Manual, then automatic.
  std::array<bool, 2> saveReserve_{};

  std::mutex lockMutex_;
  std::thread::id lockThread_;
  int lockThreadCount_ = 0;

  // The automatic save that waits to be packed, and the forms that were alive when it was asked for.
  std::optional<Request> asRequest_;
  List<WeakRef<FormBase>> asForms_;
  std::atomic<bool> asWriting_ = false;
  std::atomic<bool> asRedo_ = false;
  std::atomic<bool> asCancel_ = false;
  std::atomic<bool> asFailed_ = false;
  // Set by the writer's thread before asFailed_.
  std::mutex asWriteFailureMutex_;
  std::optional<WriteFailure> asWriteFailure_;
};

}  // namespace velmo
