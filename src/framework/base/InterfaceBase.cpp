#include "framework/base/InterfaceBase.h"

#include "framework/app/IApplication.h"
#include "framework/base/JDouble.h"
#include "framework/base/JFloat.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/JString.h"
#include "framework/base/Log.h"
#include "framework/base/Regex.h"
#include "framework/base/StringEx.h"
#include "framework/data/Config.h"
#include "framework/data/Rect.h"
#include "framework/data/Vector3D.h"
#include "framework/graphics/Graphics.h"
#include "platform/Files.h"

namespace velmo {
namespace {

String PropertyNameOf(const String& fieldName) {
  const int end = fieldName.Length() - (fieldName.EndsWith(u"_") ? 1 : 0);
  return StringEx::ToUpperCase(fieldName.Substring(0, 1)) + fieldName.Slice(1, end);
}

bool ParseBool(const String& text) {
  if (StringEx::EqualsIgnoreCase(text, u"true")) return true;
  if (StringEx::EqualsIgnoreCase(text, u"false")) return false;
  throw FormatException(Concat(u"Neither true nor false: ", text));
}

RectF ParseRect(const String& text) {
  static const Regex kRect(uR"(x\s*:\s*([0-9.]+).*y\s*:\s*([0-9.]+).*width\s*:\s*([0-9.]+).*height\s*:\s*([0-9.]+))");
  const RegexMatch match = kRect.Match(text);
  const auto number = [&](int group) { return JFloat::ParseFloat(match.Group(group)); };
  return RectF(number(1), number(2), number(3), number(4));
}

// Null for a type whose fields are left as they are.
AnyValue ParseSetting(const std::type_info& type, const String& text) {
  if (type == typeid(int)) return JInteger::ParseInt(text);
  if (type == typeid(int64_t)) return JLong::ParseLong(text);
  if (type == typeid(float)) return JFloat::ParseFloat(text);
  if (type == typeid(double)) return JDouble::ParseDouble(text);
  if (type == typeid(bool)) return ParseBool(text);
  if (type == typeid(String)) return text;
  if (type == typeid(RectF)) return ParseRect(text);
  if (type == typeid(Color)) return Graphics::ArgbToColor(JInteger::ParseInt(text));
  if (type == typeid(Ref<Object>) || type == typeid(PointF) || type == typeid(Vector3D)) {
    throw Exception(u"un suppoerted type");
  }
  return nullptr;
}

Ref<SceneObject> FindOrCreate(const String& name) {
  const Ref<SceneObject> found = SceneObject::Find(name);
  return found ? found : SceneObject::Create(name);
}

}  // namespace

IApplication& InterfaceComponent::App() { return IApplication::GetCurrentApp(); }

String InterfaceComponent::NameOf(const ClassInfo& type) {
  static const Regex kInterfaceName(u"Velmo([a-zA-Z0-9]+)Interface");
  const RegexMatch match = kInterfaceName.Match(type.Name());
  return match ? match.Group(1) : type.Name();
}

Ref<SceneObject> InterfaceComponent::Instantiate(const ClassInfo& type,
                                                 const std::function<Ref<InterfaceComponent>()>& make) {
  const Ref<SceneObject> parent = type.FullName().Contains(u"framework") ? FindOrCreate(u"VelmoFramework") : nullptr;
  Ref<SceneObject> object = SceneObject::Find(NameOf(type));
  if (!object) {
    object = SceneObject::Create(NameOf(type), parent.Get());
    object->AddComponent(make());
  } else if (!object->HasComponents()) {
    const Ref<InterfaceComponent> component = make();
    object->AddComponent(component);
    component->LoadSerializedObjects();
  }
  return object;
}

void InterfaceComponent::OnCreate() {
  if (std::exchange(initialized_, true)) return;
  if (!Config::ENGINE_EDITOR) LoadSerializedObjects();
  Init();
}

void InterfaceComponent::Start() {
  if (!initialized_) LoadSerializedObjects();
  InitField(false);
}

void InterfaceComponent::InitField(bool onCreate) {
  Dictionary<String, VelmoFrameworkFieldAccessor> accessors;
  for (const VelmoFrameworkFieldAccessor& accessor : GetFieldAccessor()) accessors.Set(accessor.Name, accessor);

  for (const VariableInfo& field : Class().fields) {
    if (field.isStatic || !field.attribute || field.attribute->OnCreate != onCreate) continue;
    const String name = PropertyNameOf(field.name);
    const VariableInfo property = Class().properties.Find([&](const VariableInfo& each) { return each.name == name; });
    if (property.set) {
      property.set(this, field.get(this));
    } else if (const auto set = accessors.GetOrDefault(field.name).SetMethod) {
      set(field.get(this));
    } else {
      Log::Error(Concat(u"プロパティ「", name, u"」が見つかりません"));
    }
  }
}

void InterfaceComponent::Add(String fieldName, std::function<AnyValue()> get,
                             std::function<void(const AnyValue&)> set) {
  fieldAccessors_.Add({std::move(fieldName), std::move(get), std::move(set)});
}

Array<VelmoFrameworkFieldAccessor> InterfaceComponent::GetFieldAccessor() {
  fieldAccessors_.Clear();
  OnInitFieldAccessor();
  return fieldAccessors_.ToArray();
}

void InterfaceComponent::LoadSerializedObjects() {
  Bytes resource;
  try {
    const std::string name = "SerializedObjects/" + Class().Name().ToUtf8();
    const auto file = CallPlatform<IOException>([&] { return Files::Read(Files::AssetFolder() / name); });
    if (file) resource = Bytes::From(*file);
  } catch (const Exception& error) {
    Log::Info(error);
  }
  if (!resource) return;
  for (const String& line : JString::New(resource).Split(u'\n')) {
    try {
      LoadLine(line);
    } catch (const Exception& error) {
      Log::Info(line, error);
    }
  }
}

void InterfaceComponent::LoadLine(const String& line) {
  const int equals = line.IndexOf(u'=');
  if (equals < 0) throw FormatException(u"The line has no \"=\"");
  const String name = line.Substring(0, equals).Trim();
  const VariableInfo field = Class().fields.Find(
      [&](const VariableInfo& each) { return each.name == name && !each.isPublic && !each.isStatic; });
  if (!field.set) throw KeyNotFoundException(Concat(name, u" is not a private field"));
  const AnyValue value = ParseSetting(*field.type, line.Substring(equals + 1).Trim());
  if (!value.IsNull()) field.set(this, value);
}

}  // namespace velmo
