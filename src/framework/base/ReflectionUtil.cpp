/*
 * Holds the process-wide registry of class descriptions and answers lookups by name or by C++
 * type. A type text is resolved in two steps, first to its package and then to a class inside it,
 * and members are then searched in that class's description. FindPackage and FindClass report
 * absence as null, while the lookups built on them throw. Reading and writing values goes through
 * the field first and the property second.
 */
#include "framework/base/ReflectionUtil.h"

#include <memory>
#include <typeindex>

#include "framework/base/Exception.h"
#include "framework/base/Regex.h"

namespace velmo {
namespace {

// The same ClassInfo is entered in both tables. Packages sit behind a unique_ptr so that the
// pointers FindPackage hands out stay valid when the outer dictionary grows.
struct Registry {
  Dictionary<String, std::unique_ptr<ReflectionUtil::Package>> packages;
  Dictionary<std::type_index, Ref<ClassInfo>> classes;
};

// Built on first use, so classes can also be registered while other static objects are being
// initialised.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Group 1 is the package and group 2 the class.
RegexMatch MatchBracketForm(const String& typeFullName) {
  // "[Game.UI] Menu.Button" yields "Game.UI" and "Menu.Button".
  static const Regex kBracketForm(uR"(\[([a-zA-Z0-9_.]+)\]\s*([a-zA-Z0-9_.]+))");
  return kBracketForm.Match(typeFullName);
}

// "Game.Menu" belongs to "Game", "[Game.UI] Menu" to "Game.UI", and "Engine.Camera" to the
// engine's core package. Image conversion is tested before that last mapping, which would
// otherwise send it to the core package too.
String PackageNameOf(const String& typeFullName) {
  String name = typeFullName.Substring(0, typeFullName.IndexOf(u'.'));
  if (typeFullName == ReflectionUtil::kImageConversionClass) return ReflectionUtil::kImageConversionPackage;
  if (const RegexMatch match = MatchBracketForm(typeFullName)) name = match.Group(1);
  return name == ReflectionUtil::kEngineName ? ReflectionUtil::kEngineCorePackage : name;
}

// The first class-wide member that matches, or else the first that belongs to an instance.
template <class Member, class Matches>
const Member& FindMember(const ClassInfo& type, const List<Member>& members, const String& name, const String& failure,
                         Matches matches) {
  for (const bool isStatic : {true, false}) {
    for (const Member& member : members) {
      if (member.isStatic == isStatic && member.name == name && matches(member)) return member;
    }
  }
  throw Exception(Concat(failure, type.FullName(), u'.', name));
}

bool IsPublic(const VariableInfo& variable) { return variable.isPublic; }

void Assign(const VariableInfo& variable, Object* object, const AnyValue& value) {
  // An empty setter marks a variable as read-only.
  if (!variable.set) throw InvalidOperationException(Concat(variable.name, u" is read-only"));
  variable.set(object, value);
}

}  // namespace

// Returns the stored description itself, so whatever the caller fills in afterwards is seen
// through both tables.
ClassInfo& ReflectionUtil::Register(const String& package, const Ref<ClassInfo>& info) {
  auto& classes = TheRegistry().packages.GetOrAdd(package);
  // A package seen for the first time comes back as an empty pointer.
  if (!classes) classes = std::make_unique<Package>();
  classes->Set(info->FullName(), info);
  return *TheRegistry().classes.Set(info->Type(), info);
}

const ReflectionUtil::Package* ReflectionUtil::FindPackage(const String& name) {
  const auto* package = TheRegistry().packages.Find(name);
  return package ? package->get() : nullptr;
}

const ClassInfo* ReflectionUtil::FindClass(const std::type_info& type) {
  return TheRegistry().classes.GetOrDefault(type).Get();
}

const ReflectionUtil::Package& ReflectionUtil::GetAssembly(const String& typeFullName) {
  const String name = PackageNameOf(typeFullName);
  const Package* package = FindPackage(name);
  if (!package) throw Exception(Concat(u"DLLが見つかりません:", name));
  return *package;
}

const ClassInfo& ReflectionUtil::GetType(const String& typeFullName) {
  const Package& package = GetAssembly(typeFullName);
  const RegexMatch bracketForm = MatchBracketForm(typeFullName);
  String name = bracketForm ? bracketForm.Group(2) : typeFullName;
  // A dot may also stand before a nested class, so each is tried as one, from the right.
  while (!package.ContainsKey(name)) {
    const int dot = name.LastIndexOf(u'.');
    if (dot < 0) throw Exception(Concat(u"クラスが見つかりません:", typeFullName));
    // "Game.Menu.Item" is tried as it stands, then as "Game.Menu+Item", then as "Game+Menu+Item".
    // Each turn uses up one dot, so the loop ends with a hit or with the exception above.
    name = Concat(name.Substring(0, dot), u'+', name.Substring(dot + 1));
  }
  return *package[name];
}

const ClassInfo& ReflectionUtil::GetType(const std::type_info& type) {
  const ClassInfo* info = FindClass(type);
  if (!info) throw Exception(Concat(u"クラスが見つかりません:", FullClassName(type)));
  return *info;
}

const MethodInfo& ReflectionUtil::GetMethod(const ClassInfo& type, const String& methodName,
                                            const Array<AnyValue>& args) {
  // "Show(int)" is looked up as "Show"; overloads are told apart by the arguments, not by this
  // list.
  const int parameters = methodName.LastIndexOf(u'(');
  const String name = parameters < 0 ? methodName : methodName.Substring(0, parameters);
  // Without args the name alone decides, and the first method listed under it wins within each
  // pass.
  return FindMember(type, type.methods, name, u"メソッド名が見つかりません:",
                    [&](const MethodInfo& method) { return !args || method.accepts(args); });
}

const VariableInfo& ReflectionUtil::GetField(const ClassInfo& type, const String& fieldName) {
  return FindMember(type, type.fields, fieldName, u"フィールド名が見つかりません:", IsPublic);
}

const VariableInfo& ReflectionUtil::GetProperty(const ClassInfo& type, const String& propertyName) {
  return FindMember(type, type.properties, propertyName, u"プロパティ名が見つかりません:", IsPublic);
}

AnyValue ReflectionUtil::GetEnum(const String& typeFullName, int value) {
  const ClassInfo& type = GetType(typeFullName);
  // Register fills enumMember for enum types, so an empty one means another kind of class.
  if (!type.enumMember) throw ArgumentException(Concat(typeFullName, u" is not an enumeration"));
  return type.enumMember(value);
}

// When both attempts fail, the caller sees the property's exception; the field's is dropped.
void ReflectionUtil::SetValue(Target target, const String& fieldName, const AnyValue& value) {
  try {
    Assign(GetField(target.type, fieldName), target.object, value);
  } catch (const Exception&) {
    Assign(GetProperty(target.type, fieldName), target.object, value);
  }
}

AnyValue ReflectionUtil::Read(Target target, const String& fieldName, void (*checkType)(const AnyValue&)) {
  try {
    const AnyValue value = GetField(target.type, fieldName).get(target.object);
    // Converts to the type GetValue wants and discards the result. It has to happen inside the
    // try, so that a field of an unsuitable type also leads on to the property.
    checkType(value);
    return value;
  } catch (const Exception&) {
    return GetProperty(target.type, fieldName).get(target.object);
  }
}

}  // namespace velmo
