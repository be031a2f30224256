// The chain of lookups that translates one text, and the cache in front of it.

#include <atomic>
#include <mutex>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/data/StringUtil.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageState.h"
#include "framework/text/Markup.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

// An entry last used in frame 100 survives the sweep in frame 119 and goes in frame 120.
constexpr int kCacheLifeFrames = 20;
// Index of the cell that a built-in row may carry for use while a pack is loaded.
constexpr int kPackColumn = 2;

class TranslateCache {
 public:
  static TranslateCache& Instance() {
    // Never destroyed, so threads that still translate during shutdown find a live mutex and
    // table.
    static auto& cache = *new TranslateCache;
    return cache;
  }

  template <class Translate>
  String GetOrMake(const String& source, const String& args, Translate translate) {
    // The device is read once, before the work starts, so the result is filed under the device
    // seen at the call.
    const Key key{source, args, LastInputDevice()};
    std::unique_lock lock(lock_);
    if (Entry* entry = translateCacheTable_.Find(key)) {
      entry->frame_ = IApplication::TotalFrames();
      return entry->result_;
    }
    // Read under the lock and compared again after translating. Clear raises it, which is how a
    // change in between is noticed.
    const int generation = generation_;
    // The lock must be released here: the callback from LT calls TranslateText, which enters
    // GetOrMake again, and std::mutex cannot be locked twice by one thread. Two threads may
    // therefore compute the same text, and the later result is stored.
    lock.unlock();
    String result = translate();
    lock.lock();
    // An answer from tables that have been replaced meanwhile must not be kept.
    if (generation == generation_) translateCacheTable_.Set(key, {result, IApplication::TotalFrames()});
    return result;
  }

  void RemoveExpired() {
    const std::lock_guard lock(lock_);
    const int frame = IApplication::TotalFrames();
    for (const auto& [key, entry] : translateCacheTable_) {
      if (frame - entry.frame_ >= kCacheLifeFrames) translateCacheTable_.Remove(key);
    }
  }

  void Clear() {
    const std::lock_guard lock(lock_);
    translateCacheTable_.Clear();
    ++generation_;
  }

 private:
  // The wording may depend on what the player holds.
  struct Key {
    String source_;
    // Null for a plain translation; LT passes its non-empty argument, so filled and unfilled texts
    // have separate entries.
    String args_;
    Canvas::InputDevices device_;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      const std::hash<String> hash;
      return key.args_.IsNull() ? hash(key.source_) : hash(key.source_) * 31 + hash(key.args_);
    }
  };
  struct Entry {
    String result_;
    int frame_;  // of the last use
  };

  // The canvas belongs to the main thread; workers go by what that thread saw last.
  Canvas::InputDevices LastInputDevice() {
    // Only the main thread refreshes the stored device. Until it has done so once, workers see
    // Unknown.
    if (IApplication::CheckUiThread()) {
      const Canvas* canvas = Canvas::TryGetInstance();
      device_.store(canvas ? canvas->GetCurrentInputDevice() : Canvas::InputDevices::Unknown,
                    std::memory_order_relaxed);
    }
    return device_.load(std::memory_order_relaxed);
  }

  std::mutex lock_;
  Dictionary<Key, Entry, KeyHash> translateCacheTable_;
  int generation_ = 0;
  std::atomic<Canvas::InputDevices> device_ = Canvas::InputDevices::Unknown;
};

// Where the "</name>" that ends at `end` begins, or -1.
int ClosingTagBefore(const String& text, int end) {
  // For "Hi</st>" with end 7, the scan walks from the '>' at 6 back over "st" to 4, finds "</"
  // before it and returns 2. An empty name or one with anything but lower-case letters gives -1.
  if (end < 1 || text[end - 1] != u'>') return -1;
  int name = end - 1;
  while (name > 0 && markup::IsLower(text[name - 1])) --name;
  return name < end - 1 && name >= 2 && text[name - 2] == u'<' && text[name - 1] == u'/' ? name - 2 : -1;
}

String WithoutTrailingReturns(const String& text) {
  // If the text consists only of returns, the search gives npos, and adding 1 wraps to 0, so the
  // result is empty.
  return text.Substring(0, static_cast<int>(text.View().find_last_not_of(u'\r') + 1));
}

String ConsoleWording(const String& text) { return Language::TranslateConsoleText(text).value_or(text); }

// Empty means that the multi-language table does not know the text, which lets callers tell a miss
// from a wording equal to the input.
std::optional<String> MultiLangWording(const String& text) {
  const std::optional<String> found = Language::TranslateBuiltInMultiLangText(text);
  return found ? std::optional(ConsoleWording(*found)) : std::nullopt;
}

