/*
 * Keeps one list of screens for the whole program and makes new screens from it by name. Install
 * must run before any lookup, since Find, Get and Make read that same list and know no name while
 * it is empty.
 */
#include "ui/forms/ScreenRegistry.h"

#include "park/tables/FormData.h"

namespace merrow {
namespace {

List<ScreenEntry>& Entries() {
  static List<ScreenEntry> entries;
  return entries;
}

}  // namespace

void ScreenRegistry::Install(List<ScreenEntry> entries) {
  List<FormData::Screen> forTables;
  for (const ScreenEntry& entry : entries) {
    // The entry "StaffList" becomes the row "form.SubFormStaffListSub"; an entry without a `make`
    // still gets its row.
    forTables.Add({Concat(u"form.SubForm", entry.name, u"Sub")});
    if (entry.make) forTables.Last().create = entry.make;
  }
  FormData::SetScreens(std::move(forTables));
  // Moved last, because the loop reads `entries`; pointers from an earlier Find do not survive
  // this.
  Entries() = std::move(entries);
}

const List<ScreenEntry>& ScreenRegistry::All() { return Entries(); }

const ScreenEntry* ScreenRegistry::Find(const String& name) {
  const String wanted = name.ToLowerAscii();
  const int index = All().FindIndex([&](const ScreenEntry& entry) { return entry.name.ToLowerAscii() == wanted; });
  return index >= 0 ? &All()[index] : nullptr;
}

const ScreenEntry& ScreenRegistry::Get(const String& name) {
  const ScreenEntry* entry = Find(name);
  if (!entry) throw ArgumentException(Concat(u"No screen is named ", name, u"."));
  return *entry;
}

Ref<MyFormBase> ScreenRegistry::Make(const String& name) {
  const ScreenEntry& entry = Get(name);
  if (!entry.make) throw ArgumentException(Concat(u"The screen ", name, u" cannot be made without arguments."));
  return entry.make();
}

}  // namespace merrow
