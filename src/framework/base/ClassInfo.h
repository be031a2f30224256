/*
 * Describes a class at run time through type-erased functions, so that its members can be listed,
 * read, written and called by name. The Add templates deduce the types from ordinary pointers and
 * wrap them in lambdas that take an Object and AnyValue. Entries for instance members pass the
 * object through Self, which checks its class, while class-wide entries ignore it. Methods carry a
 * test of their arguments beside the call itself, and a caller is expected to use the test first.
 */
#pragma once

#include <functional>
#include <optional>
#include <typeinfo>
#include <utility>

#include "framework/base/AnyValue.h"
#include "framework/base/List.h"

namespace velmo {

// Marks a field as a setting of an InterfaceBase.
struct VelmoFrameworkFieldAttribute {
  String Folder = u"";  // Its group in an editor.
  String Summary = u"";
  bool OnCreate = false;  // Applied at creation, not at the start.
  bool PlayingReadOnly = false;
  double Minimum = 0;
  double Maximum = 0;
};

// A field or a property. The object is ignored for a class-wide one.
struct VariableInfo {
  String name;
  const std::type_info* type = nullptr;
  bool isStatic = false;
  bool isPublic = true;
  std::optional<VelmoFrameworkFieldAttribute> attribute;
  std::function<AnyValue(Object*)> get;
  std::function<void(Object*, const AnyValue&)> set;  // Empty when it is read-only.

  // Returns the same entry, so that calls can be chained onto AddField.
  VariableInfo& Private() {
    isPublic = false;
    return *this;
  }
  VariableInfo& Marked(VelmoFrameworkFieldAttribute mark = {}) {
    attribute = std::move(mark);
    return *this;
  }
};

// A public method.
struct MethodInfo {
  String name;
  bool isStatic = false;
  // Tells whether the count and the types of the arguments fit. `invoke` does not check the count
  // itself, so ask this first.
  std::function<bool(const Array<AnyValue>& args)> accepts;
  std::function<AnyValue(Object*, const Array<AnyValue>& args)> invoke;
};

// The members of a class that can be reached by name. ReflectionUtil::Register hands one out to be filled:
// `info.AddField(u"count_", &Stall::count_).Private(); info.AddMethod(u"Open", &Stall::Open);`
class ClassInfo : public Object {
 public:
  // Keeping a reference to the type_info is enough, as such objects live until the program ends.
  ClassInfo(String fullName, const std::type_info& type) : fullName_(std::move(fullName)), type_(type) {}

  // "Space.Outer+Inner".
  const String& FullName() const { return fullName_; }
  // "Inner".
  String Name() const { return fullName_.Substring(fullName_.Replace(u'+', u'.').LastIndexOf(u'.') + 1); }
  const std::type_info& Type() const { return type_; }

  // In the order of adding.
  List<VariableInfo> fields;
  List<VariableInfo> properties;
  // Adding does not look for an equal name, so overloads stand side by side and are told apart by
  // `accepts`.
  List<MethodInfo> methods;
  // For an enumeration: the member of that number.
  std::function<AnyValue(int)> enumMember;

  // A const field is read-only.
  template <class T>
  VariableInfo& AddField(String name, T* field) {
    // The return type T& is spelled out because the setter assigns through it; a plain lambda
    // would return a copy.
    return AddFieldAt<T>(std::move(name), true, [field](Object*) -> T& { return *field; });
  }
  template <class Owner, class T>
  VariableInfo& AddField(String name, T Owner::*field) {
    return AddFieldAt<T>(std::move(name), false, [field](Object* object) -> T& { return Self<Owner>(object).*field; });
  }

