/*
 * Runs scripts as chains of nodes, where a node can own further chains as children. Update works
 * on the head of the main chain; Run takes the children first and then calls Step, which hands the
 * node to the DoTask callback. During that call pointer_ is the running node, so Add and
 * BeginChilds grow the tree right there; while a script is being built, it follows the node added
 * last. Saving walks the same tree recursively, and reading must take the fields in exactly the
 * order in which they were written.
 */
#include "framework/app/TaskController.h"

#include "framework/base/Log.h"
#include "framework/data/StreamUtil.h"
#include "framework/text/TextTable.h"

namespace velmo::task {
namespace {

// Far more than any script needs, and too few to exhaust the stack.
constexpr int kDeepestSavedNode = 2000;

Dictionary<String, std::function<Ref<TaskOption>()>>& OptionTypes() {
  // Made on first use, so Register also works from static initializers in other source files.
  static Dictionary<String, std::function<Ref<TaskOption>()>> types;
  return types;
}

// A node comes before its children, and they come before its successor. Only children cost stack
// depth.
void Collect(Ref<Task> task, int id, List<Ref<Task>>& found) {
  for (; task; task = task->Next) {
    if (task->Id == id) found.Add(task);
    for (const Ref<Task>& child : task->Childs) Collect(child, id, found);
  }
}

}  // namespace

void TaskOption::Register(const String& typeName, std::function<Ref<TaskOption>()> make) {
  // The name must equal the TypeName() of what `make` returns, because Deserialize finds the maker
  // by the saved name.
  OptionTypes().Set(typeName, std::move(make));
}

// --- A node

void Task::PaintInfo::Reset() {
  Pos = {};
  Seb = Frame = Dir = State = -1;
}

void Task::PaintInfo::SetSeb(int seb, int frame) {
  Seb = seb;
  Frame = frame;
}

Task::PaintInfo& Task::PaintInfo::SetArgs(Array<int> args) {
  Args = std::move(args);
  return *this;
}

Task::PaintInfo& Task::PaintInfo::SetRender(RenderMethod render) {
  Render = std::move(render);
  return *this;
}

// The copy keeps a step that writes through operator[] from changing the caller's array. A null
// array stays null.
Task::Task(velmo::Id id, const Array<int>& ints) : Id(std::move(id)), I(ints ? ints.Clone() : ints) {}

Task::Task(velmo::Id id, const Array<int>& ints, const Array<int64_t>& longs, Array<float> floats, Array<String> texts,
           Ref<Object> option)
    : Id(std::move(id)),
      I(ints ? ints.Clone() : ints),
      L(longs ? longs.Clone() : longs),
      F(std::move(floats)),
      S(std::move(texts)),
      Opt(std::move(option)) {}

void Task::Serialize(OutputStream& stream) const {
  StreamUtil::WriteObject(stream, Id);
  StreamUtil::WriteInt(stream, Frame);
  StreamUtil::WriteInt(stream, Count);
  StreamUtil::WriteArray(stream, I);
  StreamUtil::WriteArray(stream, L);
  StreamUtil::WriteArray(stream, F);
  StreamUtil::WriteArray(stream, S);

  const Ref<TaskOption> option = As<TaskOption>(Opt);
  StreamUtil::WriteBoolean(stream, option != nullptr);
  if (option) {
    StreamUtil::WriteInt(stream, TextTable::Regist(option->TypeName()));
    StreamUtil::WriteObject(stream, option);
  }
  StreamUtil::WriteObject(stream, Next);
  StreamUtil::WriteInt(stream, Childs.Count());
  // Children are written without a presence flag, unlike Next, so the list must not hold null.
  for (const Ref<Task>& child : Childs) child->Serialize(stream);

  // The Render callback is not saved; after loading, the owner has to set it again.
  StreamUtil::WriteBoolean(stream, Paint.has_value());
  if (!Paint) return;
  Paint->Pos.Serialize(stream);
  for (const int value : {Paint->Seb, Paint->Frame, Paint->Dir, Paint->State}) StreamUtil::WriteInt(stream, value);
  StreamUtil::WriteArray(stream, Paint->Args);
  StreamUtil::WriteBoolean(stream, Paint->AutoReset);
}

void Task::Deserialize(InputStream& stream, int depth) {
  // Successors add to the depth just as children do. Starting from 0, a plain chain of 2001 nodes
  // still passes, and one more throws.
  if (depth > kDeepestSavedNode) throw IOException(u"tasks are nested too deeply");
  const auto readNode = [&] {
    const Ref<Task> node = New<Task>();
    node->Deserialize(stream, depth + 1);
    return node;
  };
  Id = StreamUtil::ReadObject<velmo::Id>(stream);
  Frame = StreamUtil::ReadInt(stream);
  Count = StreamUtil::ReadInt(stream);
  I = StreamUtil::ReadArray<Array<int>>(stream);
  L = StreamUtil::ReadArray<Array<int64_t>>(stream);
  F = StreamUtil::ReadArray<Array<float>>(stream);
  S = StreamUtil::ReadArray<Array<String>>(stream);

  Opt = nullptr;
  if (StreamUtil::ReadBoolean(stream)) {
    const Ref<TaskOption> option = OptionTypes()[TextTable::Get(StreamUtil::ReadInt(stream))]();
    Opt = StreamUtil::ReadObject(stream, option);
  }
  // Reads the flag that WriteObject put before the node, and then the node through readNode, which
  // carries the depth on.
  Next = StreamUtil::ReadBoolean(stream) ? readNode() : nullptr;
  Childs.Clear();
  for (int left = StreamUtil::ReadInt(stream); left > 0; --left) Childs.Add(readNode());

  Paint.reset();
  if (!StreamUtil::ReadBoolean(stream)) return;
  Paint = PaintInfo();
  Paint->Pos.Deserialize(stream);
  for (int* value : {&Paint->Seb, &Paint->Frame, &Paint->Dir, &Paint->State}) *value = StreamUtil::ReadInt(stream);
  Paint->Args = StreamUtil::ReadArray<Array<int>>(stream);
  Paint->AutoReset = StreamUtil::ReadBoolean(stream);
}

// --- Running

void TaskController::Update() {
  // With no nodes, neither hook is called. The loop below runs successors in the same frame for as
  // long as the head finishes; it tests first_ again after Run because a step may have called
  // Clear.
  if (!first_) return;
  OnBeginTask();
  while (first_ && Run(first_) && first_) first_ = Ref<Task>(first_->Next);
  OnEndTask();
}

// Holding the node by value keeps it alive even if its own step clears the controller.
bool TaskController::Run(Ref<Task> task) {
  // A step that gives its node the first children runs again after them.
  for (bool again = true; again;) {
    List<Ref<Task>>& chains = task->Childs;
    // The index moves on only past a chain that is still busy. A successor takes its predecessor's
    // slot and runs in this frame; when a chain is used up, the next one slides into the slot.
    for (int i = 0; i < chains.Count();) {
      if (!Run(chains[i])) {
        ++i;
      } else if (Ref<Task> next = chains[i]->Next) {
        chains[i] = std::move(next);
      } else {
        chains.RemoveAt(i);
      }
    }
    // A node that was removed or has ended is not stepped again; it stays only until its children
    // are done.
    if (task->Id == Id::kNone) break;
    const bool hadChildren = !chains.IsEmpty();
    const bool finished = Step(*task);
    if (finished) task->Id = Id::Empty;
    // If the first step adds a child and does not finish, the child runs and the step is called
    // again in the same frame, so it sees Frame 0 and then 1.
    again = !finished && !hadChildren && !chains.IsEmpty();
  }
  return task->IsFinished();
}

bool TaskController::Step(Task& task) {
  pointer_ = Ref<Task>(&task);
  // Once the step is over, Add appends to the end of the main chain again.
  const ScopeGuard leave([&] { pointer_ = nullptr; });
  ++task.Frame;
  ++task.Count;
  if (task.Paint && task.Paint->AutoReset) task.Paint->Reset();
  const DoTaskMethod step = DoTask;
  // Without a callback every node ends as soon as it is stepped.
  if (!step) return true;

  // Must follow the increment of Frame, from which the phases are counted.
  task.FrameChecker.Start(task);
  bool finish = false;
  try {
    step(*this, task, finish);
  } catch (const Exception& error) {
    Log::Info(Concat(u"タスクの実行に失敗しました:", task.ToString(), u" : ", error.ToString()));
    // The exception leaves Update as well, so OnEndTask is not called for this frame.
    throw;
  }
  return finish;
}

// --- Building and searching

Ref<Task> TaskController::Add(Ref<Task> add) {
  if (std::exchange(beginInsert_, false) || !first_) {
    if (first_) add->Next = first_;
    first_ = add;
  } else if (pointer_) {
    // With A, B and pointer_ at A, adding C gives A, C, B. The next node then lands after C.
    add->Next = std::exchange(pointer_->Next, add);
  } else {
    Last()->Next = add;
  }
  return pointer_ = add;
}

void TaskController::BeginChilds() {
  if (!first_) Add(New<Task>());
  if (!pointer_) pointer_ = first_;
  stack_.Add(pointer_);
  // An empty node heads the new chain, so that Add has something to follow; it finishes at once
  // when run. Add A, BeginChilds, add B, EndChilds, add D: B runs under A, and D succeeds A.
  pointer_ = New<Task>();
  stack_.Last()->Childs.Add(pointer_);
}

void TaskController::EndChilds() {
  if (!stack_.IsEmpty()) pointer_ = stack_.TakeLast();
}

List<Ref<Task>> TaskController::Chain() const {
  List<Ref<Task>> chain;
  // Children are left out, so GetTotal and ToString cover the main chain only.
  for (Ref<Task> task = first_; task; task = task->Next) chain.Add(task);
  return chain;
}

List<Ref<Task>> TaskController::SearchAll(int id) const {
  List<Ref<Task>> found;
  Collect(first_, id, found);
  return found;
}

Ref<Task> TaskController::Search(int id) const {
  const List<Ref<Task>> found = SearchAll(id);
  return found.IsEmpty() ? nullptr : found.First();
}

String TaskController::ToString() const {
  List<String> lines;
  for (const Ref<Task>& task : Chain()) lines.Add(Concat(u"[", lines.Count(), u"] ", task->ToString()));
  return String::Join(u"\n", lines);
}

// Only the tree is written. The controller that reads it needs a DoTask of its own.
void TaskController::Serialize(OutputStream& stream) const { StreamUtil::WriteObject(stream, first_); }

void TaskController::Deserialize(InputStream& stream) {
  if (Ref<Task> head = StreamUtil::ReadObject<Task>(stream)) first_ = std::move(head);
}

}  // namespace velmo::task
