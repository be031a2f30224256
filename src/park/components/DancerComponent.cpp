/*
 * Keeps a dancer performing by queueing a new round of tasks whenever the last has run out; with
 * neither flag set, nothing is queued.
 */
#include "park/components/DancerComponent.h"

#include "R/Charapart.h"
#include "park/components/Animation.h"
#include "park/components/AnimationComponent.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ImageSlotId.h"
#include "park/components/SavedFields.h"
#include "park/components/TaskComponent.h"
#include "park/tables/CharaData.h"
#include "park/world/EntityTask.h"

namespace merrow {

void DancerComponent::Update() {
  constexpr int kThrowInterval = 20;
  auto& interpreter = Require<TaskComponent>();
  EntityTask& tasks = interpreter.Controller();
  // Without this, each update would pile another round on the unfinished one.
  if (!tasks.Empty()) return;
  // Stage wins when both flags are set.
  if (isStage_) {
    interpreter.ThrowScatterToCustomer();
    const bool plays = Require<CharacterComponent>().GetCharaData().Check(CharaData::FLAG_INSTRUMENT);
    tasks.AddImg(Ordinal(ImageSlotId::Gadget),
                 plays ? R::Charapart::IMG_INSTRUMENT_00 : R::Charapart::IMG_PARADE_STAFF_HAND_00);
    tasks.AddSeb(ToSebId(plays ? Animation::ParadeStaffWalking01 : Animation::ParadeStaffWalking),
                 AnimationComponent::kKeep, 0);
    // Keeps the queue occupied, so the next throw comes only once this wait of 20 has run out.
    tasks.AddWait(kThrowInterval);
  } else if (isSeasonEvent_) {
    tasks.AddScatter();
  }
}

void DancerComponent::Serialize(OutputStream& stream) const { WriteFields(stream, isStage_, isSeasonEvent_); }

// Reads in the order that Serialize writes, or the two flags would swap.
void DancerComponent::Deserialize(InputStream& stream) { ReadFields(stream, isStage_, isSeasonEvent_); }

}  // namespace merrow
