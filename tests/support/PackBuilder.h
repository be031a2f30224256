#pragma once

#include <string_view>
#include <vector>

#include "framework/base/Dictionary.h"
#include "framework/base/String.h"

namespace velmo {

// One key of a sheet layer. A picture id, or a shape kind below 0.
struct SheetKey {
  int frame = 0;
  int tex = 0;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int u = 0;
  int v = 0;
  int blend = 0;
  int color = 0;
  int flags = 0;
};

// The bytes of a version 1 ".seb" file.
Bytes MakeSheet(int frames, const std::vector<std::vector<SheetKey>>& layers);
// The bytes of a PNG file of one ARGB colour.
Bytes MakePng(int width, int height, int argb);
// The bytes of an Ogg Vorbis file with a steady mono tone at half of full scale.
Bytes MakeOgg(double seconds, int sampleRate = 22050);

// Makes the bytes of a pack container.
class PackBuilder {
 public:
  PackBuilder& Add(const String& name, const Bytes& contents);
  PackBuilder& AddText(const String& name, std::string_view text) { return Add(name, Bytes::From(text)); }
  Bytes Build() const;

 private:
  Dictionary<String, Bytes> entries_;
};

}  // namespace velmo
