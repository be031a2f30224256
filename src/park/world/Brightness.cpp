/*
 * Gives three tints fixed RGB colours; Normal, like a value outside the enum, takes the colour
 * that DiffuseColorSystem holds at the time of the call.
 */
#include "park/world/Brightness.h"

#include "framework/graphics/Graphics.h"
#include "park/systems/DiffuseColorSystem.h"

namespace merrow {

int BrightnessExtension::GetColor(Brightness brightness) {
  switch (brightness) {
    case Brightness::Light:
      return Graphics::GetColorOfRGB(160, 160, 160);
    case Brightness::Dark:
      return Graphics::GetColorOfRGB(47, 62, 75);
    case Brightness::Bright:
      return Graphics::GetColorOfRGB(150, 150, 150);
    default:
      return DiffuseColorSystem::Color();
  }
}

}  // namespace merrow
