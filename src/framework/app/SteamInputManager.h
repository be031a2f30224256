#pragma once

#include <array>

#include "framework/base/Vocabulary.h"

namespace velmo {

class Graphics;
class Image;

// The desktop store's controller service. This build has no store behind it, so it never finds a controller; its screen
// buttons appear only when the editor builds for that platform.
class SteamInputManager {
 public:
  // One input of the controller.
  class Button {
   public:
    Button(String name, bool analog) : name_(std::move(name)), analog_(analog) {}

    const String& Name() const { return name_; }
    bool IsAnalog() const { return analog_; }
    bool Check() const { return false; }
    void Update() { pulse_ = false; }
    // Reading clears it.
    bool Pulse() { return std::exchange(pulse_, false); }
    void SetPulse(bool pulse) { pulse_ = pulse; }
    Ref<Image> GetImage() const { return nullptr; }

   private:
    String name_;
    bool analog_;
    bool pulse_ = false;
  };

  // Holds 1 once the player has followed the review button.
  static constexpr char16_t kThanksPrefKey[] = u"@STEAM_THANKS";

  static std::array<Button, 16> Buttons;

  SteamInputManager() = delete;

  static bool HasController() { return false; }
  static bool IsSteamDeck() { return false; }
  static void Update() {}
  static void ShowBindingPanel() {}
  static void Vibrator(int64_t /*millis*/) {}
  static void StartVibration() {}
  static void StopVibration() {}
  static void Dipose() {}

  static Ref<Image> GetDPadImage() { return nullptr; }
  static Ref<Image> GetMouseButtonImage(int button);
  // Turns a glyph that is white all over into its inverse, so that it shows on a light ground.
  static void CreateVisibility(Image& image);

  // Buttons for the controller settings, the keyboard chart and the store's review page, with `anchor` at (x, y).
  static void DrawButton(Graphics& g, int x, int y, int anchor);
  static void DrawKeyboardButton(Graphics& g, int x, int y, int anchor);
  static void DrawReviewButton(Graphics& g, int x, int y, int anchor, float scale = 1);
};

// The store's client, which is never started.
class SteamManager {
 public:
  static bool Initialized() { return false; }
};

}  // namespace velmo
