/*
 * Keeps texts in two tables indexed by position and splits one range of ids between them at
 * USERHEAD. Load fills the lower table from the jar, while Regist fills the upper one under the
 * tag that SetTag stored last. Clear empties slots without moving their neighbours, so the ids of
 * other groups hold, and Regist fills the gaps again. Serialize and Deserialize carry the upper
 * table alone.
 */
#include "framework/text/TextTable.h"

#include <optional>

#include "framework/base/Exception.h"
#include "framework/base/InputStream.h"
#include "framework/base/JString.h"
#include "framework/base/List.h"
#include "framework/data/JarInflater.h"
#include "framework/data/StreamUtil.h"
#include "framework/text/Markup.h"

namespace velmo {
namespace {

constexpr char16_t kFile[] = u"strtbl.txt";

struct TextData {
  String tag_;
  String text_;

  bool operator==(const TextData&) const = default;
};

// By position, with empty slots between.
using Table = List<std::optional<TextData>>;

Table systemTable_;
Table userTable_;
String tag_ = u"";

bool IsPosition(int id) { return id >= 0 && id < TextTable::USERHEAD; }

void Store(Table& table, int position, TextData data) {
  if (position >= table.Count()) table.Resize(position + 1);
  table[position] = std::move(data);
}

}  // namespace

void TextTable::SetTag(const String& tag) { tag_ = tag; }

int TextTable::Regist(const String& text) {
  const TextData data{tag_, text};
  // Equality covers tag and text, so a repeat within a group gets its old id, while another group
  // gets its own slot. With A, empty, B stored, a new text takes position 1 and id 1000001.
  int position = userTable_.IndexOf(data);
  if (position < 0) position = userTable_.IndexOf(std::nullopt);
  if (position < 0) position = userTable_.Count();
  Store(userTable_, position, data);
  return USERHEAD + position;
}

String TextTable::Get(int id) {
  const Table& table = id < USERHEAD ? systemTable_ : userTable_;
  const int position = id < USERHEAD ? id : id - USERHEAD;
  return position >= 0 && position < table.Count() && table[position] ? table[position]->text_ : nullptr;
}

void TextTable::Clear() {
  for (std::optional<TextData>& slot : userTable_) {
    if (slot && slot->tag_ == tag_) slot.reset();
  }
}

void TextTable::Load(JarInflater& jar) {
  systemTable_.Clear();
  if (!jar.Exist(kFile)) return;
  for (const String& line : JString::New(jar.GetData(kFile)).Split(u'\n')) {
    const int first = line.IndexOf(u'\t');
    const int second = first < 0 ? -1 : line.IndexOf(u'\t', first + 1);
    const int id = second < 0 ? -1 : markup::TryParseDecimal(line.Substring(0, first)).value_or(-1);
    // A line with fewer than two tabs, or without a number in front, arrives here as -1.
    if (!IsPosition(id)) continue;
    Store(systemTable_, id,
          {line.Slice(first + 1, second).Replace(u"\\n", u"\n"), line.Substring(second + 1).Replace(u"\\n", u"\n")});
  }
}

void TextTable::Serialize(OutputStream& stream) {
  StreamUtil::WriteInt(stream,
                       static_cast<int>(std::ranges::count_if(userTable_.Span(), &std::optional<TextData>::has_value)));
  // Positions are written with the texts, so gaps and ids survive a reload.
  for (int id = 0; id < userTable_.Count(); ++id) {
    if (!userTable_[id]) continue;
    StreamUtil::WriteInt(stream, id);
    StreamUtil::WriteString(stream, userTable_[id]->tag_);
    StreamUtil::WriteString(stream, userTable_[id]->text_);
  }
}

void TextTable::Deserialize(InputStream& stream) {
  userTable_.Clear();
  if (stream.Available() <= 0) return;
  for (int left = StreamUtil::ReadInt(stream); left > 0; --left) {
    const int id = StreamUtil::ReadInt(stream);
    // Checked before Store, which would grow the table to whatever position it is given.
    if (!IsPosition(id)) throw IOException(Concat(u"Bad text id: ", id));
    // Braces fix the order of the two reads: tag, then text, as written.
    Store(userTable_, id, {StreamUtil::ReadString(stream), StreamUtil::ReadString(stream)});
  }
}

}  // namespace velmo
