/*
 * Defines the built-in common events, hands out ids for further ones, and passes raised events to
 * the control that the current application holds.
 */
#include "framework/app/CommonControl.h"

#include <atomic>

#include "framework/app/IApplication.h"

namespace velmo {
namespace {

constexpr char16_t kType[] = u"velmo.ui.CommonControl";
constexpr int kLastBuiltInId = 5;

// Holds the last number given out, so the first RegistId returns 6. Being atomic, it gives threads
// that register at once different numbers.
std::atomic<int> makeId_ = kLastBuiltInId;

}  // namespace

constinit const Id CommonControl::EVT_HIDDEN{1, kType, u"EVT_HIDDEN"};
constinit const Id CommonControl::EVT_SLEEP{2, kType, u"EVT_SLEEP"};
constinit const Id CommonControl::EVT_BROWSER{3, kType, u"EVT_BROWSER"};
constinit const Id CommonControl::EVT_EXIT{4, kType, u"EVT_EXIT"};
// The highest built-in number must stay equal to kLastBuiltInId, or RegistId would hand out a
// number already in use.
constinit const Id CommonControl::EVT_RESUME{kLastBuiltInId, kType, u"EVT_RESUME"};

Id CommonControl::RegistId() { return Id(++makeId_, kType); }

void CommonControl::DoEvent(const Id& evtId, int value, const Parameters& param) {
  const Ref<CommonControl> control = IApplication::GetCurrentApp().GetCommonControl();
  control->OnEvent(evtId, value, param);
}

void CommonControl::DoEvent(const Id& evtId, int value, const String& key1, const AnyValue& value1, const String& key2,
                            const AnyValue& value2, const String& key3, const AnyValue& value3) {
  Parameters param;
  if (!key1.IsNull()) param.Add(key1, value1);
  if (!key2.IsNull()) param.Add(key2, value2);
  if (!key3.IsNull()) param.Add(key3, value3);
  // The pairs end up in the dictionary overload, so OnEvent is reached by one path only.
  DoEvent(evtId, value, param);
}

}  // namespace velmo
