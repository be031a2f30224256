#include "screens/hud/SubFormSkyBgSub.h"

#include "park/state/AppData.h"

namespace merrow {

bool SubFormSkyBgSub::Update() {
  // The early morning keeps the sky that it finds.
  static const Dictionary<int, int> skyByTimeZone{
      {AppData::TIME_ZONE_MORNING, MORNING}, {AppData::TIME_ZONE_DAYTIME, NOON},  {AppData::TIME_ZONE_EVENING, EVENING},
      {AppData::TIME_ZONE_NIGHT, NIGHT},     {AppData::TIME_ZONE_MIDNIGHT, RAIN},
  };
  if (const int* sky = skyByTimeZone.Find(apdat_.GetTimeZone())) GotoTimeLineFrame(*sky);
  return SubFormSkyBg::Update();
}

}  // namespace merrow
