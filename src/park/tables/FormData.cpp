/*
 * Turns the number of a Form row into a new screen. The row's name is built into a class name,
 * which is looked up in one list shared by the whole program. SetScreens replaces that list, so it
 * must run before CreateSubForm can find a screen.
 */
#include "park/tables/FormData.h"

#include "framework/app/FormBase.h"
#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

namespace {

List<FormData::Screen>& Screens() {
  static List<FormData::Screen> screens;
  return screens;
}

}  // namespace

void FormData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  flag = cells.GetInt();
}

void FormData::SetScreens(List<Screen> screens) { Screens() = std::move(screens); }

Ref<FormBase> FormData::CreateSubForm(int formDataId) {
  const FormData* row = Data::Form.Find(formDataId);
  if (!row) return nullptr;

  const String className = Concat(u"form.SubForm", row->name.Trim(), u"Sub");
  const String key = className.ToLowerAscii();
  // Both sides are lowered, so the case of ASCII letters doesn't matter: a row named "mailbox"
  // finds "form.SubFormMailBoxSub".
  const int index = Screens().FindIndex([&](const Screen& screen) { return screen.className.ToLowerAscii() == key; });
  if (index < 0) {
    Log::Info(Concat(u"[CreateSubForm] Type not found: ", className));
    return nullptr;
  }
  const Screen& screen = Screens()[index];
  if (!screen.create) {
    Log::Info(Concat(u"[CreateSubForm] ", className, u" has no default constructor."));
    return nullptr;
  }
  Ref<FormBase> form = screen.create();
  // A screen with another form id is dropped.
  return form && form->GetId() == AppData::FORMID_SUB ? form : nullptr;
}

}  // namespace merrow
