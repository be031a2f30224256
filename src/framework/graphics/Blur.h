#pragma once

namespace velmo {

class Texture;

// Blurs a render target in place, by four-tap passes at a quarter of its size.
class Blur {
 public:
  void Apply(Texture& target) const;
  // How far from a pixel, in pixels of the target, what it becomes is read.
  int Reach() const;

  bool enabled = true;
  int iterations = 3;
  float blurSpread = 0.6f;
};

}  // namespace velmo