// One translation under one state. Each step answers its input when it knows nothing better.
class Translator {
 public:
  String Translate(const String& text, bool tabCheck) const {
    const String result = CallTranslateText(text, tabCheck);
    // A loaded pack that does not list the text, or has no list, leaves it to the built-in
    // multi-language wording. That wording is then preferred even if the tables gave a result.
    const bool packLeavesIt = state_->pack_ && !(state_->langPackDefines_ && state_->langPackDefines_->Contains(text));
    return result == text || packLeavesIt ? MultiLangWording(text).value_or(result) : result;
  }

  String TranslateSoftLabel(const String& label) const {
    if (label.IsNullOrEmpty() || !state_->translateEnable_) return label;
    // The app's own label table comes first and applies in Japanese too; the sources after it
    // serve other languages only.
    if (const String* own = state_->softlabelTable_ ? state_->softlabelTable_->Find(label) : nullptr) return *own;
    if (language_ == Language::JAPANESE) return label;
    // With a pack loaded, the multi-language wording takes precedence over the built-in label row.
    if (const auto wording = state_->pack_ ? MultiLangWording(label) : std::nullopt) return *wording;
    const Array<String>* row = BuiltIn().softLabels.Find(label);
    return row ? BuiltInCell(*row) : label;
  }

 private:
  String CallTranslateText(String text, bool tabCheck) const {
    if (text == u"電源キーを押さないでください。") return u"";
    // Done ahead of the lookups because the tables hold yen signs. A text that nothing translates
    // also comes back with them.
    if (text.Contains(u'\\')) text = text.Replace(u'\\', u'¥');
    if (text.Contains(Language::kKeepMark)) {
      // Normally the mark means "leave alone": it is removed everywhere and the text is returned
      // untranslated. Under forced translation it is only trimmed from the ends, and the lookups
      // go on.
      if (!state_->forceTranslateEnable_)
        return markup::Keep(text, [](char16_t c) { return c != Language::kKeepMark; });
      text = markup::TrimAny(text, {&Language::kKeepMark, 1});
    }
    // Console wording applies even with translation switched off.
    if (!state_->translateEnable_) return ConsoleWording(text);

    if (text.Contains(u'\t')) return TranslateTabbed(text, tabCheck);
    if (const auto found = TryTranslate(text)) return *found;
    return text.Contains(u'\n') ? TryTranslate(markup::BreaksAsTags(text)).value_or(text) : text;
  }

  String TranslateTabbed(const String& text, bool tabCheck) const {
    // A table file cannot hold a tab, and its backslashes have become yen signs.
    const String tabMark = u"¥t";
    const String whole = text.Replace(u"\t", tabMark);
    // "A\tB" is searched as "A¥tB", then with line breaks as tags. Only when the whole is unknown,
    // and tabCheck allows it, is each piece translated by itself.
    for (const String& key : {whole, whole.Replace(u"\n", u"<br>")}) {
      if (const auto found = TryTranslate(key)) return found->Replace(tabMark, u"\t");
    }
    if (!tabCheck) return text;
    const Array<String> pieces = text.Split(u'\t');
    for (String& piece : pieces) piece = _translateText(piece);
    return String::Join(u"\t", pieces);
  }

  std::optional<String> TryTranslate(const String& text) const {
    // An unchanged text counts as not found, so the caller can go on to the next spelling.
    String result = _translateText(text);
    return result == text ? std::nullopt : std::optional(std::move(result));
  }

  // Peels closing tags off the end until the rest is known.
  String _translateText(const String& text) const {
    // "Hi</st>" is tried whole, then as "Hi" with "</st>" put back behind the result. The loop
    // ends when no closing tag is left and the helper returns -1.
    for (int end = text.Length(); end >= 0; end = ClosingTagBefore(text, end)) {
      const String head = end == text.Length() ? text : text.Substring(0, end);
      const String result = _translateText2(head, state_->forceTranslateEnable_);
      if (result != head) return result + text.Substring(end);
    }
    return text;
  }

  String _translateText2(const String& text, bool forced) const {
    // Keys are stored without alignment, so it is cut off for the search and the asking text's own
    // alignment is put back in front.
    const auto [alignment, key] = markup::SplitAlignment(text);
    const String result = LookUp(key, forced);
    return alignment.IsEmpty() ? result : alignment + result;
  }

