/*
 * Runs manual and automatic saves and keeps them from crossing each other or the frame's update.
 * Requests are either reserved or carried out on the main thread, where OnSaveGame hands over its
 * records. A manual record is packed and stored in the call; an automatic one waits in asRequest_
 * until the forced unlock packs it and a worker stores it. The save lock guards the game's state,
 * while the atomic flags tell the threads how the worker stands.
 */
#include "framework/app/SaveRecorder.h"

#include <algorithm>
#include <vector>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/ShellSupport.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/data/Property.h"
#include "framework/data/WriteFailure.h"
#include "framework/services/VelmoBase.h"

namespace velmo {
namespace {

constexpr int kLockPollMillis = 10;

// An array of the same length is overwritten in place, so whoever holds it sees the new values;
// otherwise dst gets a clone, or null for a null source.
template <class T>
void CopyValues(Array<T>& dst, const Array<T>& src) {
  if (src && dst && dst.Length() == src.Length()) {
    std::ranges::copy(src, dst.begin());
  } else {
    dst = src ? src.Clone() : nullptr;
  }
}

void CopyValues(Property& dst, const Property& src) {
  CopyValues(dst.ints, src.ints);
  CopyValues(dst.lngs, src.lngs);
  CopyValues(dst.strs, src.strs);
  if (!src.pros) {
    dst.pros = nullptr;
    return;
  }
  // Existing children are reused when the counts match, and the recursion below fills them in
  // place.
  if (!dst.pros || dst.pros.Length() != src.pros.Length()) dst.pros = Array<Ref<Property>>(src.pros.Length());
  for (int i = 0; i < src.pros.Length(); ++i) {
    Ref<Property>& child = dst.pros[i];
    if (!src.pros[i]) {
      child = nullptr;
      continue;
    }
    if (!child) child = New<Property>();
    CopyValues(*child, *src.pros[i]);
  }
}

void ReportAutoSaveFailure(const std::exception& error, bool toast) {
  Log::Info(error);
  if (!toast) return;
  const String told = WriteFailure::MessageFor(error);
  ShowShortToast(told.IsNull() ? Log::Describe(error) : told);
}

}  // namespace

SaveRecorderBase::~SaveRecorderBase() {
  // A recorder made later has already taken the place, and must keep it when the older one goes.
  if (objectInstance_ == this) objectInstance_ = nullptr;
}

SaveRecorder::~SaveRecorder() = default;

// --- Asking for a save

void SaveRecorder::SaveGame(bool automatic, bool immediate) {
  IApplication::RunOnUiThread([&] {
    if (!immediate) {
      // Several requests of one kind before the next forced unlock end in a single save.
      saveReserve_[automatic] = true;
      return;
    }
    SaveNow(automatic);
    if (IApplication* app = IApplication::TryGetInstance()) app->StartAsyncConnectThread();
  });
}

void SaveRecorder::SaveNow(bool automatic) {
  Lock();
  // The guard releases this level even when one of the calls below throws.
  const ScopeGuard unlock([this] { Unlock(false); });
  VelmoBase* service = VelmoBase::TryGetInstance();
  // An automatic save that is still waiting would be older than this one. The wait for a running
  // writer happens with the save lock held.
  if (!automatic) CancelAutoSave();
  if (service) service->OnSaveGameBegin();
  PreSaveGame();
  OnSaveGame(automatic);
  PostSaveGame();
  if (service) service->OnSaveGameEnd();
}

void SaveRecorder::SaveSystem() {
  IApplication::RunOnUiThread([this] { OnSaveSystem(); });
}

void SaveRecorder::SaveGame(bool automatic, Ref<PropertyBase> property, PackMethod packMethod,
                            PreSaveMethod preSaveMethod, PostSaveMethod postSaveMethod, PrePackMethod prePackMethod,
                            PostPackMethod postPackMethod, bool log) {
  Request request{std::move(property),
                  std::move(packMethod),
                  std::move(preSaveMethod),
                  std::move(postSaveMethod),
                  std::move(prePackMethod),
                  std::move(postPackMethod),
                  log};
  // An automatic request is only queued here. At termination it takes the manual path instead,
  // since no later frame can be counted on to pack it.
  if (automatic && !IApplication::IsTermination()) return RequestAutoSave(std::move(request));
  CancelAutoSave();
  const Bytes data = MakeSaveData(request);
  if (request.postSave) request.postSave(data);
}

// The blobs are packed straight into the record's stream, so the packed ones exist only in the bytes returned, and the
// record keeps its own.
Bytes SaveRecorder::MakeSaveData(const Request& request) {
  constexpr int64_t kSpareQuarters = 5;
  const auto* plain = dynamic_cast<const Property*>(request.property.Get());
  const Ref<Property> copy = plain ? nullptr : request.property->ToProperty();
  const Property& record = plain ? *plain : *copy;

  if (request.preSave) request.preSave();
  if (request.prePack) request.prePack();
  // After a record of 1000 bytes the stream starts with 1250. The product is capped while it is
  // still 64 bits wide, before it is narrowed to int.
  ByteArrayOutputStream os(static_cast<int>(std::min<int64_t>(lastRecordLength_ / 4 * kSpareQuarters, INT32_MAX)));
  // Where each blob lies in the stream, for the method that looks at them.
  std::vector<std::pair<int64_t, int64_t>> blobs(record.Size(Property::TYPE_BIN));
  // Offsets are noted rather than pointers, because the stream's buffer may move as it grows.
  record.ToByteArray(os, [&](int id, OutputStream& out) {
    blobs[id].first = os.Size();
    request.pack(id, out);
    blobs[id].second = os.Size();
  });
  // Only this callback needs the blobs apart, so they are copied out for it alone: a blob from 100
  // to 160 becomes an array of 60 bytes.
  if (request.postPack) {
    const std::span<const uint8_t> bytes = os.Contents();
    const Array<Bytes> packed(static_cast<int>(blobs.size()));
    for (int id = 0; id < packed.Length(); ++id) {
      packed[id] = Bytes::From(bytes.subspan(blobs[id].first, blobs[id].second - blobs[id].first));
    }
    request.postPack(packed);
  }
  // The size has to be read before the stream gives its contents away.
  lastRecordLength_ = os.Size();
  return os.TakeByteArray();
}

// --- The automatic save

void SaveRecorder::RequestAutoSave(Request request) {
  // There is room for one waiting request: a newer one replaces it, along with its list of forms.
  asForms_.Clear();
  if (const FormManagerBase* manager = IApplication::FindFormManager()) {
    for (const Ref<FormBase>& form : manager->Forms()) {
      if (form->IsAlive()) asForms_.Add(form);
    }
  }
  asRequest_ = std::move(request);
  // Only a save that is being written can be overtaken; its postSave may learn of it through
  // IsBreak.
  asRedo_ = asWriting_.load();
}

bool SaveRecorder::CheckSaveForm() const {
  const FormManagerBase* manager = IApplication::FindFormManager();
  const Ref<FormBase> top = manager ? manager->GetTopForm() : nullptr;
  return top && asForms_.Contains(top);
}

// True while another form lies over those of the request. Throws once they cannot come back.
bool SaveRecorder::WaitSaveForm() const {
  if (CheckSaveForm()) return false;
  const FormManagerBase* manager = IApplication::FindFormManager();
  // With fewer than two forms open, nothing lies beneath the top one that could come back.
  if (!manager || manager->GetFormsNum() < 2) throw InvalidOperationException(u"serialize failure (changed form)");
  return true;
}

void SaveRecorder::StartDueAutoSave() {
  // One writer at a time: a request that comes due meanwhile stays for a later call.
  if (!asRequest_ || asWriting_) return;
  try {
    if (WaitSaveForm()) return;
  } catch (const InvalidOperationException& error) {
    return ReportAutoSaveFailure(error, std::exchange(asRequest_, std::nullopt)->log);
  }

  // The request is taken out before packing, so one that fails is not tried again in the next
  // frame.
  const Request request = *std::exchange(asRequest_, std::nullopt);
  asRedo_ = false;
  try {
    const int64_t beginTime = JSystem::CurrentTimeMillis();
    PreSaveGame();
    const Bytes data = MakeSaveData(request);
    const int64_t packTime = JSystem::CurrentTimeMillis() - beginTime;
    // The thread holds its own copies of the request and the data handles, and a reference that
    // keeps the recorder alive until it ends.
    const auto writer = New<JThread>([=, self = Ref(this)] { self->AutoSaveRun(request, data, beginTime, packTime); });
    // Set before the start: a quick writer could otherwise clear the flag first and leave it
    // standing for good.
    asWriting_ = true;
    writer->Start();
  } catch (const std::exception& error) {
    asWriting_ = false;
    {
      const std::lock_guard lock(asWriteFailureMutex_);
      // This failure came before any writing, so an older write failure must not be taken for its
      // cause.
      asWriteFailure_ = std::nullopt;
    }
    asFailed_ = true;
    ReportAutoSaveFailure(error, request.log);
    ReportSwallowed("Packing an automatic save", error);
  }
}

void SaveRecorder::AutoSaveRun(const Request& request, const Bytes& data, int64_t beginTime, int64_t packTime) {
  // Lowered last and on every way out, so that those who wait for the writer also wait for
  // PostSaveGame and the failure's report.
  const ScopeGuard finished([this] { asWriting_ = false; });
  try {
    if (request.postSave) request.postSave(data);
    IApplication::RunOnUiThread([this] { PostSaveGame(); });
    if (request.log && !IsBreak()) {
      const int64_t total = JSystem::CurrentTimeMillis() - beginTime;
      ShowShortToast(Concat(u"try : 1\npack : ", packTime, u" ms\ntotal : ", total, u" ms"));
    }
  } catch (const std::exception& error) {
    {
      const std::lock_guard lock(asWriteFailureMutex_);
      asWriteFailure_ = WriteFailure::Of(error);
    }
    asFailed_ = true;
    ReportAutoSaveFailure(error, request.log);
  }
}

std::optional<WriteFailure> SaveRecorder::TakeAutoSaveWriteFailure() {
  const std::lock_guard lock(asWriteFailureMutex_);
  return std::exchange(asWriteFailure_, std::nullopt);
}

// A request whose forms are covered by another one does not count, as it may wait for long.
bool SaveRecorder::IsAutoSaving() const { return asWriting_ || (asRequest_ && CheckSaveForm()); }

void SaveRecorder::WaitForWriter() {
  IApplication::Wait([this] { return !asWriting_; }, 1, 0);
}

void SaveRecorder::CancelAutoSave() {
  // Raised first, so that a postSave already running can see IsBreak and stop early. Both flags
  // fall only after the writer has ended.
  asCancel_ = true;
  const ScopeGuard done([this] { asCancel_ = asRedo_ = false; });
  IApplication::RunOnUiThread([this] { asRequest_.reset(); });
  WaitForWriter();
}

void SaveRecorder::FlushAutoSave() {
  // StartDueAutoSave does nothing while a writer runs, hence the wait before it; the second wait
  // is for the writer it starts. A request with its forms covered stays pending.
  WaitForWriter();
  StartDueAutoSave();
  WaitForWriter();
}

// --- The save lock

void SaveRecorder::Lock() {
  const auto take = [this] {
    // The mutex covers only the look at owner and count, not the time the save lock is held. The
    // owner passes again and adds a level.
    const std::lock_guard lock(lockMutex_);
    if (lockThreadCount_ > 0 && lockThread_ != std::this_thread::get_id()) return false;
    lockThread_ = std::this_thread::get_id();
    ++lockThreadCount_;
    return true;
  };
  while (!take()) {
    // At termination the frame may never release the lock, so a worker gives up then.
    if (IApplication::CheckUiThread()) {
      // The holder may itself be waiting for something to run on the main thread; without this the
      // two would wait for each other.
      IApplication::ExecuteUIMethods();
      SleepThroughAbort(kLockPollMillis);
    } else {
      JThread::Sleep(kLockPollMillis);
    }
  }
}

void SaveRecorder::Unlock(bool forced) {
  {
    const std::lock_guard lock(lockMutex_);
    // At three levels a plain unlock leaves two, a forced one none.
    if (--lockThreadCount_ <= 0 || forced) {
      lockThreadCount_ = 0;
      lockThread_ = {};
    }
  }
  if (!forced) return;
  IApplication::RunOnUiThread([this] {
    // The reserved saves go first, so an automatic one among them is packed by the next call in
    // the same frame.
    RunReservedSaves();
    StartDueAutoSave();
  });
}

void SaveRecorder::RunReservedSaves() {
  // Manual comes before automatic: the other way round, the manual save would cancel the request
  // just queued.
  for (const bool automatic : {false, true}) {
    if (std::exchange(saveReserve_[automatic], false)) Survive("A reserved save", [&] { SaveGame(automatic, true); });
  }
}

// --- Records

void SaveRecorder::CopyProperty(Property& dst, PropertyBase& src) {
  const auto* plain = dynamic_cast<const Property*>(&src);
  CopyValues(dst, plain ? *plain : *src.ToProperty());
}

// Needs dst.bins to have at least as many places as src; places beyond those keep their blobs.
Property& SaveRecorder::SetBin(Property& dst, const Array<Bytes>& src) {
  for (int i = 0; i < src.Length(); ++i) dst.bins[i] = src[i];
  return dst;
}

}  // namespace velmo
