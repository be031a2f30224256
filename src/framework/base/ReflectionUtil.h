#pragma once

#include <type_traits>

#include "framework/base/ClassInfo.h"
#include "framework/base/Dictionary.h"

namespace velmo {

// Reaches registered classes and their public members by name. Whatever is not found is an Exception that names it.
//
// A type text is "Package.Class", or "[Package] Space.Class" where the package is not the text's first word.
// Class-wide members are preferred to those of an instance. Classes are registered before threads look them up.
class ReflectionUtil {
 public:
  // Classes by full name, in the order of registration.
  using Package = Dictionary<String, Ref<ClassInfo>>;

  // The engine's type texts begin with kEngineName. Its classes lie in one core package, apart from image conversion.
  static constexpr String kEngineName = u"Engine";
  static constexpr String kEngineCorePackage = u"Engine.Core";
  static constexpr String kImageConversionClass = u"Engine.ImageConversion";
  static constexpr String kImageConversionPackage = u"Engine.Imaging";

  ReflectionUtil() = delete;

  // A blank description of T, to be filled. It replaces an earlier one of that name.
  template <class T>
  static ClassInfo& Register(const String& package, const String& fullName) {
    ClassInfo& info = Register(package, New<ClassInfo>(fullName, typeid(T)));
    if constexpr (std::is_enum_v<T>) info.enumMember = [](int value) { return AnyValue(static_cast<T>(value)); };
    return info;
  }
  // Null for what was never registered.
  static const Package* FindPackage(const String& name);
  static const ClassInfo* FindClass(const std::type_info& type);

  static const Package& GetAssembly(const String& typeFullName);
  static const ClassInfo& GetType(const String& typeFullName);
  static const ClassInfo& GetType(const std::type_info& type);

  // With `args`, the method whose parameters they fit. A parameter list after the name is ignored.
  static const MethodInfo& GetMethod(const ClassInfo& type, const String& methodName, const Array<AnyValue>& args);
  static const VariableInfo& GetField(const ClassInfo& type, const String& fieldName);
  static const VariableInfo& GetProperty(const ClassInfo& type, const String& propertyName);
  static const MethodInfo& GetMethod(const String& type, const String& methodName, const Array<AnyValue>& args) {
    return GetMethod(GetType(type), methodName, args);
  }
  static const VariableInfo& GetField(const String& type, const String& name) { return GetField(GetType(type), name); }
  static const VariableInfo& GetProperty(const String& type, const String& name) {
    return GetProperty(GetType(type), name);
  }
  static AnyValue GetEnum(const String& typeFullName, int value);

  // What the operations below work on: a class, by its type text, or an object.
  struct Target {
    Target(const String& typeFullName) : type(GetType(typeFullName)) {}
    template <size_t N>
    Target(const char16_t (&typeFullName)[N]) : type(GetType(typeFullName)) {}
    Target(Object& obj) : type(GetType(typeid(obj))), object(&obj) {}

    const ClassInfo& type;
    Object* object = nullptr;
  };

  template <class T = void>
  static T Invoke(Target target, const String& methodName, const Array<AnyValue>& args = nullptr) {
    [[maybe_unused]] const AnyValue result = GetMethod(target.type, methodName, args).invoke(target.object, args);
    if constexpr (!std::is_void_v<T>) return result.To<T>();
  }

  // These try the field of that name and, if anything about it fails, the property.
  static void SetValue(Target target, const String& fieldName, const AnyValue& value);
  template <class T>
  static T GetValue(Target target, const String& fieldName) {
    return Read(target, fieldName, [](const AnyValue& value) { value.To<T>(); }).template To<T>();
  }

 private:
  static ClassInfo& Register(const String& package, const Ref<ClassInfo>& info);
  static AnyValue Read(Target target, const String& fieldName, void (*checkType)(const AnyValue&));
};

}  // namespace velmo
