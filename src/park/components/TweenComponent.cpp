/*
 * Moves a sprite's alpha or an entity's scale from one value to another, a frame per Update, and
 * then removes itself from the entity.
 */
#include "park/components/TweenComponent.h"

#include "framework/data/Graph.h"
#include "park/components/SavedFields.h"
#include "park/components/ScaleComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/util/Easing.h"

namespace merrow {

void TweenComponent::Update() {
  // The last frame is included: a duration of 10 applies frames 0 to 10, and the 12th Update
  // removes the tween.
  if (frame_ <= duration_) {
    Apply();
    ++frame_;
    return;
  }
  auto* sprite = GetComponent<SpriteComponent>();
  // Apply writes alpha for Linear only, so with another easing this is the one place where the
  // sprite gets its final value.
  if (type_ == Type::Alpha && sprite) sprite->SetAlpha(ToInt(to_));
  GetEntity().RemoveComponent<TweenComponent>();
}

void TweenComponent::Apply() {
  if (auto* sprite = GetComponent<SpriteComponent>(); sprite && type_ == Type::Alpha) {
    if (easingType_ == Easing::Type::Linear)
      sprite->SetAlpha(Graph::Easing(ToInt(from_), ToInt(to_), duration_, frame_, 0));
  } else if (auto* scale = GetComponent<ScaleComponent>(); scale && type_ == Type::Scale) {
    if (easingType_ == Easing::Type::BackOut) scale->SetValue(Easing::BackOut(from_, to_, duration_, frame_));
    if (easingType_ == Easing::Type::BackIn) scale->SetValue(Easing::BackIn(from_, to_, duration_, frame_));
  }
}

void TweenComponent::Serialize(OutputStream& stream) const {
  WriteFields(stream, type_, easingType_, duration_, from_, to_, frame_);
}

void TweenComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, type_, easingType_, duration_, from_, to_, frame_);
}

}  // namespace merrow
