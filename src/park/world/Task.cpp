#include "park/world/Task.h"

#include <vector>

#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"

namespace merrow {
namespace {

// By id.
#define MERROW_ROW(name) #name,
constexpr const char* kNames[] = {MERROW_TASK_IDS(MERROW_ROW)};
#undef MERROW_ROW

// Saved beside each id. Only the number is read back.
constexpr char16_t kIdFamily[] = u"game.task.EntityTask";

String NameOf(TaskId id) {
  const int number = Ordinal(id);
  return number >= 0 && number < std::ssize(kNames) ? String::FromUtf8(kNames[number]) : Concat(number);
}

void WriteIdTexts(OutputStream& stream, TaskId id) {
  StreamUtil::WriteBoolean(stream, true);
  StreamUtil::WriteString(stream, NameOf(id));
  StreamUtil::WriteString(stream, kIdFamily);
  StreamUtil::WriteString(stream, Concat(kIdFamily, u'.', Ordinal(id)));
  StreamUtil::WriteInt(stream, Ordinal(id));
}

bool IsNamed(TaskId id) { return Ordinal(id) >= 0 && Ordinal(id) < std::ssize(kNames); }

// What is saved of an id is the same for every task that has it, so each named id is packed once.
const Bytes& PackedId(TaskId id) {
  static const std::vector<Bytes> packed = [] {
    std::vector<Bytes> ids;
    for (int number = 0; number < std::ssize(kNames); ++number) {
      ByteArrayOutputStream os;
      WriteIdTexts(os, TaskId{number});
      ids.push_back(os.TakeByteArray());
    }
    return ids;
  }();
  return packed[static_cast<size_t>(Ordinal(id))];
}

void WriteId(OutputStream& stream, TaskId id) {
  // Saved texts are collected for translation as they are written.
  if (Config::SAVEDATA_LOCALIZE || !IsNamed(id)) return WriteIdTexts(stream, id);
  stream.Write(PackedId(id));
}

TaskId ReadId(InputStream& stream) {
  constexpr int kTexts = 3;
  if (!StreamUtil::ReadBoolean(stream)) throw IOException(u"A saved task has no id.");
  for (int i = 0; i < kTexts; ++i) StreamUtil::ReadString(stream);
  return TaskId{StreamUtil::ReadInt(stream)};
}

template <class T>
String Listed(const Array<T>& items) {
  return items ? Concat(u'[', String::Join(u", ", items), u']') : u"";
}

}  // namespace

Task::Task(TaskId id, const Array<int>& ints, Array<float> floats, Ref<Entity> entity)
    : Id(id), I(ints ? ints.Clone() : nullptr), F(std::move(floats)), Opt(std::move(entity)) {}

String Task::GetDebugString(int index) const {
  return Concat(u'[', index, u"][", NameOf(Id), u']', Listed(I), Listed(F), u'\n');
}

void Task::Serialize(OutputStream& stream) const {
  WriteId(stream, Id);
  StreamUtil::WriteInt(stream, Frame);
  StreamUtil::WriteInt(stream, Count);
  StreamUtil::WriteArray(stream, I);
  StreamUtil::WriteArray(stream, F);
  Entity::WriteReference(stream, Opt);
}

void Task::Deserialize(InputStream& stream) {
  Id = ReadId(stream);
  Frame = StreamUtil::ReadInt(stream);
  Count = StreamUtil::ReadInt(stream);
  I = StreamUtil::ReadArray<Array<int>>(stream);
  F = StreamUtil::ReadArray<Array<float>>(stream);
  Entity::ReadReference(stream, Opt);
}

}  // namespace merrow
