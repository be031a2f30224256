/*
 * Keeps the layouts of image atlases between runs, so that they can be set up again from stored
 * hints. Save writes the hint text of each existing atlas and the load list; Load reads them back
 * and tells whether they belong to the load list now in use. After that, SetHint creates the
 * atlases, and Check and GetAtlasIndex answer from the same hints.
 */
#include "park/util/ImageAtlasUtil.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "park/util/StreamUtil2.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

ImageAtlasUtil::Hint::Hint(int atlasIndex, const String& text) : text_(text), atlasIndex_(atlasIndex) {
  StringArrayStream lines(text, u"\n");
  // The text holds a count and that many lines of two numbers, then a second count and that many
  // lines of a name and four numbers.
  for (int left = lines.GetInt(); left > 0; --left) {
    StringArrayStream fields(lines.GetString(), u",");
    // The fields must be read in order, which braces guarantee and the arguments of an ordinary
    // call would not.
    heightPointList_.Add({fields.GetInt(), fields.GetInt()});
  }
  for (int left = lines.GetInt(); left > 0; --left) {
    StringArrayStream fields(lines.GetString(), u",");
    imgInfoList_.Add({fields.GetString(), fields.GetInt(), fields.GetInt(), fields.GetInt(), fields.GetInt()});
  }
}

bool ImageAtlasUtil::Hint::ImageInfo::Check(const Image* img, List<String>& imgCount) const {
  if (!img) return false;
  if (img->GetName().IsNullOrEmpty()) {
    Log::Info(u"画像読込時に画像名を消さないでください");
    return false;
  }
  if (img->GetName() != name_) return false;
  // The name is recorded even if the size then turns out to differ, in which case both sizes are
  // logged.
  imgCount.Add(name_);
  if (img->Width() == w_ && img->Height() == h_) return true;
  Log::Info(Concat(u"org ", name_, u" : ", img->Width(), u",", img->Height()));
  Log::Info(Concat(u"atl ", name_, u" : ", w_, u",", h_));
  return false;
}

Bytes ImageAtlasUtil::Save() {
  const ImageAtlasManager& manager = ImageAtlasManager::GetInstance();
  List<int> ids;
  // Atlas numbers can have gaps, so the existing ones are gathered first and each is saved with
  // its number.
  for (int id = 0; id < manager.GetAtlasCount(); ++id) {
    if (manager.GetAtlas(id)) ids.Add(id);
  }
  ByteArrayOutputStream block;
  StreamUtil2::WriteCounted(block, ids, [&](OutputStream& os, int id) {
    StreamUtil::WriteInt(os, id);
    StreamUtil::WriteString(os, manager.GetAtlas(id)->GetHint());
  });
  StreamUtil2::WriteCounted(block, loadList_, [](OutputStream& os, std::pair<int, int> pair) {
    StreamUtil::WriteInt(os, pair.first);
    StreamUtil::WriteInt(os, pair.second);
  });
  return block.ToByteArray();
}

void ImageAtlasUtil::Parse(const Bytes& dat) {
  ByteArrayInputStream block(dat);
  hints_ = StreamUtil2::ReadCounted(block, [](InputStream& in) {
    // The order must mirror Save: number, then text. The braces keep the two reads in that order.
    return Hint{StreamUtil::ReadInt(in), StreamUtil::ReadString(in)};
  });
  loadList_ = StreamUtil2::ReadCounted(block, [](InputStream& in) {
    return std::pair{StreamUtil::ReadInt(in), StreamUtil::ReadInt(in)};
  });
}

void ImageAtlasUtil::Clear() {
  hints_.Clear();
  loadList_.Clear();
}

bool ImageAtlasUtil::Load(const Bytes& dat, const Array<Array<int>>& list) {
  Clear();
  if (dat.IsNullOrEmpty()) return false;
  try {
    Parse(dat);
  } catch (const Exception& error) {
    if (Config::DEBUG) Log::Info(u"ImageAtlasのヒントの読込に失敗しました", error);
    // Parse may have filled the hints before it failed on the load list, so both are emptied.
    Clear();
    return false;
  }
  // True only for the same pairs in the same order and number. On a mismatch the parsed data stays
  // in place, so the caller must heed the answer. Each inner array needs at least two elements.
  return std::ranges::equal(loadList_.Span(), list.Span(), {}, {},
                            [](const Array<int>& pair) { return std::pair(pair[0], pair[1]); });
}

bool ImageAtlasUtil::SetHint() {
  ImageAtlasManager& manager = ImageAtlasManager::GetInstance();
  for (const Hint& hint : hints_) {
    // The atlas must exist before it can take its hint. It is square, with the hint's size on both
    // sides.
    manager.CreateImageAtlas(hint.atlasIndex_, hint.imgSize(), hint.imgSize(), Image::Format::ARGB32);
    Require(manager.GetAtlas(hint.atlasIndex_)).SetHint(hint.text_);
  }
  return !hints_.IsEmpty();
}

bool ImageAtlasUtil::Check(const Hint& hint, const Images& imgs) {
  List<String> named;
  // Each image the hint lists must be present with the same name and size. Further images in
  // `imgs` do not matter, and a hint that lists none passes.
  return std::ranges::all_of(hint.imgInfoList_.Span(), [&](const Hint::ImageInfo& info) {
    return std::ranges::any_of(imgs.Span(), [&](const Ref<Image>& img) { return info.Check(img.Get(), named); });
  });
}

bool ImageAtlasUtil::Check(int size, const Images& imgs) {
  return hints_.Any([&](const Hint& hint) { return hint.imgSize() == size && Check(hint, imgs); });
}

int ImageAtlasUtil::GetAtlasIndex(const String& name) {
  for (const Hint& hint : hints_) {
    // If several hints list the name, the first one wins.
    if (hint.imgInfoList_.Any([&](const Hint::ImageInfo& info) { return info.name_ == name; })) return hint.atlasIndex_;
  }
  return -1;
}

List<std::pair<Ref<Image>, int>> ImageAtlasUtil::GetImgList(const Images& imgs) {
  List<std::pair<Ref<Image>, int>> list;
  for (const Ref<Image>& img : imgs) {
    // Null images are left out, so positions in the result need not match those in `imgs`. An
    // image that no hint lists is paired with -1.
    if (img) list.Add({img, GetAtlasIndex(img->GetName())});
  }
  return list;
}

}  // namespace merrow
