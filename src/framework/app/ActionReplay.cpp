// The frames and the replay file.
#include "framework/app/ActionReplay.h"

#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/Log.h"
#include "framework/data/StreamUtil.h"
#include "platform/Files.h"
#include "platform/Input.h"

namespace velmo {
namespace {

constexpr int kVersion = 1;
// A file of the old format begins with its number of frames, which is at least this.
constexpr int kOldFormat = 11;

Files::Path RecordFolder() { return Files::Path(IApplication::GetDataPath().ToUtf8()) / "rs"; }
// The player's own record files wait here, on disk, so that a crash cannot lose them.
Files::Path SetAsideFolder() { return RecordFolder().concat(".aside"); }
// What the replay set aside carries this mark, and the record files that it wrote carry the other; a folder of that
// name without its mark is not the replay's, and stays as it is. Neither mark is a record's name.
constexpr char kSetAsideMark[] = ".set-aside-by-replay";
constexpr char kReplayedMark[] = ".written-by-replay";

bool IsMark(const std::string& name) { return name == kSetAsideMark || name == kReplayedMark; }

// Anything, even a link that leads nowhere.
bool Occupied(const Files::Path& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

// Moves what stands at `path` out of the way to the first free name "PATH.1", "PATH.2", ... beside it, so that
// nothing of the player's is ever deleted to make room.
void MoveOutOfTheWay(const Files::Path& path) {
  for (int number = 1;; ++number) {
    Files::Path free = path;
    free.concat("." + std::to_string(number));
    if (Occupied(free)) continue;
    std::filesystem::rename(path, free);
    Log::Info(String::FromUtf8("ActionReplay: kept " + path.string() + " as " + free.string()));
    return;
  }
}

// The replay's own record files go; any other folder in their place is kept beside it.
void ClearRecordFolder() {
  const Files::Path folder = RecordFolder();
  if (!Occupied(folder)) return;
  const bool replayed = Files::IsFile(folder / kReplayedMark);
  if (replayed || (Files::IsFolder(folder) && std::filesystem::is_empty(folder))) return Files::DeleteFolder(folder);
  MoveOutOfTheWay(folder);
}

// The mark goes in before the folder moves, so that the two move as one.
void SetPlayersRecordsAside() {
  if (Occupied(SetAsideFolder())) MoveOutOfTheWay(SetAsideFolder());
  Files::CreateFolder(RecordFolder());
  Files::WriteText(RecordFolder() / kSetAsideMark, "");
  std::filesystem::rename(RecordFolder(), SetAsideFolder());
}

bool IsPlainFileName(const String& name) {
  return !name.IsNullOrEmpty() && name != u"." && !name.Contains(u"..") &&
         std::ranges::none_of(name, [](char16_t c) { return c == u'/' || c == u'\\' || c == 0; });
}

ActionReplay::Record ReadRecord(InputStream& stream, int version) {
  const bool old = version >= kOldFormat;
  ActionReplay::Record record;
  for (float& value : record.scrollDelta_) value = StreamUtil::ReadFloat(stream);
  for (float& value : record.position_) value = StreamUtil::ReadFloat(stream);
  if (!old) record.wheel_ = StreamUtil::ReadFloat(stream);
  if (!old && version >= 1) record.capture_ = StreamUtil::ReadBoolean(stream);
  for (int button = 0; button < (old ? 1 : 2); ++button) {
    for (auto* states : {&record.button_, &record.buttonDown_, &record.buttonUp_}) {
      (*states)[button] = StreamUtil::ReadBoolean(stream);
    }
  }
  return record;
}

void WriteRecord(OutputStream& stream, const ActionReplay::Record& record) {
  for (const float value : record.scrollDelta_) StreamUtil::WriteFloat(stream, value);
  for (const float value : record.position_) StreamUtil::WriteFloat(stream, value);
  StreamUtil::WriteFloat(stream, record.wheel_);
  StreamUtil::WriteBoolean(stream, record.capture_);
  for (int button = 0; button < 2; ++button) {
    for (const auto* states : {&record.button_, &record.buttonDown_, &record.buttonUp_}) {
      StreamUtil::WriteBoolean(stream, (*states)[button]);
    }
  }
}

Dictionary<String, Bytes> ReadRecordFiles(InputStream& stream) {
  Dictionary<String, Bytes> files;
  for (int left = StreamUtil::ReadInt(stream); left > 0; --left) {
    const String name = StreamUtil::ReadString(stream);
    if (!IsPlainFileName(name)) throw IOException(Concat(u"not a record file's name: ", name));
    const Bytes data = StreamUtil::Read(stream, true);
    files.Set(name, data ? data : Bytes::Empty());
  }
  return files;
}

}  // namespace

List<ActionReplay::Record> ActionReplay::records_;

void ActionReplay::Push(bool capture) {
  if (oldVersion_ && !replay_.IsEmpty()) return records_.Add(replay_.First());
  const Input& input = Input::Current();
  Record record{.position_ = {input.MousePosition().x, input.MousePosition().y, 0},
                .scrollDelta_ = {0, input.Wheel() / Input::kWheelStep},
                .wheel_ = input.Wheel(),
                .capture_ = capture};
  for (int button = 0; button < 2; ++button) {
    record.button_[button] = input.GetMouseButton(button);
    record.buttonDown_[button] = input.GetMouseButtonDown(button);
    record.buttonUp_[button] = input.GetMouseButtonUp(button);
  }
  records_.Add(record);
}

std::optional<ActionReplay::Record> ActionReplay::Pop() {
  return replay_.IsEmpty() ? std::nullopt : std::optional(replay_.TakeAt(0));
}

Bytes ActionReplay::Save() {
  ByteArrayOutputStream stream;
  StreamUtil::WriteInt(stream, kVersion);
  StreamUtil::WriteInt(stream, records_.Count());
  for (const Record& record : records_) WriteRecord(stream, record);
  CallPlatform<IOException>([&] {
    std::vector<std::string> names = Files::List(RecordFolder());
    std::erase_if(names, IsMark);
    StreamUtil::WriteInt(stream, static_cast<int>(names.size()));
    for (const std::string& name : names) {
      StreamUtil::WriteString(stream, String::FromUtf8(name));
      StreamUtil::Write(stream, Bytes::From(Files::Read(RecordFolder() / name).value()), true);
    }
  });
  return stream.ToByteArray();
}

// All of the file is read before anything is touched.
void ActionReplay::Load(const Bytes& data) {
  ByteArrayInputStream stream(data);
  const int version = StreamUtil::ReadInt(stream);
  const bool old = version >= kOldFormat;
  List<Record> frames;
  for (int left = old ? version : StreamUtil::ReadInt(stream); left > 0; --left)
    frames.Add(ReadRecord(stream, version));
  if (!old) {
    const Dictionary<String, Bytes> files = ReadRecordFiles(stream);
    Restore();
    CallPlatform<IOException>([&] {
      SetPlayersRecordsAside();
      Files::WriteText(RecordFolder() / kReplayedMark, "");
      for (const auto& [name, bytes] : files) Files::Write(RecordFolder() / name.ToUtf8(), bytes.Span());
    });
  }
  replay_ = std::move(frames);
  oldVersion_ = old;
}

// Only a folder that the replay set aside comes back, and its mark comes off once it is back (or when a crash left it
// in the player's folder before the move).
void ActionReplay::Restore() {
  CallPlatform<IOException>([] {
    if (Files::IsFile(SetAsideFolder() / kSetAsideMark)) {
      ClearRecordFolder();
      std::filesystem::rename(SetAsideFolder(), RecordFolder());
    }
    if (Files::IsFolder(RecordFolder())) Files::Delete(RecordFolder() / kSetAsideMark);
  });
}

}  // namespace velmo
