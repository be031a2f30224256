#pragma once

#include <vector>

#include "park/util/Merrow.h"

namespace merrow {

// The open list of a path search: a binary heap of graph nodes, cheapest first. Equal costs never swap, which decides
// between equally good ways, so no other heap gives the same walks.
class MinHeap {
 public:
  struct Node {
    int Index;
    int FCost;

    String ToString() const { return Concat(u'(', Index, u':', FCost, u')'); }
  };

  // For the nodes 0 to `capacity` - 1, each of which is in the heap once at most.
  explicit MinHeap(int capacity = 0) : places_(capacity) {}

  int Length() const { return static_cast<int>(buffer_.size()); }
  void Clear() { buffer_.clear(); }
  void Push(Node node);
  Node Pop();
  // Gives a node a new cost, if it is in the heap.
  void Update(Node node);
  String ToString() const;

 private:
  void CascadeUp(Node element, int place);
  void CascadeDown(Node element, int place);
  void Put(Node node, int place) {
    buffer_[place] = node;
    places_[node.Index] = place;
  }

  std::vector<Node> buffer_;
  std::vector<int> places_;  // By node; stale for one that is not in the heap.
};

}  // namespace merrow
