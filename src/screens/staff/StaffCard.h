#pragma once

#include "park/util/Merrow.h"
#include "ui/widgets/Colors.h"

namespace merrow {

class Entity;
class StaffData;

// What the screens show of a cast member. That of an empty house is blank.
struct StaffCard {
  explicit StaffCard(const StaffData* staff = nullptr);

  const StaffData* staff;
  String name = u"";
  String typeName = u"";
  String effectName = u"";
  String explain = u"";
  int charaImgId = -1;
  int typeBoxColor = kBlack;
  int pointFrame = 0;
  bool pointIconVisible = false;
  int range = 0;
  int effectValue = 0;
  int salary = 0;
  int contractMoney = 0;
};

// The number of a staff house, and its name with that number.
String HouseNumber(const Entity& house);
String HouseName(const Entity& house);

}  // namespace merrow
