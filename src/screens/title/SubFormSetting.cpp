/*
 * Lays out the settings window from rows_, title_ and explain_, which a subclass fills. Two lists
 * over the same rows stand side by side: the names, which hold the focus, and the controls, which
 * hold either two choices or a volume. Touches on the controls and the sideways keys on a name
 * send the same SETTING_LEFT and SETTING_RIGHT keys, so one handler in the subclass serves both.
 * Nothing here changes a value; the lambdas look it up in rows_ by row number.
 */
#include "screens/title/SubFormSetting.h"

#include "R/Gauge.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "screens/title/GameSettings.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

using Loop = ScrollList::LoopKindByButtonId;

// Both lists use this height and show PAGE_ITEMS rows, which keeps a name level with its controls.
// Six rows of 24 take 144, and with the offset of 3 that leaves 3 free at the foot of the 150 high
// frame.
constexpr int kRowHeight = 24, kNameMargin = 1;
constexpr int kInactiveAlpha = 50;
// Frames of the volume button's sheet: the plus goes with SETTING_RIGHT and the minus with
// SETTING_LEFT.
constexpr int kPlusFrame = 0, kMinusFrame = 1;

}  // namespace

// The two lists share one frame: the names start at 3 and are 60 wide, so the controls at 64 clear
// them by one. A change to either width has to keep that sum.
Layout SubFormSetting::Declare() {
  keyFocus_->isShowFinger_ = false;
  return Layout().Pages().Children({
      Window({.title = &title_, .arrowState = Key::STATE::KEYCLICK})
          .Id(UID_WINDOW)
          .Size(kScreenWindowWidth, kScreenWindowHeight)
          .Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(214, 150)
                  .Align(TopCenter)
                  .OffsetY(28)
                  .Children({
                      Names().Offset(3, 3),
                      Controls().Offset(64, 3),
                  }),
              NineSlice(R::Window::IMG_NINE_SLICE_24)
                  .Size(214, 32)
                  .Align(BottomCenter)
                  .OffsetY(-4)
                  .Children({
                      Text(&explain_).Size(200, 26).Centered().Font(11).LineSpace(3),
                  }),
          }),
  });
}

// The focus stays on the names, and the sideways keys change the row's value.
Element SubFormSetting::Names() {
  // Up and down may leave a name for another focus, while left and right are turned into the
  // setting keys. Without the two forced keys a pad could not change a value, as the controls take
  // no focus.
  const FocusRules focus{.IsEnableMoveToOtherFocus = kUpAndDown,
                         .IsSelectByForcus = true,
                         .ForceOnTouchCustomKeyIdRight = CUSTOM_KEY_ID::SETTING_RIGHT,
                         .ForceOnTouchCustomKeyIdLeft = CUSTOM_KEY_ID::SETTING_LEFT};
  // With activeTab_ at -1 no row matches, and all the names are dimmed.
  const auto tabAlpha = [this](int row) { return row == activeTab_ ? kOpaque : kInactiveAlpha; };
  const auto name = [this](int row) { return rows_[row].name; };
  const auto ignoreSelectKey = [](ScrollList& list) { list.IsEnableInputBySelectButton = false; };

  return Rows(ListOf(&rows_)
                  .Cell(60, kRowHeight)
                  .Visible(1, PAGE_ITEMS)
                  .Bar(4, ScrollList::kOrangeBar)
                  .Loop(Loop::NOT_SCROLL)
                  .Leave({})
                  .NoFocus()
                  .Configure(ignoreSelectKey))
      .Children({
          Box({Rgb(104, 159, 255)})
              .Id(UID_TAB_BUTTONS)
              .Size(58, 22)
              .Centered()
              .Alpha(tabAlpha)
              .Touch(CUSTOM_KEY_ID::SETTING_ITEM)
              .Focus(focus)
              .Children({
                  Text(name)
                      .Size(58, 18)
                      .Centered()
                      .Font(10)
                      .OneSizeWith(nameSize_, kNameMargin)
                      .Color(42, 101, 173)
                      .TextAlign(Center),
              }),
      });
}

