#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_fwd.h"
#include "engine/scene/reflect.h"

namespace zenth {

/// A member of the profile that may be absent; it is written as `null`. Copies share the value.
template <class T>
class Nullable {
 public:
  Nullable() = default;
  Nullable(std::nullptr_t) {}
  explicit Nullable(T value) : value(std::make_shared<T>(std::move(value))) {}

  T* get() const { return value.get(); }
  T* operator->() const { return &operator*(); }
  T& operator*() const {
    if (!value) throw std::out_of_range(TypeName(typeid(T)) + " is absent");
    return *value;
  }
  explicit operator bool() const { return value != nullptr; }
  /// Makes a fresh value when absent and returns it.
  T& Ensure() {
    if (!value) value = std::make_shared<T>();
    return *value;
  }
  void Reset() { value.reset(); }
  const std::shared_ptr<T>& shared() const { return value; }

 private:
  std::shared_ptr<T> value;
};

/// A saved bool that can sit in a list (a `std::vector<bool>` holds no addressable bools).
struct Flag {
  bool value = false;
  Flag() = default;
  Flag(bool value) : value(value) {}
  operator bool() const { return value; }
};
template <>
inline const FieldType& FieldTypeOf<Flag>() {
  return FieldTypeOf<bool>();
}

/// A list of saved records. Each record keeps its address while the list grows, so screens may hold on to it.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

/// The profile's JSON: fields in order, floats in their shortest form ("150.0"), enums by name, absent members as
/// `null`. Reading takes enum names in any letter case or numbers, ignores unknown keys and throws `ContentError`
/// for a value of the wrong kind.
Json WriteProfileJson(const TypeInfo& type, const void* self);
void ReadProfileJson(const TypeInfo& type, void* self, const Json& json);

/// The compact text. Throws `ContentError` when the text is not JSON or does not fit the record.
std::string ProfileText(const TypeInfo& type, const void* self);
void ProfileFromText(const TypeInfo& type, void* self, std::string_view text);

template <class T>
std::string ProfileText(const T& value) {
  return ProfileText(T::StaticType(), &value);
}
template <class T>
T ProfileFromText(std::string_view text) {
  T value{};
  ProfileFromText(T::StaticType(), &value, text);
  return value;
}

/// Keys that a record writes and reads beyond its fields (properties such as the currency balances).
struct ProfileHook {
  void (*write)(const void* self, Json& json);
  void (*read)(void* self, const Json& json);
};
bool AddProfileHook(const TypeInfo& type, ProfileHook hook);

namespace profile_detail {

bool MarkNullable(const FieldType& type);

template <class T>
const FieldType& NullableType() {
  using N = Nullable<T>;
  static const FieldType type{
      .kind = FieldType::Kind::List,
      .element = &FieldTypeOf<T>(),
      .size = [](const void* field) -> size_t { return static_cast<const N*>(field)->get() ? 1 : 0; },
      .resize =
          [](void* field, size_t size) {
            auto* value = static_cast<N*>(field);
            if (size == 0) {
              value->Reset();
            } else {
              value->Ensure();
            }
          },
      .at = [](void* field, size_t) -> void* { return static_cast<N*>(field)->get(); }};
  static const bool marked = MarkNullable(type);
  (void)marked;
  return type;
}

template <class T>
const FieldType& RecordListType() {
  using L = RecordList<T>;
  static const FieldType type{
      .kind = FieldType::Kind::List,
      .element = &FieldTypeOf<T>(),
      .size = [](const void* field) { return static_cast<const L*>(field)->size(); },
      .resize =
          [](void* field, size_t size) {
            L& list = *static_cast<L*>(field);
            const size_t old = list.size();
            list.resize(size);
            for (size_t i = old; i < size; ++i) list[i] = std::make_shared<T>();
          },
      .at = [](void* field, size_t index) -> void* { return (*static_cast<L*>(field))[index].get(); }};
  return type;
}

}  // namespace profile_detail
}  // namespace zenth

/// Lets `Nullable<T>` be a reflected field; at namespace zenth's scope, after T and before its first use.
#define PROFILE_NULLABLE(...)                                    \
  template <>                                                    \
  inline const FieldType& FieldTypeOf<Nullable<__VA_ARGS__>>() { \
    return profile_detail::NullableType<__VA_ARGS__>();          \
  }                                                              \
  static_assert(true)

/// Lets `RecordList<T>` be a reflected field.
#define PROFILE_LIST(T)                                  \
  template <>                                            \
  inline const FieldType& FieldTypeOf<RecordList<T>>() { \
    return profile_detail::RecordListType<T>();          \
  }                                                      \
  static_assert(true)
