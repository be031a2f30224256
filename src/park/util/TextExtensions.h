#pragma once

#include "park/util/Merrow.h"

namespace merrow {

struct StringExtension {
  static bool IsNullOrEmpty(const String& source) { return source.IsNullOrEmpty(); }
  template <class Texts>
  static String Join(const Texts& source, const String& separator) {
    return String::Join(separator, source);
  }

  // Fills "{0}", "{1}", ...; doubled braces stand for themselves. A placeholder without an argument throws.
  static String FormatWith(const String& format, const Array<String>& args);
  static String FormatTo(const String& source, const String& format) { return FormatWith(format, {source}); }

  static int Parse(const String& source);
  static int ToInt(const String& source) { return Parse(source); }
  static void Println(const String& source);

  // "abCdE" becomes "ab Cd E". The text may not be empty.
  static String SeparateUpperCase(const String& source);
  static String HeadToLowerCase(const String& source);
};

struct StringBuilderExtension {
  template <class... Args>
  static StringBuilder& AppendFormatLine(StringBuilder& source, const String& format, const Args&... args) {
    return source.Append(StringExtension::FormatWith(format, List<String>{Concat(args)...}.ToArray())).Append(u'\n');
  }
  static StringBuilder& AppendIndent(StringBuilder& source, int level) { return source.Append(String(u'\t', level)); }
};

struct XmlElement {
  String name;
  Dictionary<String, String> attributes;
};

struct XmlElementExtension {
  // `format` gives the number of decimals, as "F2" or as "0.00"; a "#" is a decimal that shows only when needed.
  static void SetAttribute(XmlElement& source, const String& name, float value, const String& format);
  template <class T>
  static void SetAttribute(XmlElement& source, const String& name, const T& value) {
    source.attributes.Set(name, Concat(value));
  }
};

}  // namespace merrow