  String LookUp(const String& text, bool forced) const {
    const String key = language_detail::TextKey(text);
    // The app's table comes first in any language. The built-in table, soft labels and forced
    // rules follow, and a hit in either table returns before the rules are reached.
    if (const Array<String>* row = state_->textTable_ ? state_->textTable_->Find(key) : nullptr) {
      // Rows added by StartForceTranslation skip NormalizeRow and may still carry an alignment, so
      // it is removed here.
      return ConsoleWording(markup::SplitAlignment((*row)[1]).rest);
    }
    if (language_ != Language::JAPANESE) {
      if (const Array<String>* row = BuiltIn().builtInTextTable_.Find(key)) return ConsoleWording(BuiltInCell(*row));
    }
    const String label = ConsoleWording(TranslateSoftLabel(text));
    return forced && state_->forceTranslateTable_ ? Force(label) : label;
  }

  String Force(String text) const {
    for (const auto& [pattern, replacement] : *state_->forceTranslateTable_) {
      // Rules run in order, each on the previous one's output. The replacement is translated with
      // forcing off; otherwise one that matches its own pattern would recurse without end.
      if (pattern.IsMatch(text)) text = pattern.Replace(text, _translateText2(replacement, false));
    }
    return text;
  }

  const LanguageState::BuiltIn& BuiltIn() const {
    // The reference outlives the temporary pointer because Standard() keeps its own for the life
    // of the process.
    return state_->builtIn_ ? *state_->builtIn_ : *LanguageState::BuiltIn::Standard();
  }

  String BuiltInCell(const Array<String>& row) const {
    if (state_->pack_ && row.Length() > kPackColumn) return row[kPackColumn];
    // A row too short to have a cell for the current language answers with its English one.
    return row[language_ < row.Length() ? language_ : Language::ENGLISH];
  }

  // Taken once, so the lookups in this class agree on their tables even if another thread
  // publishes new ones midway. MultiLangWording and ConsoleWording fetch their own snapshot.
  const LanguageState::Snapshot state_ = LanguageState::Current();
  const int language_ = Language::Get();
};

}  // namespace

String Language::LT(const String& text, const String& arg) {
  if (arg.IsNullOrEmpty()) return TranslateText(text);
  // Caches the filled text under text and argument, while the inner call caches the unfilled
  // translation for reuse with other arguments.
  return TranslateCache::Instance().GetOrMake(text, arg, [&] { return StringUtil::Replace(TranslateText(text), arg); });
}

String Language::TranslateText(const String& text, bool tabCheck) {
  // Null and empty texts are handed straight back and never reach the cache.
  if (text.IsNullOrEmpty()) return text;
  return TranslateCache::Instance().GetOrMake(text, nullptr, [&] { return Translator().Translate(text, tabCheck); });
}

String Language::TranslateSoftLabel(const String& softlabel) { return Translator().TranslateSoftLabel(softlabel); }

std::optional<String> Language::TranslateBuiltInMultiLangText(const String& text) {
  LanguageState::Snapshot state = LanguageState::Current();
  // The table must have been built once by MakeBuiltInMultiLangTable. Until then nothing is found,
  // and this call does not build it.
  if (!state->builtInMultiLangTable_ || text.IsNull()) return std::nullopt;
  if (state->builtInMultiLangCode_ != GetLanguageCode()) {
    MakeBuiltInMultiLangTable();
    // The rebuild publishes a new state; the snapshot held here still shows the old tables and has
    // to be fetched again.
    state = LanguageState::Current();
  }
  const String* found = state->builtInMultiLangTable_->Find(text);
  if (!found) found = state->builtInMultiLangTable_->Find(markup::BreaksAsTags(text));
  return found ? std::optional(*found) : std::nullopt;
}

std::optional<String> Language::TranslateConsoleText(const String& text) {
  // Copying the pointer keeps the table alive after the temporary snapshot is gone.
  const auto table = LanguageState::Current()->consoleTextTable_;
  if (!table || table->IsEmpty() || text.IsNull() || !Joystick::IsShown()) return std::nullopt;
  const auto [alignment, rest] = markup::SplitAlignment(text);
  const String plain = TextLayout::RemovePositionTag(rest);
  const String tagged = markup::BreaksAsTags(plain);
  // Tries the text as it is, without trailing returns, and then both again with breaks as tags.
  // The alignment is restored on a hit, but the position tag is not.
  for (const String& key : {plain, WithoutTrailingReturns(plain), tagged, WithoutTrailingReturns(tagged)}) {
    if (const String* found = table->Find(key)) return alignment + *found;
  }
  return std::nullopt;
}

void Language::RemoveExpiredTranslateCache() { TranslateCache::Instance().RemoveExpired(); }


void Language::ClearCache() {
  language_detail::ClearTranslationCache();
  LanguageConfig::ClearCache();
}

// Gives code outside this file a way to clear the cache, whose class is local to it. Results still
// being computed are discarded as well, through the generation.
void language_detail::ClearTranslationCache() { TranslateCache::Instance().Clear(); }

}  // namespace velmo
