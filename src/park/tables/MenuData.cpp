/*
 * Loads the entries of the park menu, picks their visible children and saves whether they have
 * been opened. That mark is written after the base class's data and must be read back in the same
 * order.
 */
#include "park/tables/MenuData.h"

#include "framework/data/StreamUtil.h"
#include "park/tables/Data.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void MenuData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  parentMenuId = cells.GetInt();
  formId = cells.GetInt();
  preOpenScript = cells.GetIntDoubleArray();
  childMenuIds = cells.GetIntArray();
  flag = cells.GetInt();
}

List<MenuData*> MenuData::EnumerateChildren() const {
  List<MenuData*> children;
  // The column can be null, which stands for no children.
  if (!childMenuIds) return children;
  for (const int childId : childMenuIds) {
    MenuData& child = Data::Menu[childId];
    if (!child.isUnfound()) children.Add(&child);
  }
  return children;
}

MenuData* MenuData::TryFindByFlag(int flag) {
  return Data::Menu.FindFirst([&](const MenuData& menu) { return menu.Check(flag); });
}

// An entry starts either locked or found, so none is hidden at the start of a game.
void MenuData::NewGame() { state_ = Check(FLAG_INIT_LOCK) ? STATE_LOCKED : STATE_FOUND; }

void MenuData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteBoolean(stream, executed_);
}

void MenuData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  executed_ = StreamUtil::ReadBoolean(stream);
}

}  // namespace merrow
