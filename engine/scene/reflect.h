#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/strings.h"
#include "engine/scene/for_each.h"
#include "engine/scene/routine.h"

namespace zenth {

struct TypeInfo;
class Component;

/// How a value of one C++ type is read from data and written back. Built once per type.
struct FieldType {
  enum class Kind { Bool, Int, Int64, Float, Double, String, Enum, Vec2, Vec3, Vec4, Quat, Ref, Handler, Record, List };

  Kind kind;
  /// The enum's names (Enum).
  const EnumTable* enumTable = nullptr;
  /// The record's fields (Record), or the type a reference must have (Ref).
  const TypeInfo* (*type)() = nullptr;
  /// The type of the items (List).
  const FieldType* element = nullptr;

  size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, size_t size) = nullptr;
  void* (*at)(void* list, size_t index) = nullptr;

  /// Points a reference at `target`, or empties it when `target` has the wrong type. Says whether it took it.
  bool (*setRef)(void* ref, Object* target) = nullptr;
  Object* (*getRef)(const void* ref) = nullptr;
};

template <class T>
const FieldType& FieldTypeOf();

/// One field of a reflected type.
struct FieldInfo {
  std::string name;
  const FieldType* type;
  /// The field inside `self`, which is the object as an `Object*` for components and the record itself otherwise.
  void* (*address)(void* self);
};

/// One method of a reflected type, callable by name with at most one argument given as text.
struct MethodInfo {
  std::string name;
  int arity;
  /// Converts `argument` to the parameter's type; a routine that the method returns is started on the component.
  void (*invoke)(void* self, std::string_view argument);
};

/// What the engine knows of a class by name: its base, how to make one, its fields and its methods.
struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  /// Makes a default one; null for types that cannot be made by name.
  Object* (*create)() = nullptr;
  /// Whether the type derives from `Object`, and `self` pointers are `Object*`.
  bool isObject = false;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  /// Looks through the bases too.
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  bool IsA(const TypeInfo& other) const;

  /// The registered type of that name, or null.
  static const TypeInfo* Find(std::string_view name);
  static void Register(const TypeInfo& type);

  template <class Self, auto... Members>
  void AddFields(std::string_view names);
  template <class Self, auto... Methods>
  void AddMethods(std::string_view names);
};

/// A call that data can name. Templates bind it to a method found by name; code binds a function.
class Handler {
 public:
  Handler() = default;
  Handler(Callback function) : function(std::move(function)) {}

  /// Finds `method` on `target`'s type. Says whether there is one.
  bool Bind(Object* target, std::string_view method);
  void Bind(Callback function);
  template <class T>
  void Bind(T* owner, void (T::*method)()) {
    Bind(zenth::Bind(owner, method));
  }
  void Clear();

  bool IsSet() const;
  /// Does nothing when unset or when the target is gone.
  void operator()(std::string_view argument = {}) const;

  /// The method's name, when it was bound by name.
  const std::string& MethodName() const { return methodName; }
  Object* Target() const { return target.get(); }

 private:
  Ref<Object> target;
  const MethodInfo* method = nullptr;
  std::string methodName;
  Callback function;
};

/// What the field addresses of `T`'s type expect as `self`.
template <class T>
void* SelfPointer(T* object) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<Object*>(object);
  } else {
    return object;
  }
}
template <class T>
const void* SelfPointer(const T* object) {
  return SelfPointer(const_cast<T*>(object));
}

/// Calls a method by name on an object of a reflected type. Logs and does nothing when it has none.
bool CallMethod(Object& target, std::string_view method, std::string_view argument = {});

/// Sets one field from its text form ("3", "1 2 3", "#FFC23A", an enum name). Throws `ContentError` when malformed.
void ParseField(const FieldType& type, void* field, std::string_view text);
std::string FieldText(const FieldType& type, const void* field);

