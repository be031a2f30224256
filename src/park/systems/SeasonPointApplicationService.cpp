/*
 * Passes drawing and saving of the season gauge on to its collector, which is saved as a whole
 * object.
 */
#include "park/systems/SeasonPointApplicationService.h"

#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/world/SeasonPointCollector.h"

namespace merrow {

void SeasonPointApplicationService::Draw(Graphics& g) const {
  if (AppData::GetInstance().IsTopFormGame() && ParkHost::Current().IsMainState()) collector_->Draw(g);
}

void SeasonPointApplicationService::Serialize(OutputStream& stream) const {
  StreamUtil::WriteObject(stream, collector_);
}

void SeasonPointApplicationService::Deserialize(InputStream& stream) {
  // When the stream holds no collector, the present one stays, so the methods that use collector_
  // without a check still have one.
  if (Ref<SeasonPointCollector> saved = StreamUtil::ReadObject<SeasonPointCollector>(stream))
    collector_ = std::move(saved);
}

}  // namespace merrow
