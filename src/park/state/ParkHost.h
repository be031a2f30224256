#pragma once

#include "park/state/ParkAnnouncements.h"
#include "park/state/ParkDialogs.h"
#include "park/state/ParkForms.h"
#include "park/state/ParkOverlays.h"
#include "park/state/ParkScreens.h"
#include "park/state/ParkView.h"

namespace merrow {

// Everything that the park asks of the screens, in the park's own words, in the parts that it falls into. Every hook
// must be answered: the game installs GameHost, which opens real screens, and tests and benchmarks use an
// AnsweringParkHost, which shows nothing and answers every question at once.
class ParkHost : public ParkForms,
                 public ParkView,
                 public ParkDialogs,
                 public ParkAnnouncements,
                 public ParkOverlays,
                 public ParkScreens {
 public:
  // The installed host, or else one that answers at once.
  static ParkHost& Current();
  // The host must outlive its use. Null brings back the one that answers at once.
  static void Install(ParkHost* host);
};

}  // namespace merrow
