#include "framework/base/FieldInitializer.h"

#include <typeindex>

#include "framework/base/Log.h"
#include "framework/base/ReflectionUtil.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/ResourceManager.h"

namespace velmo {
namespace {

constexpr int kTypeColumnBytes = 15;
constexpr int kNameColumnBytes = 20;

// How the fields of one type are handled. The functions are never given null.
struct SupportedType {
  String name;
  bool isArray;
  AnyValue (*copy)(const AnyValue&);
  bool (*equal)(const AnyValue&, const AnyValue&);
  String (*text)(const AnyValue&);  // Null for arrays, which go by their type's name.
};
using SupportedTypes = Dictionary<std::type_index, SupportedType>;

// Adds T and the array of T.
template <class T>
void Support(SupportedTypes& types, const String& name) {
  types.Add(typeid(T), {name, false, [](const AnyValue& value) { return value; },
                        [](const AnyValue& a, const AnyValue& b) { return a.To<T>() == b.To<T>(); },
                        [](const AnyValue& value) { return Concat(value.To<T>()); }});
  using A = Array<T>;
  types.Add(typeid(A),
            {Concat(name, u"[]"), true, [](const AnyValue& value) { return AnyValue(value.To<A>().Clone()); },
             [](const AnyValue& a, const AnyValue& b) { return a.To<A>().SequenceEqual(b.To<A>()); }, nullptr});
}

const SupportedType* SupportOf(const VariableInfo& field) {
  static const SupportedTypes kTypes = [] {
    SupportedTypes types;
    Support<uint8_t>(types, u"uint8");
    Support<int8_t>(types, u"int8");
    Support<bool>(types, u"bool");
    Support<int16_t>(types, u"int16");
    Support<uint16_t>(types, u"uint16");
    Support<int32_t>(types, u"int32");
    Support<uint32_t>(types, u"uint32");
    Support<int64_t>(types, u"int64");
    Support<uint64_t>(types, u"uint64");
    Support<float>(types, u"float");
    Support<double>(types, u"double");
    Support<String>(types, u"String");
    return types;
  }();
  return kTypes.Find(*field.type);
}

// The recorded values by field name. Only supported types have any but null.
using Snapshot = Dictionary<String, AnyValue>;

Dictionary<Ref<const ClassInfo>, Snapshot> staticFields;
Dictionary<Ref<Object>, Snapshot> instanceFields;

// Without an object, the class-wide fields take part.
bool TakesPart(const VariableInfo& field, const Object* object) { return field.set && field.isStatic == !object; }

AnyValue CopyOf(const VariableInfo& field, const AnyValue& value) {
  return value.IsNull() ? value : SupportOf(field)->copy(value);
}

String TypeNameOf(const VariableInfo& field) {
  const SupportedType* supported = SupportOf(field);
  return supported ? supported->name : FullClassName(*field.type);
}

String TextOf(const VariableInfo& field, const AnyValue& value) {
  if (value.IsNull()) return u"null";
  const SupportedType* supported = SupportOf(field);
  return supported && supported->text ? supported->text(value) : TypeNameOf(field);
}

bool HasChanged(const VariableInfo& field, const AnyValue& current, const AnyValue& saved) {
  if (current.IsNull() || saved.IsNull()) return current.IsNull() != saved.IsNull();
  return !SupportOf(field)->equal(current, saved);
}

String LogLine(const VariableInfo& field, const AnyValue& current, const AnyValue& saved) {
  const SupportedType* supported = SupportOf(field);
  const String before = supported && supported->isArray ? u"" : Concat(TextOf(field, current), u" ⇒ ");
  return Concat(StringUtil::FormatString(TypeNameOf(field), kTypeColumnBytes, u' ', true), u" : ",
                StringUtil::FormatString(field.name, kNameColumnBytes, u' ', true), u" ( ", before,
                TextOf(field, saved), u" )");
}

Snapshot TakeSnapshot(const ClassInfo& type, Object* object) {
  Snapshot snapshot;
  for (const VariableInfo& field : type.fields) {
    if (!TakesPart(field, object)) continue;
    const AnyValue value = field.get(object);
    if (value.IsNull() || SupportOf(field)) snapshot.Set(field.name, CopyOf(field, value));
  }
  return snapshot;
}

void Restore(const ClassInfo& type, Object* object, const Snapshot& snapshot) {
  List<String> lines;
  for (const VariableInfo& field : type.fields) {
    const AnyValue* saved = TakesPart(field, object) ? snapshot.Find(field.name) : nullptr;
    if (!saved) continue;
    const AnyValue current = field.get(object);
    if (!HasChanged(field, current, *saved)) continue;
    lines.Add(LogLine(field, current, *saved));
    if (*field.type == typeid(Ref<ResourceManager>)) current.To<Ref<ResourceManager>>()->Dispose();
    field.set(object, CopyOf(field, *saved));
  }
  if (lines.IsEmpty()) return;
  Log::Info(Concat(u"[RESTORE FIELDS]  ", type.Name(), u" (", lines.Count(), u")\n", String::Join(u"\n", lines)));
}

List<Ref<ClassInfo>> GameClasses() {
  const auto* package = ReflectionUtil::FindPackage(FieldInitializer::kGamePackage);
  return package ? package->Values() : List<Ref<ClassInfo>>();
}

}  // namespace

bool FieldInitializer::IsBackupFields(const Ref<Object>& obj) { return instanceFields.ContainsKey(obj); }

void FieldInitializer::BackupFields(const Ref<Object>& obj) {
  if (obj) instanceFields.Set(obj, TakeSnapshot(ReflectionUtil::GetType(typeid(*obj)), obj.Get()));
}

void FieldInitializer::RestoreFields(const Ref<Object>& obj) {
  if (const Snapshot* snapshot = instanceFields.Find(obj)) {
    Restore(ReflectionUtil::GetType(typeid(*obj)), obj.Get(), *snapshot);
  }
}

bool FieldInitializer::IsBackupFields(const ClassInfo& type) { return staticFields.ContainsKey(&type); }

void FieldInitializer::BackupFields(const ClassInfo& type) { staticFields.Set(&type, TakeSnapshot(type, nullptr)); }

void FieldInitializer::RestoreFields(const ClassInfo& type) {
  if (const Snapshot* snapshot = staticFields.Find(&type)) Restore(type, nullptr, *snapshot);
}

void FieldInitializer::BackupAllFields() {
  for (const Ref<ClassInfo>& type : GameClasses()) BackupFields(*type);
  backupAssembly_ = true;
}

void FieldInitializer::RestoreAllFields() {
  for (const Ref<ClassInfo>& type : GameClasses()) RestoreFields(*type);
}

}  // namespace velmo
