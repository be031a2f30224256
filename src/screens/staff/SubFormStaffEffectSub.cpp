/*
 * Draws the reach of a staff house over the park for a limited number of updates. Update counts
 * frameLeft_ down, and Draw turns it into alpha_, which the cell frames and the inherited band
 * both use, so they fade together. DrawEffect is static and keeps no state, so it can be called
 * without a form, given a drawCount.
 */
#include "screens/staff/SubFormStaffEffectSub.h"

#include "R/Game.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "park/components/ComponentSupport.h"
#include "park/systems/StaffSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/StaffData.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {

namespace {

void DrawCellFrames(Graphics& g, const List<Location>& cells, const Location& home, StaffType type) {
  constexpr int kLastFrame = 2;
  // Ordinals 0 and 1 pick the frame of that number; the others share frame 2, so ordinal 4 gives
  // 2.
  const int frame = Ordinal(type) == 0 || Ordinal(type) == 1 ? Ordinal(type) : kLastFrame;
  const Camera& camera = World::Current().GetCamera();
  const float zoom = camera.Scale() / 100.0f;
  g.PushMatrix(Matrix::Scale(zoom, zoom, 0, 0));
  const ScopeGuard unscale([&] { g.PopMatrix(); });
  for (const Location& cell : cells) {
    if (cell == home) continue;
    const Point at = camera.ToScreenPosition(cell);
    R::Game::FrameStaff()->Draw(g, at.X, at.Y, frame);
  }
}

// In a cycle of 20 draws, phases 0 to 15 show frame 0 and phases 16 to 19 show frame 1; a
// drawCount of 37 gives phase 17, so frame 1.
void DrawPriceArrows(Graphics& g, const List<Location>& cells, int drawCount) {
  constexpr int kPeriod = 20, kRiseSpan = 16, kRise = 5, kEdging = 50;
  const int phase = drawCount % kPeriod;
  const int bob = Graph::Easing(0, kRise, kRiseSpan, phase, kEdging);
  const World& world = World::Current();
  for (const Location& cell : cells) {
    const Entity* building = world.GetMap().GetBuilding(cell);
    if (!building || !ChipRowOf(*building).HasFee()) continue;
    const Point at = world.GetCamera().ToScreenPosition(cell);
    R::Game::Up()->Draw(g, at.X - 17, at.Y - 18 - bob, phase < kRiseSpan ? 0 : 1);
  }
}

}  // namespace

void SubFormStaffEffectSub::DrawEffect(Graphics& g, const Entity* houseEntity, const StaffData& staff, int drawCount) {
  if (!merrow::IsAlive(houseEntity)) return;
  const Location home = ChipCellOf(*houseEntity);
  List<Location> cells = StaffSystem::EnumerateStaffEffectRange(staff, home);
  // Row by row, so that a cell at Yi 1, Xi 3 is drawn before one at Yi 2, Xi 0.
  cells.SortBy([](const Location& cell) { return std::pair(cell.Yi, cell.Xi); });
  DrawCellFrames(g, cells, home, staff.type);
  if (staff.type == StaffType::PriceUp) DrawPriceArrows(g, cells, drawCount);
}

SubFormStaffEffectSub::SubFormStaffEffectSub(Ref<Entity> staffHouseEntity, int staffId)
    : staffHouseEntity_(std::move(staffHouseEntity)) {
  card_ = StaffCard(Data::Staff.Find(staffId));
}

SubFormStaffEffectSub::~SubFormStaffEffectSub() = default;

bool SubFormStaffEffectSub::Update() {
  // Starting from 60, the test sees 1 on the 60th update and 0 on the 61st, which removes the
  // forms.
  if (frameLeft_-- < 1) UIFormManager::RemoveAllForms<SubFormStaffEffectSub>();
  return SubFormStaffEffect::Update();
}

void SubFormStaffEffectSub::Draw(Graphics& g) {
  if (!card_.staff) return;
  alpha_ = Graph::Easing(0, kOpaque, FADE_SPAN, frameLeft_, 0);
  {
    g.SetRenderMode(Graphics::OP_ADD, alpha_);
    // Restores the mode at the end of this block, before the band is drawn.
    const ScopeGuard resetMode([&] { g.SetRenderMode(); });
    DrawEffect(g, staffHouseEntity_.Get(), *card_.staff, update_);
  }
  SubFormStaffEffect::Draw(g);
}

}  // namespace merrow
