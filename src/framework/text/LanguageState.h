#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/base/HashSet.h"
#include "framework/base/Regex.h"
#include "framework/text/Language.h"
#include "framework/text/LanguagePack.h"

namespace velmo {

class JarInflater;

// Everything that translation reads; for the text classes only. A published state never changes, so a worker can
// translate while the main thread switches packs, and a failed switch is undone by publishing the old state again.
struct LanguageState {
  using Snapshot = std::shared_ptr<const LanguageState>;
  using Texts = Dictionary<String, String>;
  template <class T>
  using Shared = std::shared_ptr<const T>;

  static constexpr int kUnset = -1;
  static constexpr char16_t kMaker[] = u"Tolvane";

  // The framework's rows of Japanese, English and, once a pack has given one, its translation.
  struct BuiltIn {
    // The rows as they are compiled in.
    static Shared<BuiltIn> Standard();
    BuiltIn(Language::Rows general, Language::Rows softLabels);

    Language::Rows generalRows;
    Language::Rows softLabelRows;
    Language::RowIndex builtInTextTable_;
    Language::RowIndex softLabels;
  };

  struct ForcedRule {
    Regex pattern;
    String replacement;
  };

  static Snapshot Current();
  // Both empty the translation cache.
  static void Publish(Snapshot state);
  static void Change(const std::function<void(LanguageState&)>& change);

  int priorityLanguage_ = kUnset;
  bool translateEnable_ = true;

  // Each table is null until it is made.
  Shared<Language::RowIndex> textTable_;
  Shared<Texts> softlabelTable_;
  Shared<BuiltIn> builtIn_;
  Shared<Texts> builtInMultiLangTable_;
  String builtInMultiLangCode_;
  Shared<Texts> consoleTextTable_;
  Shared<List<ForcedRule>> forceTranslateTable_;
  bool forceTranslateEnable_ = false;

  Shared<LanguagePack> pack_;
  Shared<HashSet<String>> langPackDefines_;  // the sources whose translation the pack changed
  Shared<Dictionary<String, LangPackFormat>> langPackFormats_;
  Array<String> langPackFolders_;
  String langPackFile_;
  String langPackCode_;
  String langPackTitle_;
  String langPackAuthor_;
  int langPackScale_ = kUnset;  // percent
};

// What the topics of Language share.
namespace language_detail {

inline constexpr char16_t kPackContainer[] = u"language.dat";
inline constexpr char16_t kBaseTables[] = u"xls.dat";
inline constexpr char16_t kSoftLabelFile[] = u"softkey.txt";
inline constexpr char16_t kTextFile[] = u"text.txt";

// The one spelling under which the text tables hold a text and a lookup asks for it: backslashes as the yen signs that
// a lookup puts in their place, colour tags in lower-case hexadecimal whichever notation and case they are written in,
// and the wave dash for the full-width tilde. Tags stay open or closed as they are written.
String TextKey(const String& text);

// Both are null when the packaged file is missing; RequireResource throws then.
Bytes ReadResource(const String& name);
Ref<JarInflater> OpenContainer(const String& name);
Bytes RequireResource(const String& name);

// The rows of one of the two base tables; null when the container lacks it.
Language::Rows ReadBaseTable(const JarInflater& jar, const String& file);
void SetBaseTable(const String& file, const Language::Rows& rows);

// "zh" of "zh-TW".
String LanguagePart(const String& code);
// An editor preference; empty outside the editor.
String EditorPreference(const String& key);

void ForgetResolvedLanguage();
void ClearTranslationCache();

}  // namespace language_detail
}  // namespace velmo
