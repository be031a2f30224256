/*
 * Builds the parts that research screens and pop-ups share, as elements for a layout to place,
 * except for the row star, which is painted at once.
 */
#include "screens/research/ResearchElements.h"

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "framework/graphics/ResourceManager.h"
#include "ui/widgets/SebImage.h"

namespace merrow {

using namespace layout;

Element PopupPanel() { return NineSlice(R::Window::IMG_NINE_SLICE_00).Size(218, 172).Align(TopCenter).OffsetY(34); }

// The number is read through the pointer whenever its text is made, so it follows later changes,
// and the int must outlive the element. A ratio of 35 becomes "35n".
Element SuccessRate(const int* ratio) {
  // The sheet draws "n" as its percent sign.
  return Group().Size(82, 18).Children({
      Text(u"大成功率")
          .Size(48, 12)
          .Align(MiddleLeft)
          .OffsetX(2)
          .Font(10)
          .White()
          .Outline(0, 0, 0)
          .TextAlign(MiddleRight),
      Number(R::Num::SEB_NUM_10X10, [ratio] { return Concat(*ratio, "n"); }, {.padding = -3})
          .Image(R::Num::IMG_NUM_10X10_Y)
          .Align(MiddleRight)
          .OffsetX(-1)
          .TextAlign(MiddleRight),
  });
}

// At a scale of 0.75 the 32-pixel star is 24 pixels wide, and an inset of (32 - 24) / 2 = 4
// centres it.
void DrawRowStar(Graphics& g, int x, int y, bool isLit) {
  constexpr int kInset = 4;
  SebImage::Draw(*R::Icon::Res(), g, x + kInset, y + kInset, R::Icon::SEB_ICO32X32_A, isLit ? 0 : 1,
                 {.imgId = R::Icon::IMG_ICO32X32_STAR_A, .scale = 0.75f});
}

Element CheeringScene(const List<Element>& onPlate, Element subject, const List<Element>& backdrop) {
  // Order sets the depth: the backdrop goes in first to lie behind the rest, and the subject last.
  List<Element> scene = backdrop;
  scene.Add(Picture(R::Uisozai::IMG_GET_EVENT_BACK).Size(120, 40).Align(TopCenter).OffsetY(-4).Children(onPlate));
  scene.Add(Sprite(R::Com::SEB_CHARA_JUMP).Offset(28, 85).Scale(120).StepEvery());
  scene.Add(Sprite(R::Ev::SEB_GET_CHARA00).Offset(178, 85).Scale(120).StepEvery());
  scene.Add(subject.Size(24, 24).Centered());
  return Picture(R::Ev::IMG_EVENT_BG03).Size(206, 93).Unscaled().Align(TopCenter).Clips().Children(scene);
}

}  // namespace merrow
