/*
 * Draws the walking graph over the world while its debug option is on. OnDynamicRender sets the
 * render mode and depth layer for the whole pass, then takes the nodes by index, skips those far
 * from the view, and draws their outgoing edges and labels. Scope guards undo what was pushed, so
 * pushes and pops stay paired.
 */
#include "park/world/GraphEdgeDrawer.h"

#include "R/Debug.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/Seb.h"
#include "park/util/DebugOption.h"
#include "park/world/Camera.h"
#include "park/world/Direction.h"
#include "park/world/MapChip.h"

namespace merrow {
namespace {

constexpr int kBlack = Graphics::GetColorOfRGB(0, 0, 0);
constexpr int kArrowAlpha = 160;
constexpr int kLabelFontSize = 6;

// A node is drawn while its arrows and label may reach into the view: this far beyond each edge of it.
constexpr float kReachLeft = 48;
constexpr float kReachRight = 24;
constexpr float kReachAbove = 48;
constexpr float kReachBelow = 30;

// The cost -2 is tested first, since the easing below would otherwise give it a colour from the
// ordinary scale.
int ColorOf(int cost) {
  constexpr int kBlockedCost = -2;
  constexpr int kReddestCost = 1000;
  if (cost == kBlockedCost) return kBlack;
  return Graphics::GetColorOfRGB(Graph::Easing(0, 255, kReddestCost, cost, 100), 32,
                                 Graph::Easing(255, 0, kReddestCost, cost, 100));
}

// Tests the node in view coordinates against the view widened by the reaches: 48 to the left of
// the view still counts as near, 49 does not.
bool IsNearView(const NavGraphNode& node, const Camera& camera) {
  const PointF shown = PointF(node.Position) - camera.Position();
  return shown.X + kReachLeft >= 0 && shown.X - kReachRight <= camera.GetGameWidth() && shown.Y + kReachAbove >= 0 &&
         shown.Y - kReachBelow <= camera.GetGameHeight();
}

void DrawArrow(Graphics& g, const NavGraphNode& from, const NavGraphNode& to, int cost) {
  // The direction is taken between grid cells, because the positions themselves are in the
  // isometric view.
  const Direction dir = Direction::Look(MapChip::ToCellLocation(from.Position), MapChip::ToCellLocation(to.Position));
  g.PushBlendMode(Graphics::BLEND_COLOR, ColorOf(cost));
  const ScopeGuard blend([&] { g.PopBlendMode(); });
  R::Debug::DebugArrow()->Draw(g, from.Position.X, from.Position.Y, dir.Value());
}

void DrawLabel(Graphics& g, const NavGraphNode& node, const String& text) {
  g.PushFont(kLabelFontSize);
  const ScopeGuard font([&] { g.PopFont(); });
  g.DrawString(text, node.Position.X, node.Position.Y, Graphics::kCentered, kBlack);
}

}  // namespace

void GraphEdgeDrawer::OnDynamicRender(Graphics& g, const SparseGraph& graph, const Camera& camera) {
  if (DebugOption::ShowNavGraphEdges.Disabled()) return;
  g.GetMeshManager().SetDepthLayer(1);
  g.PushRenderMode(Graphics::OP_ADD, kArrowAlpha, 255 - kArrowAlpha);
  // Sets layer 0 outright rather than an earlier value, so callers should be on layer 0.
  const ScopeGuard restore([&] {
    g.PopRenderMode();
    g.GetMeshManager().SetDepthLayer(0);
  });

  for (int index = 0; index < graph.NumNodes(); ++index) {
    const NavGraphNode& node = graph.GetNode(index);
    if (!IsNearView(node, camera)) continue;
    // Only the start node was tested, so an edge that leads out of view keeps its arrow.
    for (const GraphEdge& edge : graph.GetEdges(index)) DrawArrow(g, node, graph.GetNode(edge.To), edge.Cost);
    if (node.Has(NavGraphNode::Flags::Stair)) DrawLabel(g, node, u"階段");
    if (node.Has(NavGraphNode::Flags::Bridge)) DrawLabel(g, node, u"橋");
  }
}

}  // namespace merrow
