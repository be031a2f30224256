#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

// A scripted happening, started by its id or by its conditions. AppData::ExecEvent runs it.
class EventData : public BaseData {
 public:
  static constexpr int ID_WISH_REQUEST = 0;
  static constexpr int ID_NO_MONEY = 6;
  static constexpr int ID_NO_FACILITY = 7;
  static constexpr int ID_TUTORIAL_BUILD = 8;
  static constexpr int ID_MASCOT_HOUSE = 9;
  static constexpr int ID_INFRA_COMPLETED = 10;
  static constexpr int ID_CONSTRUCTION_1ST = 11;
  static constexpr int ID_NAME_EDIT1 = 12;
  static constexpr int ID_NAME_EDIT2 = 13;
  static constexpr int ID_SHOP_PURCHASE = 14;
  static constexpr int ID_SHOP_OUTOFSTOCK = 15;
  static constexpr int ID_SHOP_LEAVE = 16;
  static constexpr int ID_COURSE_FOUND = 17;
  static constexpr int ID_HEIGHT_FOUND = 18;
  static constexpr int ID_HEIGHTCOURSE_FOUND = 19;
  static constexpr int ID_ZONE_FOUND = 20;
  static constexpr int ID_CONSTRUCTION_START = 21;
  static constexpr int ID_RECRUIT_START = 22;
  static constexpr int ID_RECRUIT_WAIT = 23;
  static constexpr int ID_RECRUIT_FULL0 = 24;
  static constexpr int ID_RECRUIT_FULL1 = 25;
  static constexpr int ID_RECRUIT_APPLY = 26;
  static constexpr int ID_RECRUIT_NOAPPLY = 27;
  static constexpr int ID_EVENT_RESULT0 = 28;
  static constexpr int ID_EVENT_RESULT1 = 29;
  static constexpr int ID_EVENT_RESULT2 = 30;
  static constexpr int ID_FIRST_WISH = 31;
  static constexpr int ID_COMPLETE_WISH = 32;
  static constexpr int ID_NEXT_WISH = 33;
  static constexpr int ID_EXPLAIN_WISH = 34;
  static constexpr int ID_EVENT_FIND = 35;
  static constexpr int ID_NO_POINT = 36;
  static constexpr int ID_NO_MONEY_NO_BLUR = 37;

  String name;
  bool onceLimit = false;  // Runs at most once in a park.
  bool mute = false;       // Is counted, but its script does not run.
  ScriptLines termScript;  // Without lines it never starts by itself.
  ScriptLines execScript;

  int execNum() const { return execNum_; }
  bool isExecuted() const { return execNum_ > 0; }
  // A once-only event that has run.
  bool IsSpent() const { return onceLimit && isExecuted(); }
  void AddExeCount(int num);
  // Only in debug builds.
  void SubExeCount(int num);

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  int execNum_ = 0;
};

}  // namespace merrow
