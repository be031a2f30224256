#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "framework/base/JObject.h"

namespace velmo {

template <class T>
struct FastLinkedListNode {
  T Value{};
  FastLinkedListNode* Next = nullptr;
  FastLinkedListNode* Previous = nullptr;
};

// A doubly linked list that reuses its nodes, so that it stops allocating once it has been as long as it gets.
// Callers walk the nodes themselves. A node that they pass in must be linked in this list now.
template <class T>
class FastLinkedList {
 public:
  using Node = FastLinkedListNode<T>;

  FastLinkedList() { invalidList_.reserve(kFirstPoolSize); }
  FastLinkedList(const FastLinkedList&) = delete;
  FastLinkedList& operator=(const FastLinkedList&) = delete;

  Node* First = nullptr;
  Node* Last = nullptr;

  int Count() const { return count_; }
  // Takes constant time: the nodes keep their values until they are handed out again.
  void Clear() {
    bufIndex_ = 0;
    invalidList_.clear();
    count_ = 0;
    First = Last = nullptr;
  }

  Node* AddFirst(T value) { return Link(std::move(value), nullptr, First); }
  Node* AddLast(T value) { return Link(std::move(value), Last, nullptr); }
  // Without a node, these add at the end and at the front.
  Node* AddAfter(Node* node, T value) {
    return node && First ? Link(std::move(value), node, node->Next) : AddLast(std::move(value));
  }
  Node* AddBefore(Node* node, T value) {
    return node && First ? Link(std::move(value), node->Previous, node) : AddFirst(std::move(value));
  }

  // The node keeps its value and links until it is reused, so a walk can go on from it. Null does nothing.
  void Remove(Node* node) {
    if (!node) return;
    (node->Previous ? node->Previous->Next : First) = node->Next;
    (node->Next ? node->Next->Previous : Last) = node->Previous;
    if (invalidList_.size() == invalidList_.capacity()) invalidList_.reserve(invalidList_.size() + EXPAND);
    invalidList_.push_back(node);
    --count_;
  }
  void RemoveFirst() { Remove(First); }
  void RemoveLast() { Remove(Last); }

  Node* Find(const T& value) const { return Walk(First, &Node::Next, value); }
  Node* FindLast(const T& value) const { return Walk(Last, &Node::Previous, value); }

 private:
  static constexpr size_t kFirstPoolSize = 10;
  static constexpr size_t EXPAND = 50;

  // The most recently removed node, or else a fresh one from the pool.
  Node* TakeNode() {
    if (!invalidList_.empty()) {
      Node* recycled = invalidList_.back();
      invalidList_.pop_back();
      return recycled;
    }
    if (bufIndex_ == buf_.size()) buf_.resize(buf_.size() + EXPAND);
    return &buf_[bufIndex_++];
  }

  Node* Link(T value, Node* previous, Node* next) {
    Node* node = TakeNode();
    *node = {std::move(value), next, previous};
    (previous ? previous->Next : First) = node;
    (next ? next->Previous : Last) = node;
    ++count_;
    return node;
  }

  static Node* Walk(Node* node, Node* Node::*link, const T& value) {
    while (node && !ValueEquals(node->Value, value)) node = node->*link;
    return node;
  }

  std::deque<Node> buf_ = std::deque<Node>(kFirstPoolSize);  // A deque, so that nodes stay put as it grows.
  size_t bufIndex_ = 0;                                      // The first node never handed out.
  std::vector<Node*> invalidList_;                           // Removed nodes, newest last.
  int count_ = 0;
};

}  // namespace velmo
