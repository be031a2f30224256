/*
 * Tells which event types are positive and turns events into readable text.
 */
#include "framework/app/TouchEvent.h"

#include <algorithm>

namespace velmo {
namespace {

constexpr int kPositiveTypes[] = {TouchEvent::TYPE_DOWN, TouchEvent::TYPE_ENTER,     TouchEvent::TYPE_MOVE,
                                  TouchEvent::TYPE_DRAG, TouchEvent::TYPE_GRID_DRAG, TouchEvent::TYPE_CELL_DRAG};

String NameOf(int type) {
  // By type. The pinch events go by their numbers.
  constexpr const char* kNames[] = {"DOWN", "UP",        "ENTER",     "LEAVE",  "MOVE",  "CLICK", "LOST",
                                    "DRAG", "GRID_DRAG", "CELL_DRAG", "CANCEL", nullptr, nullptr, "ON"};
  // Type 11 has a null entry and gives NONE[11]; 14 lies past the end and gives NONE[14]. The
  // signed std::ssize keeps the comparison with an int free of conversions.
  const bool named = type >= 0 && type < std::ssize(kNames) && kNames[type];
  return named ? Concat(u"TYPE_", kNames[type]) : Concat(u"NONE[", type, u']');
}

}  // namespace

bool TouchEvent::IsPositive(int type) { return std::ranges::count(kPositiveTypes, type) > 0; }

String TouchEvent::ToString() const {
  // An event without a region prints just the bare label.
  const String region = component ? Concat(u" (", component->id, u',', component->value, u')') : u":component=";
  return Concat(u"TouchEvent:", NameOf(type), region);
}

}  // namespace velmo
