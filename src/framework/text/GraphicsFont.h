#pragma once

#include "framework/base/Array.h"
#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"
#include "framework/graphics/Color.h"

namespace velmo {

class Graphics;
class Image;

// Draws texts that were rendered beforehand, one picture for each text and language, at twice the size shown.
// Main thread only.
class GraphicsFont {
 public:
  // One picture and the settings that it is made from.
  class Data : public Object {
   public:
    Data();
    // Null outline colours count as none.
    Data(const String& file, const String& text, int fontSize, int wideSize, const Array<Color>& fontColors,
         const Array<int>& fontColorEasing, const Color& shadowColor, const Array<Color>& outlineColors);
    // Colours as ARGB.
    Data(const String& file, const String& text, int fontSize, int wideSize, const Array<int>& fontColors,
         const Array<int>& fontColorEasing, int shadowColor, const Array<int>& outlineColors);
    // Colours as "r,g,b[,a]", separated by '|'.
    Data(const String& file, const String& text, int fontSize, int wideSize, const String& fontColors,
         const String& fontColorEasing, const String& shadowColor, const String& outlineColors);

    void Init(const String& file, const String& text, int fontSize, int wideSize, const Array<Color>& fontColors,
              const Array<int>& fontColorEasing, const Color& shadowColor, const Array<Color>& outlineColors);
    // The hash stored beside the picture, else that of the settings.
    int GetHashCode() const;
    void Dispose();

    String File;  // without extension
    String Text;  // translated
    int FontSize = 12;
    int WideSize = 0;  // pixels by which the strokes are widened
    Array<Color> FontColors{Color{0, 0, 0, 1}};
    Array<int> FontColorEasing;
    Array<Color> OutlineColors = Array<Color>::Empty();
    Color ShadowColor;
    Ref<Image> image_;
    String langCode_;
    int hashCode_ = 0;
  };

  GraphicsFont() = delete;

  static String GetFolder();
  // The current language's picture, or null. A `hashCode` other than 0 rejects one made from other settings.
  static Ref<Data> Search(const String& file, int hashCode = 0);
  // False when there is no picture. A `widthMax` of -1 sets no limit.
  static bool Draw(Graphics& g, const String& file, float x, float y, int widthMax, int anchor);
  // In the editor only: queues a picture for rendering, unless it is up to date and `enforce` is off.
  static void Create(const Ref<Data>& data, bool enforce);

  static Color GetColor(const String& s);
  static Array<int> GetInts(const String& s);

  // What waits to be rendered, oldest first.
  static inline List<Ref<Data>> taskList_;
};

}  // namespace velmo
