/*
 * Declares the detail window: a picture with level and gauge on the left, a scrolling list of
 * parameters on the right, and a button at the bottom. Everything that varies is bound by address
 * to a protected member, so a subclass changes the screen by assigning to those members. Presses
 * come back to it as key ids: kButtonKey for the button, and the SETTING keys for the rows.
 */
#include "screens/title/SubFormDebugInfo.h"

#include "R/Chara.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Thumbnail.h"
#include "R/Window.h"
#include "screens/attractions/Parts_LevelGaugeSub.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

// Frames of the one button sprite that serves for both signs.
constexpr int kMinusFrame = 0, kPlusFrame = 1;

// Builds one stepper. It takes no focus of its own, since the plate between the two steppers holds
// the focus for the whole row.
Element StepButton(int frame, CUSTOM_KEY_ID key) {
  return Sprite(R::Window::SEB_SETTING_BUTTON00)
      .Size(30, 30)
      .Frame(frame)
      .Touch(key)
      .TouchOn(Key::STATE::KEYPRESS)
      .NoFocus();
}

}  // namespace

// The constructor and destructor are defined here, where Parts_LevelGaugeSub is a complete type;
// the header only declares its name.
SubFormDebugInfo::SubFormDebugInfo() = default;
SubFormDebugInfo::~SubFormDebugInfo() = default;

// The thumbnail and the character sprite share one frame, each with its own visibility flag, so a
// subclass should turn on just one of them.
Layout SubFormDebugInfo::Declare() {
  return Layout().Children({
      Window({.title = &title_, .cancelButton = true})
          .Size(kScreenWindowWidth, kScreenWindowHeight)
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(228, 132)
                  .Align(TopCenter)
                  .OffsetY(53)
                  .Children({
                      NineSlice(R::Window::IMG_NINE_SLICE_14C)
                          .Size(84, 65)
                          .Offset(3, 6)
                          .Children({
                              Sprite(R::Thumbnail::SEB_THUMB)
                                  .Offset(3, 3)
                                  .Image(&thumbnailImgId_)
                                  .ShownIf(&thumbnailVisible_),
                              Sprite(R::Chara::SEB_SUBFORM_PARADE_STAFF_WAIT_RIGHT)
                                  .Offset(47, 61)
                                  .Scale(200)
                                  .Image(&charaImgId_)
                                  .ShownIf(&charaVisible_),
                          }),
                      Parameters().Offset(91, 7),
                      Picture(R::Moji::IMG_LEVEL).Size(14, 10).Offset(10, 75),
                      Number(R::Num::SEB_NUM_8X10, &level_).Offset(27, 75).TextAlign(TopLeft),
                      Part(&parts_LevelGauge_).Size(35, 16).Offset(7, 90),
                  }),
              Text(&name_).Size(211, 24).Align(MiddleLeft).Offset(12, -68).Color(42, 101, 173).TextAlign(Center),
              Picture(R::Window::IMG_BUTTON_00)
                  .Size(94, 24)
                  .Align(BottomCenter)
                  .OffsetY(-4)
                  .Alpha(&buttonAlpha_)
                  .Button(kButtonKey)
                  .TouchIf(&buttonValid_)
                  .ShownIf(&buttonVisible_)
                  .Children({
                      Label(&buttonText_).Offset(47, 11).White().Outline(0, 0, 0).TextAlign(Center),
                  }),
          }),
  });
}

// Builds the list with one row for each entry of paramNames_, so that list sets the row count.
// starVisibles_ needs an entry for each row too, because it decides whether the number or the
// drawn stars appear at the right.
Element SubFormDebugInfo::Parameters() {
  // Left and right on a focused row send the same keys as its minus and plus buttons, so both ways
  // of stepping end in one handler.
  const FocusRules focus{.ForceOnTouchCustomKeyIdRight = CUSTOM_KEY_ID::SETTING_RIGHT,
                         .ForceOnTouchCustomKeyIdLeft = CUSTOM_KEY_ID::SETTING_LEFT};
  // Five visible rows of 24 take 120, and with the offset of 7 they end at 127, inside the plate's
  // height of 132.
  return Rows(ListOf(&paramNames_).Cell(124, 24).Visible(1, 5).Bar(4, ScrollList::kOrangeBar).Leave({}).NoFocus())
      .Children({
          NineSlice(R::Window::IMG_NINE_SLICE_16)
              .Size(76, 22)
              .Centered()
              .Touch(CUSTOM_KEY_ID::SETTING_ITEM)
              .Focus(focus)
              .Children({
                  Text(&paramNames_).Size(44, 16).Align(MiddleLeft).OffsetX(3).Font(11).TextAlign(MiddleLeft),
                  Number(R::Num::SEB_NUM_8X10, &paramValues_)
                      .Align(MiddleRight)
                      .OffsetX(-6)
                      .TextAlign(MiddleRight)
                      .HiddenIf(&starVisibles_),
                  Custom([this](const OnDrawData& at) { OnDrawStars(at); })
                      .Size(32, 32)
                      .Align(MiddleRight)
                      .OffsetX(-2)
                      .ShownIf(&starVisibles_),
              }),
          StepButton(kMinusFrame, CUSTOM_KEY_ID::SETTING_LEFT).Align(MiddleLeft).OffsetX(-4),
          StepButton(kPlusFrame, CUSTOM_KEY_ID::SETTING_RIGHT).Align(MiddleRight).OffsetX(4),
      });
}

}  // namespace merrow
