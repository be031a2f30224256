#pragma once

namespace velmo {

// The offer wall, as a component of the scene object "Main" offers it to the service object.
class ITapjoy {
 public:
  virtual ~ITapjoy() = default;
  // Asks the wall for the player's balance again.
  virtual void CallBalance() = 0;
};

}  // namespace velmo
