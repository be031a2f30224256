#pragma once

#include "park/world/Component.h"

namespace merrow {

class TreasureData;

enum class TreasureState { Buried, Dug, Opened };

// A treasure under undeveloped land. Once dug it is a chest; once opened it gives its reward and goes.
class TreasureComponent : public Component {
 public:
  // A developer's switch.
  static inline bool ShowDataIds = false;

  TreasureComponent() = default;
  explicit TreasureComponent(const TreasureData& treasureData);

  TreasureData& GetTreasureData() const;
  TreasureState State() const { return state_; }
  bool IsDug() const { return state_ == TreasureState::Dug; }
  // -1 until it is opened.
  int FrameToRewardEvent() const { return frameToRewardEvent_; }

  void Dig();
  void Open();

  void Update() override;
  void OnDynamicRender(Graphics& g) override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int treasureDataId_ = 0;
  TreasureState state_ = TreasureState::Buried;
  int frameToRewardEvent_ = -1;
};

}  // namespace merrow
