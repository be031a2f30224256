/*
 * Runs the events of the event table. A script is a list of rows, and the first value of a row is
 * its command. The row loop of ExecuteScript hands each row to ScriptCommands, except for a Wait,
 * which puts the rest of the script into delayEvents_ until UpdateDelayEvents takes it up again.
 * Replace fills the tags of a text from the two tables defined here.
 */
#include "framework/app/FormBase.h"
#include "framework/base/Log.h"
#include "framework/data/StringUtil.h"
#include "framework/text/LineBreaks.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/state/ScriptCommands.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kTagCount = 10;

template <class Value>
Dictionary<String, Value> MakeTagTable(char16_t letter, const Value& initial) {
  Dictionary<String, Value> table;
  // With the letter v the keys run from "<v0>" to "<v9>".
  for (int n = 0; n < kTagCount; ++n) table.Add(Concat(u'<', letter, n, u'>'), initial);
  return table;
}

bool Is(const ScriptLine& line, ScriptCommand command) { return line[0] == Ordinal(command); }

// Starts at the given line itself, so the caller passes the line after the row it is about to run.
// Null when no talk is left.
ScriptLine TalkAhead(const ScriptLines& script, int line) {
  for (; line < script.Length(); ++line) {
    const ScriptLine& scr = script[line];
    if (!scr.IsNullOrEmpty() && (Is(scr, ScriptCommand::Talk) || Is(scr, ScriptCommand::TalkWithoutBlur))) return scr;
  }
  return nullptr;
}

}  // namespace

Dictionary<String, int> AppData::VariableTagReplacementTable = MakeTagTable(u'v', 0);
Dictionary<String, String> AppData::StringTagReplacementTable = MakeTagTable<String>(u's', u"");

Ref<FormBase> AppData::ExecEvent(int id, const ScriptLine& argi, const String& arg, int charaIndex) {
  EventData* event = Data::Event.Find(id);
  if (!event) {
    const bool inTable = id >= 0 && id < Data::Event.Length();
    Log::Print(Concat(u"ID[", id,
                      inTable ? String(u"] のイベントは、null です。") : String(u"] のイベントのサイズが 0 です。")));
    return nullptr;
  }
  if (event->IsSpent()) return nullptr;
  // Counted before the script runs, and for a mute event too, whose script is skipped.
  event->AddExeCount(1);
  return event->mute ? nullptr : ExecuteScript(event->execScript, argi, 0, arg, charaIndex);
}

Ref<FormBase> AppData::ExecEvent() {
  for (const EventData& event : Data::Event) {
    if (!CheckTerm(event.id)) continue;
    // An event that gives no screen lets the search go on; the first screen ends it, and later
    // events are not checked in this call.
    if (Ref<FormBase> screen = ExecEvent(event.id)) return screen;
  }
  return nullptr;
}

bool AppData::IsFirstExecEvent(int id) const {
  const EventData* event = Data::Event.Find(id);
  return event && !event->isExecuted();
}

Ref<FormBase> AppData::ExecuteScript(const ScriptLines& script, const ScriptLine& argi, int line, const String& arg,
                                     int charaIndex) {
  // Read again for each row and for a Wait, so a change made while one row runs holds for the rows
  // after it.
  currentCharaIndex_ = charaIndex;
  Ref<FormBase> screen;
  bool waits = false;
  while (script && line < script.Length()) {
    ScriptLine scr = script[line++];
    if (scr.IsNullOrEmpty()) continue;
    // A row with the same command as argi is replaced whole, not value by value. This comes before
    // the test for Wait, so a Wait row can be replaced as well.
    if (!argi.IsNullOrEmpty() && argi[0] == scr[0]) scr = argi.Clone();
    if (Is(scr, ScriptCommand::Wait) && scr.Length() > 1) {
      delayEvents_.Add(DelayEvent(script, line, scr[1], argi, currentCharaIndex_));
      waits = true;
      break;
    }
    const ScopedValue talkAhead(talkAhead_, TalkAhead(script, line));
    const ScopedValue running(runningScript_, script);
    screen = ExecuteScript(scr, arg, currentCharaIndex_);
  }
  // A script whose look was for a talk and that ended without showing it, as for a talk row that is missing, leaves
  // the map free again: no talk is coming to hold it for.
  if (!waits && roomScript_ != nullptr && roomScript_ == script) {
    roomScript_ = nullptr;
    if (world_) world_->GetCamera().ForgetTheTalk();
  }
  return screen;
}

Ref<FormBase> AppData::ExecuteScript(const ScriptLine& scr, const String& arg, int charaIndex) {
  if (scr.IsNullOrEmpty()) return nullptr;
  // While a random pickup is open, rows are collected with their arguments instead of run. Its end
  // row must pass, or the collecting would never stop.
  if (isRandomPickup_ && !Is(scr, ScriptCommand::RandomPickupEnd)) {
    randomPickupEventScripts_.Add({scr, arg, charaIndex});
    return nullptr;
  }
  return ScriptCommands(*this, scr, arg, charaIndex).Execute();
}

void AppData::ExecDelayEvent(int id) {
  EventData* event = Data::Event.Find(id);
  if (!event || event->IsSpent()) return;
  event->AddExeCount(1);
  if (event->execScript.IsNullOrEmpty()) return Log::Print(Concat(u"ID[", id, u"] の実行イベントは存在しません。"));
  ExecDelayEvent(event->execScript, 0);
}

void AppData::ExecDelayEvent(const ScriptLines& script, int wait) {
  if (script.IsNullOrEmpty()) return Log::Print(u"実行イベントは存在しません。");
  delayEvents_.Add(DelayEvent(script, 0, wait));
}

void AppData::UpdateDelayEvents() {
  // What a resumed script queues goes to the end, and waits for the next step.
  int index = 0;
  // The count is taken once, so entries added during the loop are not stepped in it. The second
  // test covers a list that gets shorter meanwhile.
  for (int left = delayEvents_.Count(); left > 0 && index < delayEvents_.Count(); --left) {
    // A wait of 3 goes to 2, then 1, and runs on the third step; waits of 0 and 1 both run on the
    // next step.
    if (delayEvents_[index].wait_-- > 1) {
      ++index;
      continue;
    }
    // Taken out before it runs, as its script may add to the list. The index stays, because the
    // next entry moves into this place.
    const DelayEvent due = delayEvents_.TakeAt(index);
    ExecuteScript(due.script_, due.argi_, due.line_, nullptr, due.charaIndex_);
  }
}

String AppData::Replace(const String& text, const String& args) const {
  String result = args.IsNull() ? text : StringUtil::Replace(text, args);
  if (!result.Contains(u'<')) return result;
  const String parkName = save_ ? save_->strs[SAVES_NAME] : String(u"");
  if (result.Contains(u"<name>")) velmo::KeepNameWhole(parkName.View());
  result = result.Replace(u"<name>", parkName).Replace(u"<point>", u" ");
  // Numbers go in before strings, so a "<v0>" inside the value of a string tag stays as it is,
  // while one in the park's name is replaced.
  for (const auto& [tag, value] : VariableTagReplacementTable) result = result.Replace(tag, Concat(value));
  for (const auto& [tag, value] : StringTagReplacementTable) result = result.Replace(tag, value);
  return result;
}

}  // namespace merrow
