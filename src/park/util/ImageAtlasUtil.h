#pragma once

#include "framework/graphics/ImageAtlas.h"
#include "park/util/Merrow.h"

namespace merrow {

// Keeps the layouts of the image atlases, so that the same pictures can be packed the same way again. Main thread only.
class ImageAtlasUtil {
 public:
  using Images = Array<Ref<Image>>;

  // The layout of one atlas.
  struct Hint {
    struct ImageInfo {
      // Whether the picture has this name and size. A name that matches is added to `imgCount`.
      bool Check(const Image* img, List<String>& imgCount) const;

      String name_;
      int x_ = 0;
      int y_ = 0;
      int w_ = 0;
      int h_ = 0;
    };

    // A malformed text throws.
    Hint(int atlasIndex, const String& text);

    // The side of the square atlas.
    int imgSize() const { return heightPointList_.Count(); }

    String text_;
    int atlasIndex_;
    List<ImageAtlas::HeightPoint> heightPointList_;
    List<ImageInfo> imgInfoList_;
  };

  ImageAtlasUtil() = delete;

  // The layouts of the atlases that exist now, and the pairs last loaded.
  static Bytes Save();
  // Answers whether the block is sound and was saved with exactly the pairs of `list`.
  static bool Load(const Bytes& dat, const Array<Array<int>>& list);
  // Makes an empty atlas for each loaded layout. False when there is none.
  static bool SetHint();

  // Whether every picture of the layout, or of some layout of that size, is among the given ones.
  static bool Check(const Hint& hint, const Images& imgs);
  static bool Check(int size, const Images& imgs);
  // -1 for a picture that no layout lists.
  static int GetAtlasIndex(const String& name);
  static List<std::pair<Ref<Image>, int>> GetImgList(const Images& imgs);

 private:
  static void Parse(const Bytes& dat);
  static void Clear();

  static inline List<Hint> hints_;
  static inline List<std::pair<int, int>> loadList_;
};

}  // namespace merrow
