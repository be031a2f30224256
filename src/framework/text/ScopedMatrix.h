#pragma once

#include <optional>

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"

namespace velmo {

// Pushes a matrix, if one is given, until the scope ends.
class [[nodiscard]] ScopedMatrix {
 public:
  ScopedMatrix(Graphics& g, const std::optional<Matrix>& matrix) : g_(matrix ? &g : nullptr) {
    if (matrix) g.PushMatrix(*matrix);
  }
  ScopedMatrix(const ScopedMatrix&) = delete;
  ScopedMatrix& operator=(const ScopedMatrix&) = delete;
  ~ScopedMatrix() {
    if (g_) g_->PopMatrix();
  }

 private:
  Graphics* g_;
};

// Draws under a matrix, and takes it off again however the drawing ends.
template <class Draw>
void WithMatrix(Graphics& g, const Matrix& matrix, Draw draw) {
  g.PushMatrix(matrix);
  const ScopeGuard pop([&] { g.PopMatrix(); });
  draw();
}

// Under local matrices, makes (x, y) the origin until the scope ends and sets both to 0.
class [[nodiscard]] ScopedLocalCoordination {
 public:
  ScopedLocalCoordination(Graphics& g, float& x, float& y) : g_(g.BeginLocalCoordination(x, y) ? &g : nullptr) {}
  ScopedLocalCoordination(const ScopedLocalCoordination&) = delete;
  ScopedLocalCoordination& operator=(const ScopedLocalCoordination&) = delete;
  ~ScopedLocalCoordination() {
    if (g_) g_->EndLocalCoordination();
  }

 private:
  Graphics* g_;
};

}  // namespace velmo
