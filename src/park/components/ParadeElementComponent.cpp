/*
 * Ties an entity to a row of the parade table by its id and sends an event when the entity's cell
 * changes. Only the id is saved, so it is checked against the table right after it is read.
 */
#include "park/components/ParadeElementComponent.h"

#include "park/components/SavedFields.h"
#include "park/tables/Data.h"
#include "park/tables/ParadeElementData.h"
#include "park/util/StreamUtil2.h"
#include "park/world/EventManager.h"
#include "park/world/MapChip.h"

namespace merrow {

ParadeElementComponent::ParadeElementComponent(const ParadeElementData& paradeElementData)
    : paradeElementDataId_(paradeElementData.id) {}

ParadeElementData& ParadeElementComponent::GetParadeElementData() const {
  return Data::ParadeElement[paradeElementDataId_];
}

void ParadeElementComponent::Update() {
  const Location before = MapChip::ToCellLocation(LastPosition());
  const Location now = MapChip::ToCellLocation(Position());
  // Moves within one cell send nothing. A step across several cells sends one event with just its
  // two ends.
  if (now != before) EventManager::Send(ParadeCellChangedEvent{before, now});
}

void ParadeElementComponent::Serialize(OutputStream& stream) const { WriteFields(stream, paradeElementDataId_); }

void ParadeElementComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, paradeElementDataId_);
  StreamUtil2::CheckRowId(paradeElementDataId_, Data::ParadeElement);
}

}  // namespace merrow
