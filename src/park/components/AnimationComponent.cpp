/*
 * Picks the sprite's sheet from an animation and a facing, and steps its frame while playing. The
 * sheet and frame live in the SpriteComponent, which the entity must have; only the playing flag
 * is saved here.
 */
#include "park/components/AnimationComponent.h"

#include "park/components/Animation.h"
#include "park/components/SavedFields.h"
#include "park/components/SpriteComponent.h"
#include "park/state/Res.h"
#include "park/world/Direction.h"

namespace merrow {

void AnimationComponent::ChangeAnimation(Animation animation) { ChangeAnimation(ToSebId(animation), Direction::Up); }

void AnimationComponent::ChangeAnimation(int sebId, Direction dir, int frame) {
  auto& sprite = Require<SpriteComponent>();
  const Animation animation = AnimationOf(sebId == kKeep ? sprite.SebId() : sebId);
  // The facing within the given sheet is ignored: sheet 6 with Unknown, while sheet 9 is shown,
  // gives animation 1, facing 1, so sheet 5.
  const int facing = dir == Direction::Unknown ? sprite.SebId() % kSheetsPerAnimation : dir.Value();
  sprite.SetSebId(ToSebId(animation) + facing);
  if (frame != kKeep) sprite.SetFrame(frame);
}

void AnimationComponent::Update() {
  if (!isPlaying_) return;
  auto& sprite = Require<SpriteComponent>();
  const int frames = R::Res::GetMaxFrame(sprite.ResId(), sprite.SebId());
  // A sheet without frames would otherwise divide by zero.
  sprite.SetFrame(frames > 0 ? (sprite.Frame() + 1) % frames : 0);
}

void AnimationComponent::Serialize(OutputStream& stream) const { WriteFields(stream, isPlaying_); }

void AnimationComponent::Deserialize(InputStream& stream) { ReadFields(stream, isPlaying_); }

}  // namespace merrow
