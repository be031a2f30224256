/*
 * Builds and edits the walking graph. Nodes and their outgoing edges lie in two lists that share
 * one index and grow together in AddNode, so nodes have to be added before the edges that join
 * them. Cost reads and changes both look the edge up by a scan of its start node's list.
 */
#include "park/world/SparseGraph.h"

namespace merrow {

int SparseGraph::AddNode(const NavGraphNode& node) {
  if (node.Index == NextNodeIndex()) {
    nodes_.Add(node);
    edges_.Add({});
    return node.Index;
  }
  if (node.Index < 0 || node.Index > NumNodes()) {
    throw ArgumentException(Concat(u"無効なインデックスです。(index = ", node.Index, u")"));
  }
  if (nodes_[node.Index].Index != NavGraphNode::InvalidNodeIndex) {
    throw ArgumentException(Concat(u"重複したインデックスのノードを追加しようとしました。(index = ", node.Index, u")"));
  }
  // The edge list of this place was made when the place was, so only the node is written.
  nodes_[node.Index] = node;
  return NextNodeIndex();
}

void SparseGraph::AddEdge(const GraphEdge& edge) {
  if (edge.From >= NextNodeIndex()) {
    throw ArgumentException(Concat(u"エッジの From ノードインデックスが無効です。(index = ", edge.From));
  }
  if (edge.To >= NextNodeIndex()) {
    throw ArgumentException(Concat(u"エッジの To ノードインデックスが無効です。(index = ", edge.To));
  }
  const auto isPlaceholder = [this](int index) { return nodes_[index].Index == NavGraphNode::InvalidNodeIndex; };
  // For a repeated edge the first cost stays; SetEdgeCost is the way to change it.
  if (isPlaceholder(edge.To) || isPlaceholder(edge.From) || !IsUniqueEdge(edge.From, edge.To)) return;
  edges_[edge.From].Add(edge);
}

int SparseGraph::FindEdge(int from, int to) const {
  // This lets GetEdgeCost answer 9999 for a start node such as -1. An unknown end node is simply
  // not found.
  if (from < 0 || from >= NumNodes()) return -1;
  return edges_[from].FindIndex([to](const GraphEdge& edge) { return edge.To == to; });
}

int SparseGraph::GetEdgeCost(int from, int to) const {
  const int place = FindEdge(from, to);
  return place < 0 ? kClosedCost : edges_[from][place].Cost;
}

void SparseGraph::SetEdgeCost(int from, int to, int cost) {
  const int place = FindEdge(from, to);
  if (place >= 0) edges_[from][place].ChangeCost(cost);
}

void SparseGraph::NodeFlagOn(int index, NavGraphNode::Flags flag) {
  // Flags are bits and add up: Stair (1) with Bridge (2) gives 3.
  nodes_[index].Flag = NavGraphNode::Flags{Ordinal(nodes_[index].Flag) | Ordinal(flag)};
}

void SparseGraph::NodeFlagOff(int index, NavGraphNode::Flags flag) {
  // Clears that bit alone: 3 without Stair (1) leaves 2, Bridge.
  nodes_[index].Flag = NavGraphNode::Flags{Ordinal(nodes_[index].Flag) & ~Ordinal(flag)};
}

}  // namespace merrow