/// Converts a text argument for a by-name call. Throws `ContentError` when malformed.
template <class T>
T ParseArgument(std::string_view text) {
  std::decay_t<T> value{};
  if constexpr (!std::is_same_v<std::decay_t<T>, std::string_view>) {
    if (!text.empty()) ParseField(FieldTypeOf<std::decay_t<T>>(), &value, text);
  } else {
    value = text;
  }
  return value;
}

// ---- How the macros below work; nothing to call directly.

namespace reflect_detail {

template <class T>
concept Reflected = requires {
  T::StaticType();
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Item = T;
};

template <class Self>
Self* Cast(void* self) {
  if constexpr (std::is_base_of_v<Object, Self>) {
    return static_cast<Self*>(static_cast<Object*>(self));
  } else {
    return static_cast<Self*>(self);
  }
}

template <class Self, auto Member>
void* Address(void* self) {
  return &(Cast<Self>(self)->*Member);
}

template <class F>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
  using Result = R;
  static constexpr int arity = sizeof...(A);
  using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};

void StartRoutineOn(void* self, Routine routine);

template <class Self, auto Method>
void Invoke(void* self, std::string_view argument) {
  using Traits = MethodTraits<decltype(Method)>;
  static_assert(Traits::arity <= 1, "a method called by name takes at most one argument");
  Self* object = Cast<Self>(self);
  auto call = [&]() -> decltype(auto) {
    if constexpr (Traits::arity == 0) {
      return (object->*Method)();
    } else {
      return (object->*Method)(ParseArgument<std::tuple_element_t<0, typename Traits::Args>>(argument));
    }
  };
  if constexpr (std::is_same_v<typename Traits::Result, Routine>) {
    StartRoutineOn(self, call());
  } else {
    call();
  }
}

std::vector<std::string> SplitNames(std::string_view names);

template <class T>
Object* Create() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else if constexpr (std::is_base_of_v<Object, T>) {
    return new T;
  } else {
    return nullptr;
  }
}

template <class Self, class Base>
TypeInfo MakeType(const char* name, void (*describe)(TypeInfo&)) {
  TypeInfo type;
  type.name = name;
  if constexpr (!std::is_void_v<Base>) type.base = &Base::StaticType();
  type.isObject = std::is_base_of_v<Object, Self>;
  type.create = &Create<Self>;
  describe(type);
  return type;
}

}  // namespace reflect_detail

template <class Self, auto... Members>
void TypeInfo::AddFields(std::string_view names) {
  const std::vector<std::string> split = reflect_detail::SplitNames(names);
  size_t index = 0;
  (fields.push_back({split[index++], &FieldTypeOf<std::remove_cvref_t<decltype(std::declval<Self&>().*Members)>>(),
                     &reflect_detail::Address<Self, Members>}),
   ...);
}

template <class Self, auto... Methods>
void TypeInfo::AddMethods(std::string_view names) {
  const std::vector<std::string> split = reflect_detail::SplitNames(names);
  size_t index = 0;
  (methods.push_back({split[index++], reflect_detail::MethodTraits<decltype(Methods)>::arity,
                      &reflect_detail::Invoke<Self, Methods>}),
   ...);
}

