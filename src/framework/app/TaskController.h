#pragma once

#include <functional>

#include "framework/app/Id.h"
#include "framework/base/Vocabulary.h"
#include "framework/data/ISerializable.h"
#include "framework/data/PointF.h"

namespace velmo {
class Graphics;
}

// Scripts that run one step a frame, as a tree of nodes that can be saved.
namespace velmo::task {

class Task;

// Cuts a node's life into phases. Each call in a step claims the next `length` frames.
class TaskFrameChecker {
 public:
  // The phases count from the node's frame as it is now.
  void Start(const Task& task);

  // Whether the node is in that phase; a length of 0 is an instant.
  bool Check(int length) { return End(length) && Frame < std::max(length, 1); }
  // Whether it has reached it.
  bool End(int length) {
    Frame = taskFrame_ - Length;
    Length += length;
    return length == 0 ? Frame == 0 : Frame >= 0;
  }
  // Whether the node, whose step may have moved its frame since, has run past every phase checked.
  bool IsFinished() const;
  operator int() const { return Frame; }

  int Frame = 0;   // Within the phase checked last.
  int Length = 0;  // Of all the phases checked.

 private:
  const Task* task_ = nullptr;
  int taskFrame_ = 0;
};

// An option that is saved with its node.
class TaskOption : public Object, public ISerializable {
 public:
  // So that it can be read back. The name goes into the TextTable.
  static void Register(const String& typeName, std::function<Ref<TaskOption>()> make);
  virtual String TypeName() const = 0;
};

class Task : public Object {
 public:
  // For the owner's drawing.
  struct PaintInfo {
    using RenderMethod = std::function<void(Graphics& g, float x, float y, float h, int sebId, int frame)>;

    explicit PaintInfo(bool autoReset = true) : AutoReset(autoReset) {}
    // Everything but the arguments, the switch and the callback.
    void Reset();
    void SetSeb(int seb, int frame);
    PaintInfo& SetArgs(Array<int> args);
    PaintInfo& SetRender(RenderMethod render);

    PointF Pos;
    int Seb = -1, Frame = -1, Dir = -1, State = -1;
    Array<int> Args;
    bool AutoReset;  // Before every step.
    RenderMethod Render;
  };

  explicit Task(velmo::Id id = velmo::Id::Empty, const Array<int>& ints = nullptr);
  // The int and long parameters are copied; the others are shared.
  Task(velmo::Id id, const Array<int>& ints, const Array<int64_t>& longs, Array<float> floats, Array<String> texts,
       Ref<Object> option);

  int& operator[](int index) const { return I[index]; }
  int Length() const { return I.Length(); }
  bool IsFinished() const { return Id == velmo::Id::kNone && Childs.IsEmpty(); }
  String ToString() const { return Concat(u"[", Id.ToString(), u",Frame=", Frame, u"] "); }

  // With its successors and children.
  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream, int depth = 0);

  velmo::Id Id;    // What it does; empty once it has ended.
  int Frame = -1;  // The step may set it.
  int Count = -1;
  Array<int> I;
  Array<int64_t> L;
  Array<float> F;
  Array<String> S;
  Ref<Object> Opt;  // Saved only if it is a TaskOption.
  Ref<Task> Next;
  List<Ref<Task>> Childs;  // Heads of chains, which run before this node in every frame.
  std::optional<PaintInfo> Paint;
  TaskFrameChecker FrameChecker;
};

inline void TaskFrameChecker::Start(const Task& task) {
  *this = {};
  task_ = &task;
  taskFrame_ = task.Frame;
}

inline bool TaskFrameChecker::IsFinished() const { return (task_ ? task_->Frame : taskFrame_) >= Length; }

class TaskController : public Object {
 public:
  // Sets `finish` to end the node.
  using DoTaskMethod = std::function<void(TaskController& controller, Task& task, bool& finish)>;

  explicit TaskController(DoTaskMethod method = nullptr) : DoTask(std::move(method)) {}

  // One frame. A node that ends hands over to its successor at once.
  void Update();

  // After the node added last, or the running one; else at the end.
  virtual Ref<Task> Add(Ref<Task> add);
  // The next node goes to the front.
  void BeginInsert() { beginInsert_ = true; }
  // The nodes added between these form a chain of children of the node added last.
  void BeginChilds();
  void EndChilds();
  // Its children still run to their end.
  void Remove(Task& task) { task.Id = Id::Empty; }
  virtual void Clear() { first_ = pointer_ = nullptr; }

  // Depth first.
  Ref<Task> Search(int id) const;
  List<Ref<Task>> SearchAll(int id) const;
  bool Empty() const { return !first_; }
  const Ref<Task>& First() const { return first_; }
  Id FirstId() const { return first_ ? first_->Id : Id::Empty; }
  Ref<Task> Last() const { return first_ ? Chain().Last() : nullptr; }
  int GetTotal() const { return Chain().Count(); }
  String ToString() const;

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

  DoTaskMethod DoTask;

 protected:
  virtual void OnBeginTask() {}
  virtual void OnEndTask() {}

 private:
  // Each answers whether it has finished.
  bool Run(Ref<Task> task);
  bool Step(Task& task);
  List<Ref<Task>> Chain() const;

  Ref<Task> first_;
  Ref<Task> pointer_;
  List<Ref<Task>> stack_;
  bool beginInsert_ = false;
};

}  // namespace velmo::task
