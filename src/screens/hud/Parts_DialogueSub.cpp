/*
 * Stores a remark and, unless its span is negative, works out its alpha before each base update.
 */
#include "screens/hud/Parts_DialogueSub.h"

#include "framework/data/Graph.h"

namespace merrow {

void Parts_DialogueSub::Start(int charaImgId, String text, int span) {
  charaImgId_ = charaImgId;
  text_ = std::move(text);
  span_ = span;
}

bool Parts_DialogueSub::Update() {
  // With a span of 60, the fade's clock reads 0 at update 60 and FADE_SPAN at update 75.
  if (span_ >= 0) alpha_ = Graph::Easing(kOpaque, 0, FADE_SPAN, update_ - span_, 0);
  return Parts_Dialogue::Update();
}

}  // namespace merrow
