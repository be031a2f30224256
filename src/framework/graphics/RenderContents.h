#pragma once

#include <functional>

#include "framework/data/Rect.h"
#include "framework/data/RectF.h"
#include "framework/graphics/Seb.h"

namespace velmo {

// Something to draw in a given blend: a sheet frame, a callback, or both.
class RenderContents {
 public:
  using Method = std::function<void(Graphics& g, const RectF& rect)>;

  RenderContents(Ref<velmo::Seb> seb, int frame = 0, int blendMode = 0, int blendColor = 0);
  RenderContents(Ref<velmo::Seb> seb, int frame, Method method, int blendMode = 0, int blendColor = 0);
  RenderContents(Method method, const Rect& rect, int blendMode = 0, int blendColor = 0);

  void Draw(Graphics& g, float x, float y) const;
  String ToString() const;

  Ref<velmo::Seb> Seb;
  int Frame = 0;
  int BlendMode = 0;
  int BlendColor = 0;
  Rect Rectangle;
  Method RenderMethod;
};

}  // namespace velmo
