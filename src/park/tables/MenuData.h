#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A tab or entry of the park menu. Unfound entries are hidden, found ones open.
class MenuData : public BaseData {
 public:
  // Listed, but cannot be opened.
  static constexpr int STATE_LOCKED = 2;

  static constexpr int FLAG_INIT_LOCK = 1;
  static constexpr int FLAG_NEW_ON_RELEASE = 2;
  static constexpr int FLAG_MAIN_MENU = 4;
  static constexpr int FLAG_SUB_MENU = 8;

  static constexpr int ID_RANKUP = 9;
  static constexpr int ID_WISHLIST = 11;
  static constexpr int ID_CUSTOMERLIST = 14;
  static constexpr int ID_STAFFLIST = 15;
  static constexpr int ID_FACILITYLIST = 16;
  static constexpr int ID_BUILD = 23;
  static constexpr int ID_RESEARCH = 24;
  static constexpr int ID_PHONE = 25;
  static constexpr int ID_SNSCHANNEL = 27;
  static constexpr int ID_HIGHSCORE = 29;
  static constexpr int ID_MAILBOX = 30;
  static constexpr int ID_VIP = 31;

  // Columns
  String name;
  int parentMenuId = 0;
  int formId = 0;
  ScriptLines preOpenScript;  // Runs when the entry is first opened.
  Array<int> childMenuIds;

  bool isLocked() const { return state_ == STATE_LOCKED; }
  // Whether the entry has ever been opened.
  bool Executed() const { return executed_; }
  void SetExecuted(bool executed) { executed_ = executed; }
  bool IsFirstTime() const { return !executed_; }
  // The children that are not hidden, in display order.
  List<MenuData*> EnumerateChildren() const;
  // The first row with any of the bits, or null.
  static MenuData* TryFindByFlag(int flag);

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  bool executed_ = false;
};

}  // namespace merrow
