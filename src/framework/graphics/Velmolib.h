#pragma once

#include "framework/graphics/ResourceManager.h"

namespace velmo {

class Graphics;

// The framework's own pack: indicators, buttons, frames and pad glyphs that every game shares.
class Velmolib {
 public:
  // Sheet ids.
  enum : int {
    BUTTON_LANGUAGE = 0,
    CONNECTING_BG = 1,
    CONNECTING_ANIM = 2,
    BALLOON = 3,
    BUTTON_CANCEL = 4,
    RANKING = 5,
    LINKED = 6,
    UNLINKED = 7,
    SAFEAREA_BG = 8,
    IPHONEX = 9,
    SCREEN_CURSOR = 10,
    BUTTON_MIGRATION = 11,
    DATA_TRANSFER = 12,
    BUTTONS_SWITCH = 13,
    WINDOW = 14,
    PRIVACY_POLICY = 15,
    AUTO_SAVE = 17,
    MASCOT_PICTURE = 18,
    BUTTONS_PS4 = 19,
    EMOJI = 20,
    NEW = 21,
    STEAM_BG = 22,
    BUTTON_GAMEPAD = 23,
    SPLASH = 24,
    BUTTON_KEYBOARD = 25,
    BUTTON_REVIEW = 26,
    RIGHT_CLICK = 27,
    BUTTON_STORAGE_DELETE = 28,
    BUTTONS_XBOX = 29,
    REVIEW = 30,
  };
  // A picture id.
  static constexpr int IMG_TOUCH_EFFECT = 25;
  // Cursor styles.
  enum : int { SCREEN_CURSOR_WINDOW, SCREEN_CURSOR_FINGER, SCREEN_CURSOR_MASCOT, SCREEN_CURSOR_MASCOT_PS4 };

  // Set by the application when it starts.
  static inline Ref<ResourceManager> resource;
  // Whether drawing a pad glyph tells the current form about it.
  static inline bool AutoCancelJoystick = true;

  static const Array<Ref<Seb>>& seb() { return resource->seb; }
  static const Array<Ref<Image>>& img() { return resource->img; }
  static const Array<Ref<SoundBase>>& sound() { return resource->sound; }

  static Seb& ButtonLanguage() { return *seb()[BUTTON_LANGUAGE]; }
  static Seb& ConnectingBg() { return *seb()[CONNECTING_BG]; }
  static Seb& ConnectingAnim() { return *seb()[CONNECTING_ANIM]; }
  static Seb& Balloon() { return *seb()[BALLOON]; }
  static Seb& ButtonCancel() { return *seb()[BUTTON_CANCEL]; }
  static Seb& Ranking() { return *seb()[RANKING]; }
  static Seb& Linked() { return *seb()[LINKED]; }
  static Seb& Unlinked() { return *seb()[UNLINKED]; }
  static Seb& SafeareaBg() { return *seb()[SAFEAREA_BG]; }
  static Seb& IPhoneX() { return *seb()[IPHONEX]; }
  static Seb& ScreenCursor() { return *seb()[SCREEN_CURSOR]; }
  static Seb& ButtonMigration() { return *seb()[BUTTON_MIGRATION]; }
  static Seb& DataTransfer() { return *seb()[DATA_TRANSFER]; }
  static Seb& ButtonsSwitch() { return *seb()[BUTTONS_SWITCH]; }
  static Seb& Window() { return *seb()[WINDOW]; }
  static Seb& PrivacyPolicy() { return *seb()[PRIVACY_POLICY]; }
  static Seb& AutoSave() { return *seb()[AUTO_SAVE]; }
  static Seb& MascotPicture() { return *seb()[MASCOT_PICTURE]; }
  static Seb& ButtonsPs4() { return *seb()[BUTTONS_PS4]; }
  static Seb& Emoji() { return *seb()[EMOJI]; }
  static Seb& NewText() { return *seb()[NEW]; }
  static Seb& SteamBg() { return *seb()[STEAM_BG]; }
  static Seb& ButtonGamePad() { return *seb()[BUTTON_GAMEPAD]; }
  static Seb& Splash() { return *seb()[SPLASH]; }
  static Seb& ButtonKeyboard() { return *seb()[BUTTON_KEYBOARD]; }
  static Seb& ButtonReview() { return *seb()[BUTTON_REVIEW]; }
  static Seb& RightClick() { return *seb()[RIGHT_CLICK]; }
  static Seb& ButtonStorageDelete() { return *seb()[BUTTON_STORAGE_DELETE]; }
  static Seb& ButtonsXbox() { return *seb()[BUTTONS_XBOX]; }
  static Seb& Review() { return *seb()[REVIEW]; }

  // The wheel that turns while waiting for a server; without a place, at the centre of the current surface.
  static void DrawConnectingAnim(Graphics& g, bool bg);
  static void DrawConnectingAnim(Graphics& g, int x, int y, bool bg);
  // A button that opens the privacy page.
  static void DrawPrivacyPolicy(Graphics& g, int x, int y, int anchor);
  static void DrawPrivacyPolicy(Graphics& g, int x, int y, int touchId, int anchor);
  static void SetAutoSavePosition(int x, int y);
  static void DrawAutoSaveAnim(Graphics& g, bool bg, bool scaling);
  // The glyph of a pad button. With `autoKeyReverse`, frames 0 and 1 mean confirm and cancel, wherever those are.
  static void DrawButtons(Graphics& g, float x, float y, int buttonFrame, int layer, bool autoKeyReverse,
                          bool force = false);
  static void DrawNewText(Graphics& g, float x, float y, int frame, float scale = 1);
  // The ripple under a finger, which grows and fades over `maxFrame` frames.
  static void DrawTouchEffect(Graphics& g, float x, float y, int frame, int maxFrame);
};

}  // namespace velmo
