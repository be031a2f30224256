#pragma once

#include <span>

#include "framework/data/RectF.h"
#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
class Image;
class JarInflater;
}  // namespace velmo

namespace merrow {

// The pictures of one surface, and the pieces that it cuts from them. A file of another width than it was laid out for
// is sampled in proportion, so that a sharper one can replace it.
class TextureTable {
 public:
  struct File {
    String name;
    int layoutWidth;
  };
  // In layout pixels. The offset is added to the place where it is drawn.
  struct Texture {
    int image, x, y, u, v, w, h;
  };

  // `scale` turns layout pixels into the surface's units.
  TextureTable(std::span<const File> files, std::span<const Texture> textures, float scale);

  // A missing picture stays empty, and draws nothing.
  void Load(const JarInflater& jar);
  void Unload();

  const Texture& operator[](int imgId) const;
  const Ref<Image>& Picture(int imgId) const { return images_[(*this)[imgId].image]; }
  // The offset and the size, in the surface's units.
  RectF Bounds(int imgId) const;
  // In the loaded picture's pixels.
  RectF Source(int imgId) const;

  void Draw(Graphics& g, float x, float y, int imgId) const;
  void DrawScaled(Graphics& g, float x, float y, float w, float h, int imgId) const;

 private:
  std::span<const File> files_;
  std::span<const Texture> textures_;
  float scale_;
  Array<Ref<Image>> images_;
};

// Draws a fractional source rectangle, rounded to whole pixels.
void DrawPiece(Graphics& g, const Ref<Image>& picture, const RectF& source, const RectF& target);

}  // namespace merrow
