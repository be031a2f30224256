/*
 * Pairs an on/off flag with a label, and lets Config::DEBUG overrule the flag when it is set,
 * flipped or read. The switches are shared static objects, so a toggle made in one place is seen
 * by every reader.
 */
#pragma once

#include "framework/data/Config.h"
#include "park/util/Merrow.h"

namespace merrow {

// A switch for a developer's overlay or log of the park. None can be on unless Config::DEBUG is.
class DebugOption {
 public:
  constexpr explicit DebugOption(String name, bool enabled = false)
      : name_(std::move(name)), enabled_(enabled && Config::DEBUG) {}

  const String& Name() const { return name_; }
  bool Enabled() const { return enabled_ && Config::DEBUG; }
  bool Disabled() const { return !Enabled(); }
  // With DEBUG off this stores false whatever the flag held; with it on, two calls restore the
  // first state.
  void Toggle() { enabled_ = Config::DEBUG && !enabled_; }

  // The class is still incomplete here, so each switch also needs its definition in the .cpp file.
  static DebugOption ShowNavGraphEdges;
  static DebugOption ShowActionListOfCharas;
  static DebugOption ShowSpawners;
  static DebugOption ShowMapChipInfo;
  static DebugOption ShowBuildingInfo;
  static DebugOption ShowAttractionInfo;
  static DebugOption ShowCourseInfo;
  static DebugOption ShowZoneInfo;
  static DebugOption ShowStaffInfo;
  static DebugOption ShowScatterInfo;
  static DebugOption ShowCellLabel;
  static DebugOption ShowParadeInfo;
  static DebugOption ShowPopularityInfo;
  static DebugOption ShowCollisionInfo;
  static DebugOption ShowReturnLog;
  static DebugOption ShowStatusInfo;
  static DebugOption ShowStatusDecreaseInfo;
  static DebugOption ShowPartialLog;
  static DebugOption StopByFirework;
  static DebugOption ShowPath;
  static DebugOption ShowChipStep;

 private:
  String name_;
  bool enabled_;
};

}  // namespace merrow
