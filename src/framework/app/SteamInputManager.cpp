/*
 * Draws the on-screen buttons for the gamepad, the keyboard and the review page, and registers a
 * touch area with each drawing. The public Draw methods first decide whether their button applies
 * to this platform and then share DrawScreenButton, which places and draws the sheet and attaches
 * the handler. The gamepad and keyboard handlers share one timer for the long touch. The review
 * button depends on a stored preference that its own click sets. Apart from these stand the table
 * of button names and a helper that inverts white pictures.
 */
#include "framework/app/SteamInputManager.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/app/TrophyManagementForm.h"
#include "framework/base/JSystem.h"
#include "framework/data/Config.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Velmolib.h"

namespace velmo {
namespace {

// Clear of the ids that games use. The sheet tells the buttons apart.
constexpr int kTouchId = 0x7FFF0001;
constexpr float kButtonScale = 0.5f;
constexpr float kReviewScale = 0.15f;
constexpr float kPressedScale = 1.1f;
constexpr int kPressedTint = Graphics::GetColorOfRGB(255, 255, 255, 128);
constexpr int kButtonMargin = 15;
constexpr int kReviewMargin = 5;
constexpr int64_t kDebugHoldMillis = 3000;

struct ScreenButton {
  int sheet;
  float scale;
  int margin;
};

bool IsStorePlatform() { return Config::Platform() == Platforms::x86; }

void DrawScreenButton(Graphics& g, const ScreenButton& button, int x, int y, int anchor,
                      TouchOption::OnTouchEventDelegate handler) {
  SurfaceBase& surface = Require(SurfaceManagerBase::CurrentSurface());
  Seb& sheet = *Velmolib::seb()[button.sheet];
  const Rect bounds = sheet.GetBRect(0);
  // Measured without the pressed scale, so the place and the touch area stay put while a touched
  // button is drawn a tenth larger.
  const int width = ToInt(bounds.Width * button.scale);
  const int height = ToInt(bounds.Height * button.scale);
  const auto [left, top] = Graphics::GetAnchorPosition(x, y, width, height, anchor);

  const bool touched = surface.CheckTouch(kTouchId, button.sheet);
  const float scale = touched ? button.scale * kPressedScale : button.scale;
  g.BeginState();
  // Closes the state on every way out, which is why the matrix and the blend mode pushed below
  // have no pops of their own.
  const ScopeGuard restore([&] { g.EndState(); });
  g.PushMatrix(Matrix::Scale(scale, scale));
  if (touched) g.PushBlendMode(Graphics::BLEND_COLOR, kPressedTint);
  // Drawn about its centre, so a pressed button grows evenly to all sides.
  sheet.DrawAnchor(g, left + width / 2, top + height / 2, 0, Graphics::kCentered);

  // The origin is added because the touch area goes to the surface and not through `g`. The margin
  // counts on both sides: a button 40 wide with a margin of 15 can be touched over 70.
  surface.AddTouchComponent(kTouchId, g.GetOriginX() + left - button.margin, g.GetOriginY() + top - button.margin,
                            width + 2 * button.margin, height + 2 * button.margin, button.sheet,
                            TouchOption::Create()->OnTouchEvent(std::move(handler)));
}

// In a debug build, a long touch opens the list of trophies.
void WatchForLongTouch(const TouchEvent& e) {
  // Kept between calls and shared by the buttons that use this handler. It is empty until a touch
  // enters and again once the list has opened.
  static std::optional<int64_t> enteredAt;
  const int64_t now = JSystem::CurrentTimeMillis();
  if (e.type == TouchEvent::TYPE_ENTER) enteredAt = now;
  if (!Config::DEBUG || e.type != TouchEvent::TYPE_ON || !enteredAt || now - *enteredAt <= kDebugHoldMillis) return;
  // Without the reset, each further TYPE_ON of the same touch would push another form. Now a new
  // TYPE_ENTER has to come first.
  enteredAt.reset();
  FormManagerBase::GetInstance().Push(New<TrophyManagementForm>());
}

void OpenReviewPage() {
  // Stored and saved before the browser opens. The click alone counts, whether or not the player
  // then writes a review.
  PlayerPrefs::SetInt(SteamInputManager::kThanksPrefKey, 1);
  PlayerPrefs::Save();
  Canvas::OpenBrowser(Config::GetHost("desktop_product") + Config::MAINPRODUCT_ID);
}

}  // namespace

// The flag is true for the two sticks alone.
std::array<SteamInputManager::Button, 16> SteamInputManager::Buttons{{{u"Up", false},
                                                                      {u"Down", false},
                                                                      {u"Left", false},
                                                                      {u"Right", false},
                                                                      {u"L", false},
                                                                      {u"R", false},
                                                                      {u"TriggerL", false},
                                                                      {u"TriggerR", false},
                                                                      {u"Start", false},
                                                                      {u"Option", false},
                                                                      {u"A", false},
                                                                      {u"B", false},
                                                                      {u"X", false},
                                                                      {u"Y", false},
                                                                      {u"StickL", true},
                                                                      {u"StickR", true}}};

// The button's number is ignored, so every button gets the same picture, the first sprite of one
// sheet.
Ref<Image> SteamInputManager::GetMouseButtonImage(int) {
  Seb& sheet = Velmolib::RightClick();
  return sheet.GetImage(sheet.GetSprite(0, 0).TexId());
}

// Turns a near-white picture dark, in place. One visible pixel with a channel below 0.9 is enough
// to leave the whole picture as it is. Otherwise a channel of 0.95 becomes 0.05, while alpha and
// fully transparent pixels keep their values.
void SteamInputManager::CreateVisibility(Image& image) {
  constexpr float kNearWhite = 0.9f;
  const Array<Color> pixels = image.GetPixels(0, 0, image.Width(), image.Height());
  const auto isDark = [](const Color& c) { return c.a > 0 && std::min({c.r, c.g, c.b}) < kNearWhite; };
  if (!pixels || std::ranges::any_of(pixels, isDark)) return;
  for (Color& c : pixels) {
    if (c.a > 0) c = {1 - c.r, 1 - c.g, 1 - c.b, c.a};
  }
  image.SetPixels(0, 0, image.Width(), image.Height(), pixels);
}

void SteamInputManager::DrawButton(Graphics& g, int x, int y, int anchor) {
  if (!IsStorePlatform()) return;
  // This button has no click of its own; its handler only watches for the long touch of a debug
  // build.
  DrawScreenButton(g, {Velmolib::BUTTON_GAMEPAD, kButtonScale, kButtonMargin}, x, y, anchor, WatchForLongTouch);
}

void SteamInputManager::DrawKeyboardButton(Graphics& g, int x, int y, int anchor) {
  if (!IsStorePlatform() || Config::IsXboxConsole()) return;
  DrawScreenButton(g, {Velmolib::BUTTON_KEYBOARD, kButtonScale, kButtonMargin}, x, y, anchor, [](TouchEvent& e) {
    // The watch gets every event, as it needs the entering and the holding as well as the click
    // handled below.
    WatchForLongTouch(e);
    if (e.type == TouchEvent::TYPE_CLICK) Canvas::OpenBrowser(Config::GetHost("maker") + u"xbox/#controlmap");
  });
}

void SteamInputManager::DrawReviewButton(Graphics& g, int x, int y, int anchor, float scale) {
  // The preference is read at each drawing, so the button is gone from the next one after its
  // click.
  if (!IsStorePlatform() || Config::IsXbox() || PlayerPrefs::GetInt(kThanksPrefKey) == 1) return;
  // The caller's scale multiplies the base of 0.15, so 2 draws the sheet at 0.3. The margin does
  // not grow with it.
  DrawScreenButton(g, {Velmolib::BUTTON_REVIEW, kReviewScale * scale, kReviewMargin}, x, y, anchor, [](TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_CLICK) OpenReviewPage();
  });
}

}  // namespace velmo
