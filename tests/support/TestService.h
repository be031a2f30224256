#pragma once

#include <atomic>

#include "framework/services/VelmoBase.h"

namespace velmo {

// A service object that counts its saves, installed as the framework's for as long as it lives.
class TestService : public VelmoBase {
 public:
  TestService() { instance_ = this; }
  ~TestService() override { instance_ = nullptr; }

  void Save() override { ++saves; }
  void SaveAll() override { ++saves; }

  std::atomic<int> saves = 0;
};

}  // namespace velmo
