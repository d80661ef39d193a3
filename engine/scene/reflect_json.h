#pragma once

#include "engine/base/json_fwd.h"
#include "engine/scene/reflect.h"

namespace zenth {

/// Fills the fields of `self` that `json` names; other fields keep their values. Enums read names or numbers;
/// references are skipped. Throws `ContentError` for a value of the wrong kind.
void ReadJson(const TypeInfo& type, void* self, const Json& json);
/// Every field, enums as numbers. References and handlers are left out.
Json WriteJson(const TypeInfo& type, const void* self);

void ReadJsonField(const FieldType& type, void* field, const Json& json);
Json WriteJsonField(const FieldType& type, const void* field);

/// A record or object of a reflected type from JSON.
template <class T, class J = Json>
T FromJson(const J& json) {
  T value{};
  ReadJson(T::StaticType(), SelfPointer(&value), json);
  return value;
}

template <class T, class J = Json>
J ToJson(const T& value) {
  return WriteJson(T::StaticType(), SelfPointer(&value));
}

}  // namespace zenth
