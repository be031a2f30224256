#pragma once

#include "framework/graphics/Graphics.h"
#include "park/util/Merrow.h"

namespace velmo {
class ResourceManager;
}

namespace merrow {

// Where a mirrored frame goes: about the sheet's origin, from its left edge, or just mirrored in place.
enum class SEB_ORIGIN_KIND { NONE = -1, CENTER, LEFT_OLD, DEFAULT, LEFT };

// How to draw a frame of a sheet. It takes designated initialisers, in this order.
struct SebStyle {
  int imgId = -1;   // A picture in place of the sheet's own.
  int layer = -1;   // -1 is all.
  float scale = 1;  // A factor.
  int flipMode = Graphics::FLIP_NONE;
  int anchor = Graphics::kTopLeft;  // Only heeded unscaled.
  SEB_ORIGIN_KIND origin = SEB_ORIGIN_KIND::CENTER;
  float scaleW = 1;
  float scaleH = 1;
};

namespace editor {

// Sheet drawing that a pack does not offer itself. Frames wrap at the sheet's length.
class ResourceManagerExtension {
 public:
  // Draws only `style.layer`, or all.
  static void DrawSebImg(ResourceManager& source, Graphics& g, float x, float y, int sebId, int frame,
                         const SebStyle& style = {});
  // A picture for each layer; layers with a negative one, or none, are left out.
  static void DrawSebImg(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                         const Array<int>& imgIds, int scalePercent);
  // A frame of -1 is the sheet's current one.
  static void DrawSebEx(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame, int scalePercent,
                        int anchor, SEB_ORIGIN_KIND origin);
  // Scaled in whole pixels.
  static void DrawScaledSeb(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame, int layer,
                            int scalePercent);

  // The scale, in percent, of something that pops up: it overshoots twice and settles by frame 18.
  static int PopOut(int frame);
};

}  // namespace editor

// The sheet drawing of the layouts.
class SebImage {
 public:
  // Draws all layers; with a `style.layer`, only that one takes the other picture.
  static void Draw(ResourceManager& source, Graphics& g, float x, float y, int sebId, int frame,
                   const SebStyle& style = {});
  // A picture for each layer, and optionally a choice of layers. Null pictures are the sheet's own.
  static void Draw(ResourceManager& source, Graphics& g, float x, float y, int sebId, int frame,
                   const Array<int>& imgIds, const Array<bool>& isVisibleLayers, const SebStyle& style = {});
};

}  // namespace merrow
