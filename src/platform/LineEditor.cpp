/*
 * Keeps a UTF-16 line and its caret, an index from 0 to the text's size. Apply consumes the
 * selection first, then either replaces the whole text or edits around the caret, where Previous
 * and Next find the neighbouring character's bounds. Insert filters and shortens the typed text
 * before it goes in.
 */
#include "platform/LineEditor.h"

#include <utility>

namespace velmo {
namespace {

bool IsTrailingSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool IsControl(char16_t unit) { return unit < u' ' || (unit >= 0x7F && unit <= 0x9F); }

}  // namespace

LineEditor::LineEditor(std::u16string text, size_t maxLength)
    : text_(std::move(text)), maxLength_(maxLength), caret_(text_.size()) {}

void LineEditor::Apply(const TextInput& edit) {
  using Kind = TextInput::Kind;
  // Any edit ends the selection; SelectAll sets it again below.
  const bool replacing = std::exchange(allSelected_, false);
  const bool erases = edit.kind == Kind::Insert || edit.kind == Kind::Backspace || edit.kind == Kind::Delete;
  if (replacing && erases) {
    text_.clear();
    caret_ = 0;
    if (edit.kind == Kind::Insert) Insert(edit.text);
    return;
  }
  switch (edit.kind) {
    case Kind::Insert:
      Insert(edit.text);
      break;
    case Kind::Backspace: {
      // Previous() runs before the exchange stores its result, so `end` is the old caret; at 0
      // nothing is erased.
      const size_t end = std::exchange(caret_, Previous());
      text_.erase(caret_, end - caret_);
      break;
    }
    case Kind::Delete:
      text_.erase(caret_, Next() - caret_);
      break;
    // Leaving a selection sideways puts the caret at that end of it.
    case Kind::Left:
      caret_ = replacing ? 0 : Previous();
      break;
    case Kind::Right:
      caret_ = replacing ? text_.size() : Next();
      break;
    case Kind::Home:
      caret_ = 0;
      break;
    case Kind::End:
      caret_ = text_.size();
      break;
    case Kind::SelectAll:
      allSelected_ = !text_.empty();
      caret_ = text_.size();
      break;
  }
}

void LineEditor::Insert(const std::u16string& typed) {
  std::u16string accepted = typed;
  std::erase_if(accepted, IsControl);
  if (maxLength_ > 0 && text_.size() + accepted.size() > maxLength_) {
    size_t room = maxLength_ > text_.size() ? maxLength_ - text_.size() : 0;
    // With room for 1 unit and a typed pair, accepted[1] is the trailing half, so room drops to 0
    // and the pair stays out whole. The index is valid because accepted is longer than room here.
    if (room > 0 && IsTrailingSurrogate(accepted[room])) --room;
    accepted.resize(room);
  }
  text_.insert(caret_, accepted);
  caret_ += accepted.size();
}

size_t LineEditor::Previous() const {
  if (caret_ == 0) return 0;
  return caret_ >= 2 && IsTrailingSurrogate(text_[caret_ - 1]) ? caret_ - 2 : caret_ - 1;
}

size_t LineEditor::Next() const {
  if (caret_ == text_.size()) return caret_;
  return caret_ + 1 < text_.size() && IsTrailingSurrogate(text_[caret_ + 1]) ? caret_ + 2 : caret_ + 1;
}

}  // namespace velmo
