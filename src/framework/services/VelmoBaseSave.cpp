#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/Config.h"
#include "framework/services/ITapjoy.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"

namespace velmo {
namespace {

constexpr int kBlockVersion = 1;
constexpr int kSystemFlags = 0xFFFF;

void WriteCounters(OutputStream& os, const List<VelmoBase::AccessCount>& counters) {
  StreamUtil::WriteByte(os, counters.Count());
  for (const VelmoBase::AccessCount& counter : counters) {
    StreamUtil::WriteString(os, counter.name);
    StreamUtil::WriteLong(os, counter.value);
  }
}

List<VelmoBase::AccessCount> ReadCounters(InputStream& stream) {
  List<VelmoBase::AccessCount> counters;
  const int count = StreamUtil::ReadByte(stream);
  for (int i = 0; i < count; ++i) {
    String name = StreamUtil::ReadString(stream);
    counters.Add({std::move(name), StreamUtil::ReadLong(stream)});
  }
  return counters;
}

void RefreshOfferWall(VelmoBase& service) {
  if (ITapjoy* wall = service.GetTapjoy()) wall->CallBalance();
}

}  // namespace

void VelmoBase::ConnectTask::Serialize(OutputStream& os) const {
  StreamUtil::WriteString(os, url_);
  StreamUtil::WriteBoolean(os, !send_.IsNull());
  if (send_) StreamUtil::Write(os, send_, true);
  StreamUtil::WriteLong(os, time_);
  StreamUtil::WriteByte(os, count_);
  StreamUtil::WriteByte(os, dayMax_);
  StreamUtil::WriteByte(os, countMax_);
}

VelmoBase::ConnectTask VelmoBase::ConnectTask::Deserialize(InputStream& stream) {
  ConnectTask task;
  task.url_ = StreamUtil::ReadString(stream);
  if (StreamUtil::ReadBoolean(stream)) task.send_ = ServiceReply::ReadBlock(stream);
  task.time_ = StreamUtil::ReadLong(stream);
  task.count_ = StreamUtil::ReadByte(stream);
  task.dayMax_ = StreamUtil::ReadByte(stream);
  task.countMax_ = StreamUtil::ReadByte(stream);
  return task;
}

Bytes VelmoBase::Write() {
  if (!init_) return Bytes::Empty();
  ByteArrayOutputStream os;
  StreamUtil::WriteByte(os, kBlockVersion);
  {
    const std::lock_guard lock(identityLock_);
    StreamUtil::WriteString(os, userId_);
    StreamUtil::WriteString(os, friendId_);
  }
  StreamUtil::WriteByte(os, accountType_);
  StreamUtil::WriteInt(os, startCount_);
  StreamUtil::WriteLong(os, reserved1_);
  StreamUtil::WriteInt(os, flag_ & kSystemFlags);
  StreamUtil::WriteLong(os, reserved2_);
  {
    const std::lock_guard lock(countersLock_);
    WriteCounters(os, accessCounter_);
    WriteCounters(os, userCounter_);
  }
  {
    const std::lock_guard lock(tasksLock_);
    StreamUtil::WriteInt(os, connectTaskList_.Count());
    for (const ConnectTask& task : connectTaskList_) task.Serialize(os);
  }
  OnWrite(os);
  return os.ToByteArray();
}

void VelmoBase::Load(const Bytes& data) {
  if (data.IsNullOrEmpty()) return;
  ByteArrayInputStream stream(data);
  const int version = StreamUtil::ReadByte(stream);
  String userId = StreamUtil::ReadString(stream);
  String friendId = StreamUtil::ReadString(stream);
  {
    const std::lock_guard lock(identityLock_);
    userId_ = std::move(userId);
    friendId_ = std::move(friendId);
  }
  accountType_ = StreamUtil::ReadByte(stream);
  startCount_ = StreamUtil::ReadInt(stream);
  reserved1_ = StreamUtil::ReadLong(stream);
  flag_ = StreamUtil::ReadInt(stream);
  if (version > 0) reserved2_ = StreamUtil::ReadLong(stream);

  List<AccessCount> common = ReadCounters(stream);
  List<AccessCount> user = ReadCounters(stream);
  {
    const std::lock_guard lock(countersLock_);
    accessCounter_ = std::move(common);
    userCounter_ = std::move(user);
  }
  const int tasks = StreamUtil::ReadInt(stream);
  List<ConnectTask> loaded;
  for (int i = 0; i < tasks; ++i) loaded.Add(ConnectTask::Deserialize(stream));
  {
    const std::lock_guard lock(tasksLock_);
    connectTaskList_ = std::move(loaded);
  }
  OnLoad(stream);
}

Bytes VelmoBase::WriteGame() {
  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, flag_ & ~kSystemFlags);
  OnWriteGame(os);
  return os.ToByteArray();
}

void VelmoBase::LoadGame(const Bytes& data) {
  RefreshOfferWall(*this);
  if (!data.IsNullOrEmpty()) {
    ByteArrayInputStream stream(data);
    const int gameFlags = StreamUtil::ReadInt(stream);
    flag_ = gameFlags | (flag_ & kSystemFlags);
    OnLoadGame(stream);
  }
  GetInstance().SetGameState(true);
}

void VelmoBase::NewGame(bool take) {
  RefreshOfferWall(*this);
  flag_ &= kSystemFlags;
  OnNewGame(take);
  GetInstance().SetGameState(true);
}

}  // namespace velmo
