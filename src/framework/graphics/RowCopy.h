#pragma once

#include "framework/base/Ref.h"

namespace velmo {

class Graphics;
class Image;
class Texture;

// Draws a picture of an atlas page whose every row is one colour (a gradient from top to bottom) from a copy of its
// own at eight bits a channel, for a draw that covers much of the target each frame. The copy is as tall as the page,
// with the picture's rows where they lie in it, so that each pixel samples the same row through the same texture
// coordinate, and so the same colour, as it would from the page; across, any column will do. A page kept as indices
// into its colours costs the software renderer two texture reads a pixel, and the copy one.
class RowCopy {
 public:
  // As g.DrawScaledImage(picture, dx, dy, width, height, 0, 0, picture's width, picture's height). A picture that
  // cannot be copied so, or is no longer where its copy was made, is drawn as it is, or copied again. A page that has
  // let its pixels go decodes them on a helper for the copy, and the picture is drawn as it is until they are back.
  void DrawScaled(Graphics& g, const Ref<Image>& picture, float dx, float dy, float width, float height);

  // The copy that DrawScaled last drew from, or null when it drew the picture itself.
  const Ref<Image>& Copy() const { return copy_; }

 private:
  // Where the copy was made from: the picture, and its place in its page.
  struct Source {
    const Image* picture = nullptr;
    const Image* page = nullptr;
    int x = 0;
    int y = 0;
    int pageHeight = 0;

    bool operator==(const Source&) const = default;
  };

  static Source SourceOf(const Image& picture);
  // Whether the page can be read without decoding it here; starts decoding it ahead if not.
  static bool IsReadable(Texture& page);
  static Ref<Image> MakeCopy(Image& picture, const Source& source);

  Source source_;
  bool copyDue_ = false;  // the copy of source_ is still to be made
  Ref<Image> copy_;
};

}  // namespace velmo
