/*
 * Keeps the cheapest node at the front of an array in which no parent costs more than its
 * children. Each move also records the node's new place, so Update finds a node without searching.
 */
#include "park/world/MinHeap.h"

namespace merrow {
namespace {

// The children at 3 and 4 share the parent at 1.
int ParentOf(int place) { return (place - 1) / 2; }

}  // namespace

void MinHeap::Push(Node node) {
  CheckIndex(node.Index, static_cast<int>(places_.size()));
  buffer_.push_back(node);
  CascadeUp(node, Length() - 1);
}

MinHeap::Node MinHeap::Pop() {
  CheckIndex(0, Length());
  const Node cheapest = buffer_.front();
  const Node last = buffer_.back();
  buffer_.pop_back();
  // The last node fills the gap at the front and sinks to its level; if it was the only one,
  // nothing is left to place.
  if (!buffer_.empty()) CascadeDown(last, 0);
  return cheapest;
}

void MinHeap::Update(Node node) {
  CheckIndex(node.Index, static_cast<int>(places_.size()));
  const int place = places_[node.Index];
  // Pop and Clear leave old places behind, so a place counts only if the node is really there.
  if (place >= Length() || buffer_[place].Index != node.Index) return;
  if (place > 0 && node.FCost < buffer_[ParentOf(place)].FCost) {
    CascadeUp(node, place);
  } else {
    // An unchanged or higher cost goes this way too; even a node that does not move is written
    // back with its new cost.
    CascadeDown(node, place);
  }
}

void MinHeap::CascadeUp(Node element, int place) {
  for (; place > 0 && element.FCost < buffer_[ParentOf(place)].FCost; place = ParentOf(place)) {
    Put(buffer_[ParentOf(place)], place);
  }
  Put(element, place);
}

void MinHeap::CascadeDown(Node element, int place) {
  for (int child = 2 * place + 1; child < Length(); child = 2 * place + 1) {
    if (child + 1 < Length() && buffer_[child + 1].FCost < buffer_[child].FCost) ++child;
    if (buffer_[child].FCost >= element.FCost) break;
    Put(buffer_[child], place);
    place = child;
  }
  Put(element, place);
}

String MinHeap::ToString() const {
  StringBuilder text;
  for (const Node& node : buffer_) text.Append(node.Index).Append(u", ");
  return text.ToString();
}

}  // namespace merrow
