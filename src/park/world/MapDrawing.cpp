/*
 * Keeps the list of chips that are drawn as dynamic for a while, and draws the debug view of the
 * path graph. A chip enters through AddTempDynamicChip and stays until its component asks for the
 * return, which OnPreStaticRender carries out.
 */
#include "framework/graphics/Graphics.h"
#include "park/components/ChipComponent.h"
#include "park/util/DebugOption.h"
#include "park/world/Camera.h"
#include "park/world/GraphEdgeDrawer.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {

void Map::AddTempDynamicChip(Entity& chip) {
  ChipComponent& component = chip.Require<ChipComponent>();
  // The flag mirrors membership of the list, so a chip is not added twice.
  if (component.IsTempDynamic()) return;
  component.SetIsTempDynamic(true);
  tempDynamicChips_.Add(&chip);
}

// Has to run before the static picture is drawn, so that chips whose flag is cleared here are
// taken as static again. The request is cleared with it, or the chip would leave at once the next
// time it is added.
void Map::OnPreStaticRender() {
  tempDynamicChips_.RemoveAll([](const Ref<Entity>& chip) {
    ChipComponent* component = chip->GetComponent<ChipComponent>();
    if (!component) return true;  // Demolished.
    if (!component->ShouldReturnToStatic()) return false;
    component->SetShouldReturnToStatic(false);
    component->SetIsTempDynamic(false);
    return true;
  });
}

// Tells whether a return is waiting without changing anything. Demolished chips do not count,
// though they remain listed until the next OnPreStaticRender.
bool Map::HasChipsReturningToStatic() const {
  return tempDynamicChips_.Any([](const Ref<Entity>& chip) {
    const ChipComponent* component = chip->GetComponent<ChipComponent>();
    return component && component->ShouldReturnToStatic();
  });
}

void Map::OnRenderDebug(Graphics& g) const {
  const Camera& camera = world_.GetCamera();
  GraphEdgeDrawer::OnDynamicRender(g, graph_, camera);
  if (DebugOption::ShowChipStep.Disabled()) return;

  constexpr int kFontSize = 8, kLabelWidth = 20, kLabelHeight = 10;
  g.PushFont(kFontSize);
  // Restores the font however the function is left.
  const ScopeGuard font([&] { g.PopFont(); });
  for (int index = 0; index < mapChips_.Length(); ++index) {
    const Location cell = IndexToLocation(index);
    const Entity* chip = GetChip(cell);
    if (!chip || !camera.Contains(chip->Position(), kLabelWidth, kLabelHeight)) continue;
    // GetChip finds buildings through the floor chip, so a floor chip exists here. Its position is
    // used for the label, which gives each cell under a large building its own number.
    const PointF corner = GetMapChip(cell)->Position();
    g.DrawString(Concat(chip->Require<ChipComponent>().StepsNum()), corner.X, corner.Y + MapChip::Step.Y,
                 Graphics::kCentered, Graphics::GetColorOfRGB(0, 0, 0));
  }
}

}  // namespace merrow
