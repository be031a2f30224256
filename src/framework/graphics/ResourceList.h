#pragma once

#include "framework/base/List.h"
#include "framework/base/String.h"
#include "framework/graphics/Image.h"

namespace velmo {

// The grammar of a pack's list files. A line is `[id<TAB>]file[,option...]`. Malformed numbers throw.
class ResourceList {
 public:
  struct PictureEntry {
    explicit PictureEntry(const String& entry);

    String file;
    String paletteFile;
    bool keepBytes = false;    // "bin": decoded on first use
    bool fromStorage = false;  // "res": read on first use
    Image::Format format = Image::Format::Default;
    Image::Filter filter = Image::Filter::Default;
    int renderQueue = 0;
    int atlasId = Image::kNoAtlas;
    int standardWidth = 0;
    int standardHeight = 0;

   private:
    bool TakeOption(const String& written);
  };

  struct SheetEntry {
    explicit SheetEntry(const String& entry);

    String file;
    bool mirrorU = false;
    bool mirrorV = false;
    int cacheSize = 0;
  };

  // A line without an id takes the smallest one that no other line holds.
  explicit ResourceList(const Array<String>& lines);

  // By line.
  const Array<String>& Entries() const { return entries_; }

  // Moves what stands at each line to that line's id.
  template <class T>
  Array<T> ById(const Array<T>& byLine) const {
    Array<T> byId(length_);
    for (int line = 0; line < ids_.Count(); ++line) byId[ids_[line]] = byLine[line];
    return byId;
  }

  // A translated list, followed by the lines of the plain one whose ids it lacks.
  static Array<String> Merge(const Array<String>& translated, const Array<String>& plain);
  // A shared entry comes from another container.
  static bool IsShared(const String& entry) { return entry.StartsWith(u"../") || entry.StartsWith(u"..\\"); }
  // Takes blanks and control characters off both ends.
  static String Trim(const String& text);
  static Array<String> Trimmed(const Array<String>& lines);

 private:
  Array<String> entries_;
  List<int> ids_;
  int length_ = 0;
};

}  // namespace velmo
