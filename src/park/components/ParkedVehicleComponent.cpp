/*
 * Runs a parked vehicle's visit off one step counter, which is saved with the stay time so that a
 * loaded visit goes on where it was.
 */
#include "park/components/ParkedVehicleComponent.h"

#include <algorithm>

#include "park/components/ComponentSupport.h"
#include "park/components/SavedFields.h"
#include "park/world/EntityTask.h"

namespace merrow {

void ParkedVehicleComponent::Update() {
  constexpr int kFadeSteps = 30;
  EntityTask& tasks = TasksOf(GetEntity());
  if (++frame_ == 0) tasks.AddFadeIn();
  // One that finds no area brings nobody, and still leaves on time.
  if (frame_ == std::min(kFadeSteps, stayTime_)) DropOffVisitors();
  // With a stay of 100 the fade-out is queued at step 70, and the removal behind it.
  if (frame_ + kFadeSteps == stayTime_) {
    tasks.AddFadeOut();
    tasks.AddRemove();
  }
}

void ParkedVehicleComponent::Serialize(OutputStream& stream) const { WriteFields(stream, stayTime_, frame_); }

void ParkedVehicleComponent::Deserialize(InputStream& stream) { ReadFields(stream, stayTime_, frame_); }

}  // namespace merrow
