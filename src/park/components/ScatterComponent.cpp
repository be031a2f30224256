/*
 * Carries a thrown gift from flight to removal, with lifeFrame_ as its state: -1 in the air, then
 * a countdown on the ground. OnAdded subscribes to the body's Landed event, OnLanded starts the
 * countdown, and Update destroys the entity when it reaches zero.
 */
#include "park/components/ScatterComponent.h"

#include "R/Charapart.h"
#include "park/components/AnimationComponent.h"
#include "park/components/ColliderComponent.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/SavedFields.h"
#include "park/components/SpriteComponent.h"
#include "park/tables/Data.h"
#include "park/tables/ScatterData.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

namespace {

constexpr int kStepsOnGround = 90;

}  // namespace

ScatterComponent::ScatterComponent(const ScatterData& scatterData) : scatterDataId_(scatterData.id) {}

ScatterData& ScatterComponent::GetScatterData() const { return Data::Scatter[scatterDataId_]; }

void ScatterComponent::OnAdded() {
  if (auto* body = GetComponent<RigidbodyComponent>()) landed_ = body->Landed.Subscribe([this] { OnLanded(); });
}

void ScatterComponent::OnLanded() {
  // A later landing must not restart the countdown or add a second collider.
  if (lifeFrame_ != kFlying) return;
  lifeFrame_ = kStepsOnGround;
  Require<SpriteComponent>().SetSeb(R::Charapart::SEB_SCATTER_01, 0);
  Require<AnimationComponent>().Stop();
  GetEntity().AddComponent<ColliderComponent>();
}

void ScatterComponent::Update() {
  // In flight the value is -1, so the first test fails and nothing is counted.
  if (lifeFrame_ >= 1 && --lifeFrame_ == 0) GetEntity().Destroy();
}

void ScatterComponent::Serialize(OutputStream& stream) const { WriteFields(stream, lifeFrame_, scatterDataId_); }

void ScatterComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, lifeFrame_, scatterDataId_);
  // GetScatterData indexes the table with this id directly, so a loaded one is checked here.
  StreamUtil2::CheckRowId(scatterDataId_, Data::Scatter);
}

}  // namespace merrow
