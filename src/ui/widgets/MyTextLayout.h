#pragma once

#include <optional>

#include "framework/text/TextLayout.h"
#include "park/util/Merrow.h"

namespace merrow {

// The text layout behind every text element, with an optional shadow and typing.
class MyTextLayout : public TextLayout {
 public:
  using TextLayout::TextLayout;

  void Draw(Graphics& g, float dx, float dy, std::optional<int> boldColor = {}, std::optional<int> scrollV = {});
  // How many times its box the text needs.
  int GetMaxPage() const { return DivideOrZero(GetHeight(), GetRenderingHeight()) + 1; }

  bool isOneCharacterAtATime = false;
  bool isShadow = false;

 private:
  void DrawWhole(Graphics& g, float x, float y, int color);
};

}  // namespace merrow
