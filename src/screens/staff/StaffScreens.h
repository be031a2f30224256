#pragma once

#include "ui/forms/ScreenRegistry.h"

namespace merrow {

class Entity;
class SubFormEx;

List<ScreenEntry> StaffScreens();

// The staff's screens that code opens with arguments.
struct StaffScreen {
  // The staff of the house with this serial number; the menu opens the list without one.
  static const ScreenMaker<Ref<MyFormBase>(int serialNumber)> StaffList;
  // With `resume`, as the menu opens it; without, as the announcement of a house just built.
  static const ScreenMaker<Ref<MyFormBase>(int serialNumber, bool resume)> StaffHouseList;
  // Over the park, above the house.
  static const ScreenMaker<Ref<SubFormEx>(Ref<Entity> staffHouse, int staffId)> StaffEffect;
  static const ScreenMaker<Ref<MyFormBase>(Ref<Entity> staffHouse)> RecruitForm;
  static const ScreenMaker<Ref<MyFormBase>(int charaId)> NewCast;
};

}  // namespace merrow
