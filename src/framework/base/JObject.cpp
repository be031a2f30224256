/*
 * Turns compiler type names into readable ones, in full or cut down to the bare class name.
 */
#include "framework/base/JObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace velmo {

String FullClassName(const std::type_info& type) {
  // The demangled buffer comes from malloc, hence std::free; on failure it is null and the raw
  // name is used.
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
  return String::FromUtf8(plain ? plain.get() : type.name());
}

String SimpleClassName(const std::type_info& type) {
  StringBuilder name;
  int depth = 0;  // Inside template arguments.
  for (const char16_t unit : FullClassName(type)) {
    if (unit == u'<' || unit == u'>') {
      depth += unit == u'<' ? 1 : -1;
    } else if (depth == 0 && unit == u':') {
      // Each colon discards the qualifier so far, so "velmo::Boxed<int>" ends as "Boxed".
      name.Clear();
    } else if (depth == 0) {
      name.Append(unit);
    }
  }
  return name.ToString();
}

}  // namespace velmo
