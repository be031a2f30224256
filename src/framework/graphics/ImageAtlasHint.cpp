// An atlas as text and as a picture file.

#include "framework/base/HashSet.h"
#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/ImageAtlas.h"

namespace velmo {
namespace {

// The order of the fields in a picture's line, which GetHint must write and ParseHint read alike.
enum HintField { kName, kX, kY, kWidth, kHeight, kAlphaType };

String WithoutFolders(const String& name) {
  return name.Substring(std::max(name.LastIndexOf(u'/'), name.LastIndexOf(u'\\')) + 1);
}

// A name without a dot also stands for its .png: "title" excludes both "title" and "title.png",
// while "title.jpg" excludes just itself.
HashSet<String> ExcludedNames(const Array<String>& files) {
  HashSet<String> names;
  if (!files) return names;
  for (const String& file : files) {
    names.Add(file);
    if (!file.Contains(u'.')) names.Add(Concat(file, u".png"));
  }
  return names;
}

int Number(const String& text) { return JInteger::ParseInt(text.Trim()); }

}  // namespace

// The size is part of the key, so one file used at 32 x 16 and at 64 x 32 has two hints.
String ImageAtlas::HintKey(const String& fullName, int width, int height) {
  return Concat(fullName, u",", width, u",", height);
}

String ImageAtlas::GetHint() const {
  List<String> pictures;
  for (const auto& [image, region] : regions_) {
    if (image->GetName().IsNullOrEmpty()) {
      if (Config::PRINT) Log::Info(u"GetHint : 名前が設定されてないイメージがあります");
      continue;
    }
    pictures.Add(Concat(image->GetFullName(), u",", region->Valid ? region->X : kUnplaced, u",",
                        region->Valid ? region->Y : kUnplaced, u",", region->Width, u",", region->Height, u",",
                        image->GetAlphaType()));
  }
  // The layout is a count, that many skyline points, a second count and that many pictures. The
  // second count is taken after unnamed pictures were passed over, so it matches the lines that
  // follow.
  List<String> lines{Concat(heightMap_.Count())};
  for (const HeightPoint& point : heightMap_) lines.Add(Concat(point.X, u",", point.Y));
  lines.Add(Concat(pictures.Count()));
  lines.AddRange(pictures);
  return String::Join(u"\n", lines);
}

void ImageAtlas::SetHint(const String& data, const Array<String>& excludeFiles) {
  SetHint(ReadHint(data, excludeFiles));
}

void ImageAtlas::SetHint(Hint hint) {
  // Reset keeps the hint, so the old one must be cleared before it.
  hintRegions_.Clear();
  Reset();
  // ReadHint is static and knows no page, so the regions get their owner here.
  for (const auto& [key, region] : hint.regions) region->Atlas = this;
  hintRegions_ = std::move(hint.regions);
  hintHeightMap_ = std::move(hint.heightMap);
  ReserveHints();
}

// One unreadable line discards the whole hint, as a partly read one would reserve places for only
// some of the pictures.
ImageAtlas::Hint ImageAtlas::ReadHint(const String& data, const Array<String>& excludeFiles) {
  try {
    return ParseHint(data, excludeFiles);
  } catch (const Exception& error) {
    Log::Info(error);
    return {};
  }
}

ImageAtlas::Hint ImageAtlas::ParseHint(const String& data, const Array<String>& excludeFiles) {
  const HashSet<String> excluded = ExcludedNames(excludeFiles);
  const Array<String> lines = data.Split(u'\n');
  int next = 0;

  Hint hint;
  for (int count = Number(lines[next++]); count > 0; --count) {
    const Array<String> fields = lines[next++].Split(u',');
    hint.heightMap.Add({Number(fields[0]), Number(fields[1])});
  }
  for (int count = Number(lines[next++]); count > 0; --count) {
    const Array<String> fields = lines[next++].Split(u',');
    // An excluded name matches the full path or the bare file name, so "a.png" leaves out
    // "ui/a.png" too.
    if (excluded.Contains(fields[kName]) || excluded.Contains(WithoutFolders(fields[kName]))) continue;
    Ref<AtlasRegion> region = New<AtlasRegion>();
    region->X = Number(fields[kX]);
    region->Y = Number(fields[kY]);
    region->Width = Number(fields[kWidth]);
    region->Height = Number(fields[kHeight]);
    // A line of five fields is accepted and leaves AlphaType at its default.
    if (fields.Length() > kAlphaType) region->AlphaType = Number(fields[kAlphaType]);
    region->Hint = true;
    hint.regions.Set(HintKey(fields[kName], region->Width, region->Height), region);
  }
  return hint;
}

void ImageAtlas::ReserveHints() {
  // Unplaced pictures stay in hintRegions_ but take no room in the grid.
  for (const auto& [key, region] : hintRegions_) {
    if (region->X != kUnplaced) RegistBSP(region);
  }
  // The shorter of the two skylines sets the length, so a hint from a wider page cannot write past
  // the end of heightMap_.
  std::copy_n(hintHeightMap_.Data(), std::min(hintHeightMap_.Count(), heightMap_.Count()), heightMap_.Data());
}

Bytes ImageAtlas::GetPng(bool trim) const {
  if (trim) {
    int width = 0;
    int height = 0;
    // The trimmed size reaches from the origin to the farthest placed edges: regions at X 10, 20
    // wide, and X 40, 8 wide, give a width of 48.
    for (const auto& [image, region] : regions_) {
      if (!region->Valid) continue;
      width = std::max(width, region->X + region->Width);
      height = std::max(height, region->Y + region->Height);
    }
    // When the trimmed copy throws, the error is logged and the whole page is encoded instead.
    try {
      Texture used(width, height, Image::Format::ARGB32, Image::Filter::Point);
      used.SetPixels(used.Bounds(), imgAtlas_->GetNativePixels(0, 0, width, height));
      return used.EncodeToPNG();
    } catch (const Exception& error) {
      Log::Info(error.ToString());
    }
  }
  return Require(imgAtlas_->GetTexture2D()).EncodeToPNG();
}

}  // namespace velmo
