#pragma once

#include <utility>

namespace merrow {

// The state of a widget's small state machine, with the number of updates spent in it.
template <class T>
class State {
 public:
  explicit State(T id = T()) : id_(id) {}

  T Get() const { return id_; }
  // Setting the current state again restarts it.
  void Set(T id) {
    id_ = id;
    Set();
  }
  void Set() {
    counter_ = 0;
    initFlag_ = true;
  }

  // Each counts one update and answers whether the limit is reached.
  bool Update() { return Wait(counterMax_); }
  bool Wait(int waitFrame) { return ++counter_ >= waitFrame; }

  // True on the first pass through a newly set state.
  bool IsInit(bool changeFlag = true) { return changeFlag ? std::exchange(initFlag_, false) : initFlag_; }

  // `stream` is a SaveOrLoad.
  template <class Stream>
  void SaveOrLoad(Stream& stream) {
    stream.Set(id_);
    stream.Set(initFlag_);
    stream.Set(counter_);
    stream.Set(counterMax_);
  }

  int counter_ = 0;
  int counterMax_ = 0;

 private:
  T id_;
  bool initFlag_ = true;
};

}  // namespace merrow
