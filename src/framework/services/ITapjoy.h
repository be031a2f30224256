#pragma once

namespace velmo {

// An offer wall, whose balance the service refreshes at every new and loaded game.
class ITapjoy {
 public:
  virtual ~ITapjoy() = default;
  virtual void CallBalance() = 0;
};

}  // namespace velmo
