/*
 * Measures the bounds of the current sprite and saves its settings. Fields are read back in the
 * order in which they were written.
 */
#include "park/components/SpriteComponent.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "park/components/SavedFields.h"
#include "park/state/Res.h"
#include "park/state/ResourcePackage.h"
#include "park/world/WorldStorage.h"

namespace merrow {

Rect SpriteComponent::GetRect() const {
  Rect rect = R::PackageSheet(resId_, sebId_)->GetBRect(frame_, layer_);
  // Each axis shifts by half the size, the full size or nothing: a width of 30 moves left by 15
  // when centred and by 30 when anchored right.
  if (anchor_ & Graphics::ANCHOR_CENTER) {
    rect.X -= rect.Width / 2;
  } else if (anchor_ & Graphics::ANCHOR_RIGHT) {
    rect.X -= rect.Width;
  }
  if (anchor_ & Graphics::ANCHOR_MIDDLE) {
    rect.Y -= rect.Height / 2;
  } else if (anchor_ & Graphics::ANCHOR_BOTTOM) {
    rect.Y -= rect.Height;
  }
  return rect;
}

void SpriteComponent::Serialize(OutputStream& stream) const {
  WriteFields(stream, resId_, sebId_, frame_, layer_, alpha_, addOne_, anchor_);
}

void SpriteComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, resId_, sebId_, frame_, layer_, alpha_, addOne_, anchor_);
  // GetRect uses the sheet without testing it, so the loaded ids are checked here.
  storage::CheckSaved(R::Res::CanHaveSheet(resId_, sebId_), "sprite's sheet");
}

}  // namespace merrow
