// Drawing a pack's sheets by id.

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"

namespace velmo {
namespace {

// With 12 frames, frame 30 becomes 6. A sheet without frames gets the number back unchanged, which
// avoids a division by zero.
int Reduce(const Seb& sheet, int frame) { return sheet.GetMaxFrame() == 0 ? frame : frame % sheet.GetMaxFrame(); }

// Sets the depth once per run and then draws the run's layers in order: a run from 2 to 4 at depth
// 5, with `depth` 10, draws layers 2, 3 and 4 at 15. Without runs nothing is drawn and the depth
// stays as it was. The last depth set remains in `g`.
template <class DrawLayer>
void RenderRuns(Graphics& g, Seb& sheet, float depth, int frame, DrawLayer drawLayer) {
  const List<DepthInfo>* runs = sheet.GetDepthInfo(frame, 1, 0);
  if (!runs) return;
  for (const DepthInfo& run : *runs) {
    g.SetDepth(run.depth + depth);
    for (int layer = run.start; layer <= run.GetLast(); ++layer) drawLayer(layer);
  }
}

}  // namespace

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int sebId) {
  seb[sebId]->Draw(g, x, y, img, &CustomImages, Seb::kAllLayers);
}

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int sebId, int frame, int layer) {
  Seb& sheet = *seb[sebId];
  sheet.DrawFrame(g, x, y, img, &CustomImages, Reduce(sheet, frame), layer);
}

std::array<float, 2> ResourceManager::GetSebAnchorPosition(float x, float y, int sebId, int frame, int anchor) const {
  // Taking off the rectangle's origin cancels the sheet's own offset: for x 100 and a left edge of
  // -8, the anchor is worked out from 108.
  const Rect bounds = seb[sebId]->GetBRect(frame);
  return Graphics::GetAnchorPositionF(x - bounds.X, y - bounds.Y, bounds.Width, bounds.Height, anchor);
}

void ResourceManager::DrawAnchored(Graphics& g, float x, float y, int sebId, int frame, int layer, int anchor) {
  Seb& sheet = *seb[sebId];
  // Worked out at 0, 0, so the offset holds only the anchor's shift and x and y are not counted
  // twice.
  const auto [offsetX, offsetY] = GetSebAnchorPosition(0, 0, sebId, frame, anchor);
  sheet.SetOffset(offsetX, offsetY);
  // The sheet is shared by every draw of this id, so an offset left behind, even by an exception,
  // would shift the next one.
  const ScopeGuard clear([&] { sheet.ClearOffset(); });
  sheet.DrawFrame(g, x, y, img, &CustomImages, frame, layer);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int sebId, int anchor) {
  seb[sebId]->PushThisFrameRender();
  DrawAnchored(g, x, y, sebId, seb[sebId]->GetCurFrame(), Seb::kAllLayers, anchor);
}

// The last number is an anchor here, while in DrawSeb the same place holds a layer.
void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int sebId, int frame, int anchor) {
  DrawSebAnchor(g, x, y, sebId, frame, Seb::kAllLayers, anchor);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int sebId, int frame, int layer, int anchor) {
  DrawAnchored(g, x, y, sebId, Reduce(*seb[sebId], frame), layer, anchor);
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int sebId) {
  RenderSeb(g, x, y, depth, sebId, seb[sebId]->GetCurFrame());
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int sebId, int frame) {
  // Calls DrawSeb and not the RenderSeb that takes a layer, which would replace the run's depth
  // with the bare `depth`.
  RenderRuns(g, *seb[sebId], depth, frame, [&](int layer) { DrawSeb(g, x, y, sebId, frame, layer); });
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int sebId, int frame, int layer) {
  g.SetDepth(depth);
  DrawSeb(g, x, y, sebId, frame, layer);
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId, int anchor) {
  RenderSebAnchor(g, x, y, depth, sebId, seb[sebId]->GetCurFrame(), anchor);
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId, int frame, int anchor) {
  // The offset comes from the bounds of the frame, not of the layer, so all layers shift alike and
  // stay aligned.
  RenderRuns(g, *seb[sebId], depth, frame, [&](int layer) { DrawSebAnchor(g, x, y, sebId, frame, layer, anchor); });
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId, int frame, int layer,
                                      int anchor) {
  g.SetDepth(depth);
  DrawSebAnchor(g, x, y, sebId, frame, layer, anchor);
}

}  // namespace velmo
