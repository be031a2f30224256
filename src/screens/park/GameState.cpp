/*
 * Holds what the park screen's states have in common: their start, the fading of map chips and the
 * drawing of the cursor. Init is called by GameForm::ChangeState after OnCreated, and lets the
 * state prepare itself before the chips are faded and the map refreshed. The cursor methods start
 * from the camera's cursor position and turn it into a frame on the snapped cell or a finger at
 * the point itself.
 */
#include "screens/park/GameState.h"

#include "R/Com.h"
#include "R/Game.h"
#include "framework/app/Canvas.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/ResourceManager.h"
#include "park/components/ChipComponent.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ConstructionSystem.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {

// The world is fetched once, so a state keeps to the world its form had when the state was
// created.
GameState::GameState(GameForm& form)
    : form_(form), apdat_(form.apdat_), canvas_(form.canvas_), formMan_(form.formMan_), world_(form.GetWorld()) {}

GameState::~GameState() = default;

Camera& GameState::GetCamera() const { return world_.GetCamera(); }
Map& GameState::GetMap() const { return world_.GetMap(); }

// The order matters: OnInitializing may set what GetChipAlpha depends on, and the refresh comes
// last so that it takes in the new alphas.
void GameState::Init() {
  OnInitializing();
  ChangeChipsAlpha();
  form_.Refresh();
}

// Writes the alpha of every chip, opaque ones included, so nothing faded by the previous state
// stays that way. A setting other than 0 turns fading off for all of them.
void GameState::ChangeChipsAlpha() {
  const bool mayFade = S::Int(SYSSAVEI_TRANSLUCENT_IN_BUILD_STATE) == 0;
  for (const Ref<Entity>& entity : world_.GetEntities<ChipComponent>()) {
    const auto& chip = entity->Require<ChipComponent>();
    const int alpha = mayFade ? GetChipAlpha(chip.GetChipData(), chip.GetLocation()) : kOpaqueChip;
    entity->Require<SpriteComponent>().SetAlpha(alpha);
  }
}

PointF GameState::CursorCellCenter(const Point& offset) const {
  return MapChip::ToSnappedIsometricViewCenter(GetCamera().Cursor() + offset);
}

// The frame's area around the snapped cell, or nullopt where a construction sign lies over it.
// RectangleF is filled with edges, not with a size: a centre of (100, 50) and bounds from (-20,
// -10) to (20, 10) give 80, 40, 120, 60.
std::optional<RectangleF> GameState::CursorFrameArea(const Point& offset) const {
  const PointF center = CursorCellCenter(offset);
  const Rect bounds = R::Game::SelectFrame()->GetBRect();
  const RectangleF area{center.X + static_cast<float>(bounds.Left()), center.Y + static_cast<float>(bounds.Top()),
                        center.X + static_cast<float>(bounds.Right()), center.Y + static_cast<float>(bounds.Bottom())};
  if (world_.GetSystem<ConstructionSystem>().IsSignOver(area)) return std::nullopt;
  return area;
}

void GameState::DrawCursorFrame(Graphics& g, const Point& offset, int frame) const {
  // The area serves only as a test here: under a sign the frame isn't drawn at all.
  if (!CursorFrameArea(offset)) return;
  const PointF center = CursorCellCenter(offset);
  R::Game::SelectFrame()->Draw(g, center.X, center.Y, frame);
}

void GameState::DrawCursorFrameInBuildingsDepth(Graphics& g, int frame) const {
  // The layer of the map's own pictures, and how far in front of the building the outline lies, as a stall's mark.
  constexpr int kMapLayer = 0;
  constexpr float kInFrontOfBuilding = 1;
  const Entity* building = GetMap().GetBuilding(MapChip::ToCellLocation(GetCamera().Cursor()));
  const auto* chip = building ? building->GetComponent<ChipComponent>() : nullptr;
  // On a cell without a building there is no depth to follow, so the frame is drawn with the depth
  // and layer already set.
  if (!chip) return DrawCursorFrame(g, {}, frame);
  MeshManager& meshes = g.GetMeshManager();
  const int layerBefore = meshes.GetDepthLayer();
  const float depthBefore = g.GetDepth();
  meshes.SetDepthLayer(kMapLayer);
  // A building at depth 40 gets its frame at 41.
  g.SetDepth(static_cast<float>(chip->GetDepth()) + kInFrontOfBuilding);
  DrawCursorFrame(g, {}, frame);
  // Both values belong to the shared Graphics, so they are put back even if DrawCursorFrame drew
  // nothing; otherwise later drawing would inherit them.
  g.SetDepth(depthBefore);
  meshes.SetDepthLayer(layerBefore);
}

void GameState::DrawCursor(Graphics& g, const Point& offset) const {
  constexpr Point kFingertip{9, 2};
  // The system's own pointer stands where the mouse is; a second one on the cell last clicked would only mislead.
  const bool mouseShowsThePointer = canvas_.GetCurrentInputDevice() == Canvas::InputDevices::Mouse;
  if (canvas_.IsScreenCursor() || mouseShowsThePointer) return;
  // The offset here is in view points and unsnapped: a cursor at (100, 60) with no offset puts the
  // finger at (109, 62), wherever the cell's centre is.
  const Point at = GetCamera().Cursor() + offset + kFingertip;
  R::Com::FingerL()->Draw(g, at.X, at.Y, 0);
}

// Marks a given cell, independent of the cursor and without the sign test of DrawCursorFrame.
// Cells whose frame lies outside the camera are skipped.
void GameState::DrawCellFrame(Graphics& g, const Location& cell, int frame) const {
  const PointF center = MapChip::ToIsometricViewCenter(cell);
  if (!GetCamera().Contains(center, *R::Game::SelectFrame(), Graphics::kTopLeft)) return;
  ResourceManagerExtension::RenderSeb(*R::Game::Res(), g, center, R::Game::SEB_SELECT_FRAME, frame);
}

}  // namespace merrow
