#pragma once

#include "ui/layout/Elements.h"

// What the mascot screens have in common.
namespace merrow {

inline constexpr int kMascotPlateBlue = Rgb(30, 184, 236);
inline constexpr int kMascotPaleBlue = Rgb(219, 243, 254);

// The whole figure, feet on its corner; StepEvery brings it to life.
Element MascotFigure(Bound<int> imageId);
// A pale box with a blue rim, and the triple frame and the sky of a portrait.
Element MascotPlate();
Element MascotPortraitFrame();
Element MascotPortraitSky();
// A captioned button of the usual size.
// The caption lies `captionY` below the button's middle.
Element MascotButton(Key::ID key, Bound<String> caption, int captionY = -1);

// A parameter's icon and five-step gauge. The steps from `level` up to `raisedLevel` are highlighted.
Element MascotParamIcon(int param);
Element MascotParamGauge(std::function<int()> level, std::function<int()> raisedLevel);
// A parameter's digit, in yellow while it gains points.
Element MascotParamNumber(Bound<String> level, std::function<bool()> isRaised);
// The favour gauge's mark and "+N", to lie on a tag.
Element MascotBonusMark();
Element MascotBonusNumber(const int* bonus);

}  // namespace merrow
