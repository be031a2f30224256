#include "park/world/Task.h"

#include <new>
#include <utility>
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

// The blocks of the tasks that one thread has let go, ready for the next ones that it makes. A block may go to another
// thread's list than the one that it came from: they are all the heap's.
class FreeTaskBlocks {
 public:
  ~FreeTaskBlocks() {
    while (first_) ::operator delete(Take(), sizeof(Task));
  }

  void* Take() {
    if (!first_) return nullptr;
    --count_;
    return std::exchange(first_, first_->next);
  }
  // Once the list is full, the heap has the block back.
  void Give(void* block) {
    if (count_ == kMostKept) return ::operator delete(block, sizeof(Task));
    first_ = new (block) FreeBlock{first_};
    ++count_;
  }

 private:
  // As many as a large park's visitors let go in one step, several times over.
  static constexpr int kMostKept = 1 << 14;

  struct FreeBlock {
    FreeBlock* next;
  };

  FreeBlock* first_ = nullptr;
  int count_ = 0;
};

// The address checker must see every block come back to the heap, to catch a task used after it has gone.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepsBlocks = false;
#else
constexpr bool kKeepsBlocks = true;
#endif

// Null once the thread's list has gone, for tasks that are let go after it at the thread's end.
FreeTaskBlocks* OwnFreeBlocks() {
  if (!kKeepsBlocks) return nullptr;
  thread_local bool ended = false;
  thread_local struct Holder : FreeTaskBlocks {
    ~Holder() { ended = true; }
  } blocks;
  return ended ? nullptr : &blocks;
}

template <class T>
String Listed(const Array<T>& items) {
  return items ? Concat(u'[', String::Join(u", ", items), u']') : u"";
}

}  // namespace

void* Task::operator new(size_t size) {
  if (FreeTaskBlocks* blocks = OwnFreeBlocks(); blocks && size == sizeof(Task)) {
    if (void* block = blocks->Take()) return block;
  }
  return ::operator new(size);
}

void Task::operator delete(void* block, size_t size) noexcept {
  FreeTaskBlocks* blocks = OwnFreeBlocks();
  if (!blocks || size != sizeof(Task)) return ::operator delete(block, size);
  blocks->Give(block);
}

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
