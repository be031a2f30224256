#pragma once

#include <thread>

#include "framework/services/HttpObject.h"

namespace velmo {

class VelmoBase;

// Carries the service requests of one background thread until it is disposed, so that they never ask the player.
class ConnectObject : public HttpObject {
 public:
  explicit ConnectObject(VelmoBase& service) : HttpObject(false), base_(service) {}

  void Dispose();

  const std::thread::id thread = std::this_thread::get_id();

 private:
  VelmoBase& base_;
};

}  // namespace velmo
