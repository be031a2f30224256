/*
 * Makes test sheets, pictures, sounds and packs as bytes in memory. Sheets and packs are laid out
 * field by field through BigEndianWriter, while pictures come from the engine's image encoder and
 * sounds from the oggenc program. Build leaves the added entries as they are, so a pack can grow
 * and be built again.
 */
#include "support/PackBuilder.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

#include "framework/graphics/Image.h"
#include "framework/graphics/Sprite.h"
#include "platform/Files.h"
#include "support/TimeLimit.h"

namespace velmo {
namespace {

struct BigEndianWriter {
  void Put(int size, std::initializer_list<int> values) {
    for (const int value : values) {
      // Writes the low size bytes of a value, highest first: 258 in two bytes gives 01 02, and -1
      // gives FF FF.
      for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
  }
  void PutSized(const Bytes& data) {
    Put(4, {data.Length()});
    bytes.insert(bytes.end(), data.begin(), data.end());
  }

  std::vector<uint8_t> bytes;
};

}  // namespace

Bytes MakeSheet(int frames, const std::vector<std::vector<SheetKey>>& layers) {
  BigEndianWriter out;
  out.Put(1, {0xFF});
  out.Put(2, {static_cast<int>(layers.size()), frames});
  for (const auto& keys : layers) {
    out.Put(2, {static_cast<int>(keys.size())});
    for (const SheetKey& key : keys) {
      const bool picture = key.tex >= 0;
      out.Put(2, {key.frame, key.tex, key.x, key.y});
      out.Put(1, {key.blend});
      // Tex and blend alone tell which fields follow. A picture has a colour only when its blend
      // is not 0, so its key takes 18 or 22 bytes; shapes -2 to -6 always have one.
      if (picture ? key.blend != 0 : key.tex <= -2 && key.tex >= -6) out.Put(4, {key.color});
      if (picture || key.tex == Sprite::TEXID_HIDELINE) out.Put(2, {key.u, key.v});
      out.Put(2, {key.w, key.h});
      if (picture) out.Put(1, {key.flags});
    }
  }
  return Bytes::From(out.bytes);
}

Bytes MakePng(int width, int height, int argb) {
  Image image(New<Texture>(width, height, Image::Format::ARGB32, Image::Filter::Point));
  image.Clear(argb);
  return image.GetImage()->EncodeToPNG();
}

Bytes MakeOgg(double seconds, int sampleRate) {
  // The process id keeps test processes that run at once from writing the same file.
  const Files::Path file = std::filesystem::temp_directory_path() / ("tone-" + std::to_string(getpid()) + ".ogg");
  const std::string command = "oggenc -Q -r -C 1 -R " + std::to_string(sampleRate) + " -o '" + file.string() + "' -";
  FILE* encoder = popen(WithTimeLimit(command).c_str(), "w");
  if (!encoder) throw std::runtime_error("Cannot run oggenc");
  for (int i = 0; i < seconds * sampleRate; ++i) {
    const auto sample = static_cast<int16_t>(INT16_MAX / 2 * std::sin(2 * std::numbers::pi * 440 * i / sampleRate));
    std::fwrite(&sample, sizeof sample, 1, encoder);
  }
  // Waits for the encoder to exit, so the file is complete before it is read.
  if (pclose(encoder) != 0) throw std::runtime_error("oggenc failed");
  const Bytes ogg = Bytes::From(Files::Read(file).value());
  Files::Delete(file);
  return ogg;
}

PackBuilder& PackBuilder::Add(const String& name, const Bytes& contents) {
  entries_.Set(name, contents);
  return *this;
}

Bytes PackBuilder::Build() const {
  BigEndianWriter names;
  BigEndianWriter offsets;
  BigEndianWriter sizes;
  BigEndianWriter flags;
  BigEndianWriter data;
  for (const auto& [name, contents] : entries_) {
    names.PutSized(Bytes::From(name.ToUtf8()));
    // Taken before the contents go in, so it points at their length prefix, counted from the start
    // of the data block: after a first entry of 5 bytes, the second is at 9.
    offsets.Put(4, {static_cast<int>(data.bytes.size())});
    sizes.Put(4, {contents.Length()});
    flags.Put(1, {0});
    data.PutSized(contents);
  }
  BigEndianWriter pack;
  pack.Put(4, {0, static_cast<int>(data.bytes.size()), entries_.Count()});
  for (const BigEndianWriter* part : {&names, &offsets, &sizes, &flags, &data}) {
    pack.bytes.insert(pack.bytes.end(), part->bytes.begin(), part->bytes.end());
  }
  return Bytes::From(pack.bytes);
}

}  // namespace velmo
