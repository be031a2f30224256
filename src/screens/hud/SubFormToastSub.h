#pragma once

#include <array>
#include <functional>
#include <optional>

#include "screens/hud/SubFormToast.h"

namespace merrow {

// A short message that rises into view and then closes after a while, or at a tap.
class SubFormToastSub : public SubFormToast {
 public:
  enum class Style { Standard, Promotion };

  static constexpr int DEFAULT_FADE_SPAN = 15;
  static constexpr int kUntilTapped = -1;

  // The spans are updates: how long it stays, and how long it takes to rise. A `charaImageId` below 0 shows no face.
  explicit SubFormToastSub(String text, Style style = Style::Standard, int span = kUntilTapped, int charaImageId = -1,
                           int fadeSpan = DEFAULT_FADE_SPAN);

  int Alpha() const { return alpha_; }
  // Moves the strip from the middle of the screen into `box`, in the screen's pixels, and gives it the box's size; its
  // text wraps to the narrower width. It rises to there. A screen whose own words fill its middle puts the strip
  // where they leave room.
  void StandIn(const editor::Rect& box);

  // A tap anywhere closes the toast once it has risen. Called with the window pixel, from the top left, of a click or
  // touch beside the strip that closed it, so that the screen below can take it too: news over the park must not
  // swallow a click that was aimed at one of its buttons. A click on the strip, or on the face above it,
  // was aimed at the toast, and only closes it.
  using OnTappedAt = std::function<void(float x, float y)>;
  void PassTapsOn(OnTappedAt onTapped) { onTapped_ = std::move(onTapped); }
  // Over a screen whose way out is "back", the toast shows that key too, and Back closes the toast and then calls
  // `onBack`, for the screen to close: the player keeps the way out while a toast that closes by itself stands.
  using OnBack = std::function<void()>;
  void PassBackOn(OnBack onBack);

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  bool OnTouchEvent(TouchEvent& e) override;
  bool OnSelectBack() override;

 private:
  void FirstUpdate();
  // Whether the point, in the screen's pixels, lies on what the toast drew last: its strip, its text or the face.
  bool IsOnStrip(int x, int y) const;
  // From the middle of the screen.
  int PlaceX() const;
  int PlaceY() const;

  Style style_;
  int span_;
  int fadeSpan_;
  bool isFirstUpdated_ = false;
  bool isFixed_ = false;  // It has risen.
  std::optional<editor::Rect> standIn_;
  OnTappedAt onTapped_;
  OnBack onBack_;
  std::optional<std::array<int, 2>> clickedAt_;  // Window pixels of the last click beside the strip.
};

}  // namespace merrow
