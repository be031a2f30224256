#pragma once

#include <optional>

#include "framework/data/Point.h"
#include "framework/data/Rect.h"
#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
class Image;
class ResourceManager;
class TouchOption;
}  // namespace velmo

namespace merrow {

// Draws the sheets of a pack with other pictures, scales and anchors, and as numbers and buttons.
// Scales are percentages, and frames wrap at the sheet's frame count.
class ResourceManagerExtension {
 public:
  static constexpr int kOwnImage = -99;  // Each layer's own picture; -1 says the same.
  static constexpr int kAllLayers = -1;
  static constexpr int kSamePack = -1;
  static constexpr int kCurrentFrame = -1;
  static constexpr int kAnyKey = -1;
  static constexpr int kTopLeft = 17;

  // The animation that a pack's picture list gives a picture.
  static constexpr int kAnimationPopOut = 1;
  static constexpr int kAnimationSwing = 2;

  struct AnimationTransform {
    int x = 0;
    int y = 0;
    int scaleX = 100;
    int scaleY = 100;
    int angle = 0;
  };

  // How a button is drawn.
  struct ButtonLook {
    int frame = 0;
    int anchor = kTopLeft;
    int scale = 100;
    int alignment = kTopLeft;  // The point about which it swells while pressed.
    bool dark = false;
    bool resize = false;  // Whether it swells.
    int layer = kAllLayers;
  };

  ResourceManagerExtension() = delete;

  // Sheets. Those that return an int answer the scale.

  // `imgResId` is the package that the pictures come from, and `srcRect` replaces every layer's cut.
  static int DrawSebImg(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame, int imgId = kOwnImage,
                        int layer = kAllLayers, int scale = 100, int anchor = kTopLeft, int imgResId = kSamePack,
                        const Rect& srcRect = {});
  // One picture a layer; a layer whose picture is negative is left out.
  static void DrawSebImg(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                         const Array<int>& imgIds, int scale = 100);
  static void DrawSebEx(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame, int scale = 100,
                        int anchor = kTopLeft, int layer = kAllLayers);

  // At a position of the park, raised by its height. The depth in force stays as it is.
  static int RenderSeb(ResourceManager& source, Graphics& g, const PointF& position, int sebId, int frame,
                       int imgId = kOwnImage, int layer = kAllLayers, int scale = 100, int anchor = kTopLeft,
                       int imgResId = kSamePack, const Rect& srcRect = {});
  static int Render(ResourceManager& source, Graphics& g, const PointF& position, float depth, int sebId, int frame,
                    int imgId, int layer, int scale, int anchor, int imgResId = kSamePack, const Rect& srcRect = {});
  static int Render(ResourceManager& source, Graphics& g, const PointF& position, float depth, int sebId, int frame,
                    int anchor);
  static int Render(ResourceManager& source, Graphics& g, const PointF& position, float depth, int sebId, int anchor);

  // Scales the layers' offsets too. Of the anchors it knows centre and middle, and an `imgId` of -1 is the layer's own.
  static void DrawScaledSeb(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame, int layer,
                            int scale, int imgId, int anchor);
  static void DrawScaledSeb(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame, int scale);
  static void DrawScaledSeb(ResourceManager& source, Graphics& g, int x, int y, int sebId, int scale);

  // Repeats the frame while x is left of `right`.
  static void DrawSebRepeatHorizontal(ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                                      int right, int anchor, int space);

  static int GetMaxFrame(const ResourceManager& source, int sebId);
  // The box that a frame of a sheet covers drawn at its own size at (x, y) with that anchor, all its layers together;
  // none for a frame with no pictures.
  static std::optional<Rect> SebDrawnArea(const ResourceManager& source, int x, int y, int sebId, int frame, int anchor);
  static Image* GetImage(const ResourceManager& source, int sebId, int frame, int layer);

  // Numbers. Without `sign` a minus is left out. The result is the width drawn.

  static int DrawNum(ResourceManager& source, Graphics& g, const String& value, int x, int y, int sebId, int imgId,
                     int anchor = kTopLeft, int spacing = 0, int scale = 100, int layer = 0, bool sign = true);
  static int DrawNum(ResourceManager& source, Graphics& g, int64_t value, int x, int y, int sebId, int imgId,
                     int anchor = kTopLeft, int spacing = 0, int scale = 100, int layer = 0, bool sign = true);

  // Buttons, which glow while the touch region of that id and value is pressed

  // Answers the frame's bounds.
  static Rect DrawButton(ResourceManager& source, Graphics& g, int id, int x, int y, int sebId, int value,
                         const ButtonLook& look, int optionKey = kAnyKey);
  // Also registers the region. A `dynamic` button stands in the park and moves with the camera.
  static void DrawTouchButton(ResourceManager& source, Graphics& g, int id, int x, int y, int sebId, int value,
                              const ButtonLook& look, bool dynamic = false, const Ref<TouchOption>& option = nullptr);

  // Picture animations

  // For each picture of the pack: its kind of animation, and a frame counter at 0.
  static Array<Array<int>> LoadImageAnimationInfos(const ResourceManager& source);
  static std::optional<AnimationTransform> UpdateImageAnimation(const ResourceManager& source, int imgId);
  static AnimationTransform PopOut(int frame);
  static AnimationTransform SwingUpDown(int frame);
};

}  // namespace merrow
