#pragma once

#include "framework/base/String.h"

namespace velmo {

// One of the maker's apps, as the app list names it. A date of -1 means not out on that platform.
struct GameAppli {
  int Pid = 0;
  String Language;
  String Name;
  String AndPkg;
  int AndPrice = 0;
  int AndDate = -1;
  String IOSPkg;
  String IOSId;
  int IOSPrice = 0;
  int IOSDate = -1;

  bool IsReleaseAndroid() const { return AndDate != -1; }
  bool IsReleaseIOS() const { return IOSDate != -1; }
};

}  // namespace velmo