  // T and Taken are deduced apart, so a getter may return a String while its setter takes a const
  // String&. The value is converted to the getter's type without its reference and const.
  template <class T, class Taken>
  void AddProperty(String name, T (*get)(), void (*set)(Taken)) {
    properties.Add({std::move(name), &typeid(T), true, true, std::nullopt, [get](Object*) { return AnyValue(get()); },
                    [set](Object*, const AnyValue& value) { set(value.To<std::decay_t<T>>()); }});
  }
  template <class Owner, class T, class Taken>
  void AddProperty(String name, T (Owner::*get)() const, void (Owner::*set)(Taken)) {
    properties.Add(
        {std::move(name), &typeid(T), false, true, std::nullopt,
         [get](Object* object) { return AnyValue((Self<Owner>(object).*get)()); },
         [set](Object* object, const AnyValue& value) { (Self<Owner>(object).*set)(value.To<std::decay_t<T>>()); }});
  }

  template <class Result, class... Params>
  void AddMethod(String name, Result (*method)(Params...)) {
    // The arguments arrive as copies, so what a method writes through a reference parameter does
    // not reach the caller's array.
    AddCall<Params...>(std::move(name), true, [method](Object*, auto... args) { return method(args...); });
  }
  template <class Owner, class Result, class... Params>
  void AddMethod(String name, Result (Owner::*method)(Params...)) {
    AddCall<Params...>(std::move(name), false,
                       [method](Object* object, auto... args) { return (Self<Owner>(object).*method)(args...); });
  }
  // A pointer to a const method is a different type, which the overload above does not match.
  template <class Owner, class Result, class... Params>
  void AddMethod(String name, Result (Owner::*method)(Params...) const) {
    AddCall<Params...>(std::move(name), false,
                       [method](Object* object, auto... args) { return (Self<Owner>(object).*method)(args...); });
  }

 private:
  template <class Owner>
  static Owner& Self(Object* object) {
    // The cast is made at run time: an object of another class gives null here and ends in the
    // invalid cast, instead of a member being reached in the wrong layout.
    auto* owner = dynamic_cast<Owner*>(&Require(object));
    if (!owner) ThrowInvalidCast();
    return *owner;
  }

  template <class T, class Locate>
  VariableInfo& AddFieldAt(String name, bool isStatic, Locate locate) {
    VariableInfo field;
    field.name = std::move(name);
    // typeid drops a const at the top, so a const int field is listed as int.
    field.type = &typeid(T);
    field.isStatic = isStatic;
    field.get = [locate](Object* object) { return AnyValue(locate(object)); };
    // Assigning to a const T would not compile, so the setter is left out and stays empty, which
    // marks the field as read-only.
    if constexpr (!std::is_const_v<T>) {
      field.set = [locate](Object* object, const AnyValue& value) { locate(object) = value.To<T>(); };
    }
    fields.Add(std::move(field));
    // Hands out the stored entry and not a copy, so that Private and Marked change what is in the
    // list.
    return fields.Last();
  }

  template <class... Params, class Call>
  void AddCall(String name, bool isStatic, Call call) {
    // This lambda is called on the spot just to obtain Index as 0, 1, 2 and so on. For the
    // parameters (int, String), `accepts` wants two arguments, with args[0] an int and args[1] a
    // String.
    [&]<int... Index>(std::integer_sequence<int, Index...>) {
      const auto accepts = [](const Array<AnyValue>& args) {
        // The size is compared first, so that no index goes past the end. Without parameters the
        // fold is true and the size alone decides.
        return args.size() == sizeof...(Params) && (args[Index].Is<std::decay_t<Params>>() && ...);
      };
      const auto invoke = [call](Object* object, [[maybe_unused]] const Array<AnyValue>& args) {
        // A void call has no result to wrap, so it is made on its own and an empty AnyValue stands
        // for it.
        if constexpr (std::is_void_v<std::invoke_result_t<Call, Object*, std::decay_t<Params>...>>) {
          call(object, args[Index].To<std::decay_t<Params>>()...);
          return AnyValue();
        } else {
          return AnyValue(call(object, args[Index].To<std::decay_t<Params>>()...));
        }
      };
      methods.Add({std::move(name), isStatic, accepts, invoke});
    }
    (std::make_integer_sequence<int, sizeof...(Params)>());
  }

  String fullName_;
  const std::type_info& type_;
};

}  // namespace velmo