// Each row declares both kinds of control, and isVolume hides one and shows the other, so a row
// can change kind when the page turns. The list gives up focus and its own touch area; the boxes
// and buttons inside carry the touch keys.
Element SubFormSetting::Controls() {
  const auto isVolume = [this](int row) { return rows_[row].isVolume; };
  return Rows(ListOf(&rows_)
                  .Cell(144, kRowHeight)
                  .Visible(1, PAGE_ITEMS)
                  .Bar(4, ScrollList::kOrangeBar)
                  .Loop(Loop::SCROLL_DISP_NUM)
                  .FillSelection(kWhite)
                  .NoSelectEffect()
                  .NoFocus()
                  .NoTouchArea()
                  .Clipped(ListOptions::ClipTo::Nothing))
      .Children({
          NineSlice(R::Window::IMG_NINE_SLICE_00)
              .Size(144, 23)
              .Align(MiddleRight)
              .OffsetX(2)
              .HiddenIf(isVolume)
              .Children({
                  Choice(0).Align(MiddleLeft).OffsetX(6),
                  Choice(1).Align(MiddleRight).OffsetX(-6),
              }),
          Volume().Align(MiddleRight).Offset(2, 1).ShownIf(isVolume),
      });
}

// The value is both the side and the number stored for it: 0 is the left choice, 1 the right.
Element SubFormSetting::Choice(int value) {
  const bool left = value == 0;
  // A row whose value is 1 marks Choice(1) and leaves Choice(0) transparent; -1 marks neither. The
  // mark is the same box that carries the caption and the touch key, so it stays declared when it
  // is not the chosen one.
  const auto markAlpha = [this, value](int row) { return rows_[row].value == value ? kOpaque : 0; };
  const auto caption = [this, left](int row) { return left ? rows_[row].leftName : rows_[row].rightName; };
  return NineSlice(R::Window::IMG_NINE_SLICE_22)
      .Size(60, 20)
      .Alpha(200)
      .Children({
          Box({kSelectionYellow})
              .Size(58, 18)
              .Centered()
              .OffsetY(left ? -1 : 0)
              .Alpha(markAlpha)
              .Touch(left ? CUSTOM_KEY_ID::SETTING_LEFT : CUSTOM_KEY_ID::SETTING_RIGHT)
              .NoFocus()
              .Children({
                  Text(caption).Size(54, 18).Centered().Font(10).Color(32, 32, 32).TextAlign(Center),
              }),
      });
}

// The row's value is read here as a level from 0 to MAX_VOLUME, which the gauge shows as a
// fraction and the number as it is.
Element SubFormSetting::Volume() {
  const auto level = [this](int row) { return rows_[row].value; };
  // The cast comes before the division: half of the maximum gives 0.5, where whole numbers would
  // give 0 for every level below the top.
  const auto fill = [level](int row) { return static_cast<float>(level(row)) / GameSettings::MAX_VOLUME; };
  // At the maximum the plus disappears and at 0 the minus does, so neither button offers a step
  // past its end.
  const auto canRise = [level](int row) { return level(row) < GameSettings::MAX_VOLUME; };
  const auto canFall = [level](int row) { return level(row) > 0; };
  const auto button = [](int frame, CUSTOM_KEY_ID key) {
    return Element(Sprite(R::Uisozai::SEB_VOLUME_BUTTON).Size(32, 32).Frame(frame).Touch(key).NoFocus());
  };
  return Group().Size(144, 23).Children({
      GaugeBar(R::Gauge::IMG_GAUGE_03, fill).Size(72, 8).Align(BottomCenter).OffsetY(-3),
      Number(R::Num::SEB_NUM_8X10, level).Centered().Offset(-3, -5).TextAlign(Center),
      button(kPlusFrame, CUSTOM_KEY_ID::SETTING_RIGHT)
          .Align(MiddleRight)
          .Offset(-3, -1)
          .TouchMargin(20, 0, 0, 0)
          .ShownIf(canRise),
      button(kMinusFrame, CUSTOM_KEY_ID::SETTING_LEFT)
          .Align(MiddleLeft)
          .Offset(3, -1)
          .TouchMargin(0, 0, 20, 0)
          .ShownIf(canFall),
  });
}

}  // namespace merrow
