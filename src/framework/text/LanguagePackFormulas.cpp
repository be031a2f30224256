// The spreadsheet-like formulas by which one translation is made from another.

#include "framework/base/JInteger.h"
#include "framework/base/Regex.h"
#include "framework/text/LanguagePack.h"
#include "framework/text/Markup.h"

namespace velmo {
namespace {

constexpr char16_t kEndAlignment[] = u"</po>";

// The id after the first '#' that is followed by digits; -1 when it is too large to be one.
std::optional<int> FirstReference(const String& text) {
  static const Regex kReference(u"#([0-9]+)");
  const RegexMatch match = kReference.Match(text);
  if (!match) return std::nullopt;
  return markup::TryParseDecimal(match.Group(1)).value_or(-1);
}

// The formula in a translation, without the alignment tags around it; null for plain text.
String FormulaOf(const String& value) {
  String body = markup::SplitAlignment(value).rest.TrimStart();
  if (!body.StartsWith(u"=") || !FirstReference(body)) return nullptr;
  return body.EndsWith(kEndAlignment) ? body.Substring(0, body.LastIndexOf(kEndAlignment)) : body;
}

bool IsPlainReference(const String& formula) {
  static const Regex kPlain(u"^=\\s*#[0-9]+\\s*$");
  return kPlain.IsMatch(formula);
}

// "text,start[,length]": the start counts from 1, and negative numbers count from the end.
String Mid(const String& arguments, const LangPackRecords& records) {
  const Array<String> parts = arguments.Split(u',');
  String text = parts[0].Trim();
  const Ref<LangPackRecord> source = FindRecord(records, FirstReference(text).value_or(-1));
  if (source && !source->To->IsEmpty()) text = source->To->First();

  const int first = JInteger::ParseInt(parts[1]);
  const int start = first < 0 ? text.Length() + first : first - 1;
  if (parts.Length() < 3) return text.Substring(start);
  const int length = JInteger::ParseInt(parts[2]);
  return length < 0 ? text.Slice(start, text.Length() + length) : text.Substring(start, length);
}

String Evaluate(const String& formula, const LangPackRecords& records) {
  enum class Mode { None, Literal, Substring };
  Mode mode = Mode::None;
  StringBuilder result;
  StringBuilder buffer;
  for (const char16_t c : formula.View().substr(formula.View().find_first_not_of(u'='))) {
    if (buffer.Length() == 0 && (c == u' ' || c == u'\u3000')) continue;
    buffer.Append(c);
    if (mode == Mode::None) {
      if (buffer.View() == u"&") mode = Mode::Literal;
      if (buffer.Length() == 3 && buffer.ToString().ToUpperAscii() == u"MID") mode = Mode::Substring;
      if (mode != Mode::None) buffer.Clear();
    } else if (buffer.Length() >= 2 && c == (mode == Mode::Literal ? u'\'' : u')')) {
      const String token = markup::TrimAny(buffer.ToString().Trim(), u"()'\"");
      result.Append(mode == Mode::Literal ? token : Mid(token, records));
      buffer.Clear();
      mode = Mode::None;
    }
  }
  return result.ToString();
}

// False when the record must wait for the one that it refers to.
bool TryResolve(LangPackRecord& record, const LangPackRecords& records) {
  for (String& value : *record.To) {
    const String formula = FormulaOf(value);
    if (formula.IsNull()) continue;
    if (!IsPlainReference(formula)) {
      value = Evaluate(formula, records);
      continue;
    }
    const Ref<LangPackRecord> target = FindRecord(records, *FirstReference(formula));
    if (!target) return true;
    if (!target->To->IsEmpty() && !FormulaOf(target->To->First()).IsNull()) return false;
    record.To = target->To;
    return true;
  }
  return true;
}

}  // namespace

void ResolveFormulas(const LangPackRecords& records) {
  List<Ref<LangPackRecord>> queue = records.Where([](const Ref<LangPackRecord>& record) { return bool(record); });
  // Whatever a whole pass leaves waiting is part of a circle.
  while (queue.RemoveAll([&](const Ref<LangPackRecord>& record) { return TryResolve(*record, records); }) > 0) {
  }
}

}  // namespace velmo
