#pragma once

#include "framework/graphics/Graphics.h"
#include "park/util/Merrow.h"

namespace merrow {

// Short lines over the game view that rise, fade and are gone after two seconds. Main thread only.
class Toast {
 public:
  static constexpr int FONT_SIZE = 8;
  static constexpr int COLOR_RED = Graphics::GetColorOfRGB(255, 30, 30);
  static constexpr int COLOR_BLUE = Graphics::GetColorOfRGB(30, 30, 255);
  static constexpr int COLOR_AQUA = Graphics::GetColorOfRGB(30, 255, 255);

  struct ToasMsg {
    String Message;  // Untranslated.
    int64_t Time;    // When it was added, in milliseconds.
    int Color;
    int X;
    int Y;
  };

  Toast() = delete;

  // In the middle of the view.
  static void Add(const String& message, int color = COLOR_RED);
  static void Add(const String& message, int color, int x, int y);
  static void Clear() { messages_.Clear(); }
  static const List<ToasMsg>& Messages() { return messages_; }
  // Also drops the lines that have had their time.
  static void Draw(Graphics& g);

 private:
  static inline List<ToasMsg> messages_;
};

}  // namespace merrow
