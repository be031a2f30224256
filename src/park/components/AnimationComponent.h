#pragma once

#include "park/components/Animation.h"
#include "park/world/Component.h"
#include "park/world/Direction.h"

namespace merrow {

// Steps the frame of its entity's sprite, and switches between animations.
class AnimationComponent : public Component {
 public:
  // As a sheet or a frame: the one now shown.
  static constexpr int kKeep = -1;

  explicit AnimationComponent(bool isPlaying = true) : isPlaying_(isPlaying) {}

  bool IsPlaying() const { return isPlaying_; }
  void Play() { isPlaying_ = true; }
  void Stop() { isPlaying_ = false; }

  // Starts it facing Up.
  void ChangeAnimation(Animation animation);
  // Takes the animation that the sheet belongs to. Unknown keeps the facing.
  void ChangeAnimation(int sebId, Direction dir = Direction::Unknown, int frame = 0);

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  bool isPlaying_;
};

}  // namespace merrow
