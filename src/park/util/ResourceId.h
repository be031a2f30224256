#pragma once

namespace merrow {

// The resource packages. Table rows and saves store these numbers.
enum class Pack {
  BUILDING,
  CHARA,
  CHARAPART,
  CHIP,
  COM,
  CONNECT,
  EFFECT,
  EV,
  FORMEDITOR,
  FUKIDASHI,
  GAUGE,
  ICON,
  LANGUAGE,
  LOAD,
  MAP,
  MOJI,
  NUM,
  SOUND,
  SYSTEM,
  UISOZAI,
  VEHICLE,
  WALL,
  WINDOW,
  GAME,
  BUILDING_NIGHT,
  CHIP_NIGHT,
  VEHICLE_NIGHT,
  DEBUG,
  THUMBNAIL,
  BUILDING_SPRING,
  BUILDING_SUMMER,
  BUILDING_AUTUMN,
  BUILDING_WINTER,
  CHIP_SPRING,
  CHIP_SUMMER,
  CHIP_AUTUMN,
  CHIP_WINTER,
  SNS,
  XLS,
  IMAGE_ATLAS,
  APPQUIZ,
};

// A picture and a sheet of a package: the types of `R::Window::IMG_BUTTON_00` and `R::Icon::SEB_ICO16X16`.
// Either serves as its plain index wherever the package is already known.
struct ImgId {
  Pack pack;
  int index;

  constexpr operator int() const { return index; }
};

struct SebId {
  Pack pack;
  int index;

  constexpr operator int() const { return index; }
};

}  // namespace merrow
