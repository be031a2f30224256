// What every layout shares: replacement words, registered pictures and the removal of tags.

#include <algorithm>
#include <mutex>

#include "framework/base/Dictionary.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Pictograph.h"
#include "framework/text/Markup.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

// Guards both the replacement words and the pictures. It is not recursive, so a function holding
// it must not call another one here that locks it.
std::mutex registryMutex;
Dictionary<String, String> replaceTable_;

// Callers hold registryMutex while they use the returned table.
Dictionary<String, Ref<Pictograph>>& PictographList() {
  // Never destroyed: its sheets would outlive the GPU.
  static auto& pictographList_ = *new Dictionary<String, Ref<Pictograph>>;
  return pictographList_;
}

// One or more letters, digits or characters of `others`.
bool IsValue(std::u16string_view value, std::u16string_view others) {
  return !value.empty() && std::ranges::all_of(value, [&](char16_t c) {
    return markup::IsLetter(c) || markup::IsDigit(c) || others.find(c) != others.npos;
  });
}

// Accepts a known name, with or without a leading slash, alone or with a value. "co=255,0,0" and
// "/co" pass; "co=" fails for its empty value and "cow" because the whole name must match.
bool IsAnyTag(std::u16string_view tag) {
  constexpr std::u16string_view kNames[] = {u"co", u"si", u"st", u"bl", u"po", u"pic", u"bo", u"br"};
  if (tag.starts_with(u'/')) tag.remove_prefix(1);
  const size_t equals = tag.find(u'=');
  return std::ranges::count(kNames, tag.substr(0, equals)) != 0 &&
         (equals == tag.npos || IsValue(tag.substr(equals + 1), u"-+,"));
}

// Stricter than IsAnyTag: a value holds letters and digits only, so "po=-3" is no position tag
// here.
bool IsPositionTag(std::u16string_view tag) {
  return tag == u"/po" || (tag.starts_with(u"po=") && IsValue(tag.substr(3), u""));
}

bool IsColorTag(std::u16string_view tag) {
  return tag == u"/co" || (tag.starts_with(u"co=") && IsValue(tag.substr(3), u","));
}

}  // namespace

// The arguments go in first, so replacement words also apply inside them. The words are applied in
// turn to the same string, which means that one replacement can be changed by a later one.
String TextLayout::Replace(const String& text, const String& args) {
  String result = StringUtil::Replace(text, args);
  const std::lock_guard lock(registryMutex);
  for (const auto& [word, replacement] : replaceTable_) result = StringUtil::Replace(result, word, replacement);
  return result;
}

// Needs no clearing of the layout cache, since LayOut builds its keys from the replaced text.
void TextLayout::SetReplaceWord(const String& from, const String& to) {
  const std::lock_guard lock(registryMutex);
  replaceTable_.Set(from, to);
}

String TextLayout::RemoveTag(const String& text) { return markup::RemoveTags(text, IsAnyTag); }

String TextLayout::RemovePositionTag(const String& text) { return markup::RemoveTags(text, IsPositionTag); }

String TextLayout::RemoveColorTag(const String& text) { return markup::RemoveTags(text, IsColorTag); }

Ref<Pictograph> TextLayout::AddPictograph(const String& key, const Ref<Seb>& seb, int frame, int wait, int x, int y,
                                          int margin, int scale, bool enableColor) {
  const std::lock_guard lock(registryMutex);
  // A reference to the slot in the table, so assigning to it below registers the new picture.
  Ref<Pictograph>& entry = PictographList().GetOrAdd(key);
  if (!entry) return entry = New<Pictograph>(key, seb, frame, wait, x, y, margin, scale, enableColor);

  // In place, so that whoever holds the entry sees the new picture.
  entry->Seb = seb;
  entry->Frame = frame;
  entry->Wait = std::max(wait, 1);
  entry->X = x;
  entry->Y = y;
  entry->Margin = margin;
  entry->Scale = scale;
  entry->EnableColor = enableColor;
  // Adjustments made for the former picture must not carry over to the new one.
  entry->Transform.Reset();
  return entry;
}

Ref<Pictograph> TextLayout::GetPictograph(const String& key) {
  const std::lock_guard lock(registryMutex);
  return PictographList().GetOrDefault(key);
}

// Drops the registry's own hold on the picture. A later AddPictograph with the same key makes a
// new object, which holders of the old one will not see.
void TextLayout::RemovePictograph(const String& key) {
  const std::lock_guard lock(registryMutex);
  PictographList().Remove(key);
}

void TextLayout::ClearPictographs() {
  const std::lock_guard lock(registryMutex);
  PictographList().Clear();
}

}  // namespace velmo
