/*
 * Loads the pictures of a surface and draws numbered pieces of them. Source finds a piece in the
 * loaded picture's pixels, and Bounds gives its offset and size in surface units. The draw methods
 * join the two and end in DrawPiece.
 */
#include "ui/surfaces/TextureTable.h"

#include "framework/base/Log.h"
#include "framework/data/JarInflater.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"

namespace merrow {

// Both spans are kept, not copied, so the arrays behind them must outlive the table.
TextureTable::TextureTable(std::span<const File> files, std::span<const Texture> textures, float scale)
    : files_(files), textures_(textures), scale_(scale), images_(files.size()) {}

void TextureTable::Load(const JarInflater& jar) {
  try {
    // An exception ends the loop, so the files after it stay empty.
    for (int i = 0; i < images_.Length(); ++i) {
      if (jar.GetSize(files_[i].name) != -1) images_[i] = Image::Load(jar.GetData(files_[i].name));
    }
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

void TextureTable::Unload() { images_.Fill(nullptr); }

const TextureTable::Texture& TextureTable::operator[](int imgId) const {
  CheckIndex(imgId, static_cast<int>(textures_.size()));
  return textures_[imgId];
}

RectF TextureTable::Bounds(int imgId) const {
  const Texture& t = (*this)[imgId];
  return RectF(t.x, t.y, t.w, t.h) * scale_;
}

RectF TextureTable::Source(int imgId) const {
  const Texture& t = (*this)[imgId];
  const Ref<Image>& picture = images_[t.image];
  // A file laid out for 256 and loaded at 512 gives 2, so a piece 10 wide is read as 20. Without a
  // picture there is no width to ask for.
  const float density = picture ? static_cast<float>(picture->Width()) / files_[t.image].layoutWidth : 1;
  return RectF(t.u, t.v, t.w, t.h) * density;
}

void TextureTable::Draw(Graphics& g, float x, float y, int imgId) const {
  const RectF bounds = Bounds(imgId);
  DrawScaled(g, x, y, bounds.Width, bounds.Height, imgId);
}

void TextureTable::DrawScaled(Graphics& g, float x, float y, float w, float h, int imgId) const {
  const RectF bounds = Bounds(imgId);
  DrawPiece(g, Picture(imgId), Source(imgId), {x + bounds.X, y + bounds.Y, w, h});
}

void DrawPiece(Graphics& g, const Ref<Image>& picture, const RectF& source, const RectF& target) {
  const auto nearest = [](float value) { return ToInt(value + 0.5f); };
  g.DrawScaledImage(picture, target.X, target.Y, target.Width, target.Height, nearest(source.X), nearest(source.Y),
                    nearest(source.Width), nearest(source.Height));
}

}  // namespace merrow