namespace reflect_detail {

const FieldType* BasicFieldType(FieldType::Kind kind);

template <class T>
const FieldType& MakeFieldType() {
  using K = FieldType::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    return *BasicFieldType(K::Bool);
  } else if constexpr (std::is_same_v<T, int>) {
    return *BasicFieldType(K::Int);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return *BasicFieldType(K::Int64);
  } else if constexpr (std::is_same_v<T, float>) {
    return *BasicFieldType(K::Float);
  } else if constexpr (std::is_same_v<T, double>) {
    return *BasicFieldType(K::Double);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return *BasicFieldType(K::String);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return *BasicFieldType(K::Vec2);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return *BasicFieldType(K::Vec3);
  } else if constexpr (std::is_same_v<T, Vec4>) {
    return *BasicFieldType(K::Vec4);
  } else if constexpr (std::is_same_v<T, Quat>) {
    return *BasicFieldType(K::Quat);
  } else if constexpr (std::is_same_v<T, Handler>) {
    return *BasicFieldType(K::Handler);
  } else if constexpr (NamedEnum<T>) {
    static const FieldType type{K::Enum, &EnumTable::Of<T>()};
    return type;
  } else if constexpr (IsRef<T>::value) {
    using Target = typename IsRef<T>::Target;
    static const FieldType type{.kind = K::Ref,
                                .type = [] { return &Target::StaticType(); },
                                .setRef =
                                    [](void* ref, Object* target) {
                                      auto* typed = dynamic_cast<Target*>(target);
                                      *static_cast<T*>(ref) = typed;
                                      return typed != nullptr || target == nullptr;
                                    },
                                .getRef = [](const void* ref) -> Object* { return static_cast<const T*>(ref)->get(); }};
    return type;
  } else if constexpr (IsVector<T>::value) {
    using Item = typename IsVector<T>::Item;
    static const FieldType type{
        .kind = K::List,
        .element = &FieldTypeOf<Item>(),
        .size = [](const void* list) { return static_cast<const T*>(list)->size(); },
        .resize = [](void* list, size_t size) { static_cast<T*>(list)->resize(size); },
        .at = [](void* list, size_t index) -> void* { return &(*static_cast<T*>(list))[index]; }};
    return type;
  } else if constexpr (Reflected<T>) {
    static const FieldType type{.kind = K::Record, .type = [] { return &T::StaticType(); }};
    return type;
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a reflected field");
  }
}

}  // namespace reflect_detail

template <class T>
const FieldType& FieldTypeOf() {
  static const FieldType& type = reflect_detail::MakeFieldType<T>();
  return type;
}

}  // namespace zenth

#define ZENTH_MEMBER(x) , &ReflectSelf::x

/// The fields that data may set, inside REFLECT or RECORD.
#define FIELDS(...) type.template AddFields<ReflectSelf ZENTH_FOR_EACH(ZENTH_MEMBER, __VA_ARGS__)>(#__VA_ARGS__)

/// The methods that data may call by name, inside REFLECT.
#define METHODS(...) type.template AddMethods<ReflectSelf ZENTH_FOR_EACH(ZENTH_MEMBER, __VA_ARGS__)>(#__VA_ARGS__)

/// Makes a component or other `Object` known by name: `REFLECT(SpendPanel, BasePanel, FIELDS(a, b), METHODS(C))`.
/// It ends in the private section.
#define REFLECT(Class, Base, ...)                                                                 \
 public:                                                                                          \
  using ReflectSelf = Class;                                                                      \
  static const ::zenth::TypeInfo& StaticType() {                                                  \
    static const ::zenth::TypeInfo info =                                                         \
        ::zenth::reflect_detail::MakeType<Class, Base>(#Class, [](::zenth::TypeInfo& type) {      \
          (void)type;                                                                             \
          __VA_ARGS__;                                                                            \
        });                                                                                       \
    return info;                                                                                  \
  }                                                                                               \
  const ::zenth::TypeInfo& Type() const override { return StaticType(); }                         \
                                                                                                  \
 private:                                                                                         \
  static inline const bool reflectRegistered = (::zenth::TypeInfo::Register(StaticType()), true); \
  static_assert(true)

/// Makes a plain record readable from data: `RECORD(UIPanelStruct, FIELDS(panelType, layerType))`.
/// Put it in the public section.
#define RECORD(Class, ...)                                                                   \
  using ReflectSelf = Class;                                                                 \
  static const ::zenth::TypeInfo& StaticType() {                                             \
    static const ::zenth::TypeInfo info =                                                    \
        ::zenth::reflect_detail::MakeType<Class, void>(#Class, [](::zenth::TypeInfo& type) { \
          (void)type;                                                                        \
          __VA_ARGS__;                                                                       \
        });                                                                                  \
    return info;                                                                             \
  }                                                                                          \
  static_assert(true)
