/*
 * Turns reflected records into JSON and back by walking their field lists. WriteProfileJson and
 * ReadProfileJson handle one record and pass its fields to WriteValue and ReadValue, which call
 * them again for nested records, so a whole profile is one recursion. Two registries, nullable
 * field types and per-type hooks, steer both directions and must be filled before the types they
 * name are used. Errors rise as ContentError and gain the index, field or type name on the way; a
 * failed read leaves the target partly changed.
 */
#include "game/data/profile_json.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "engine/scene/reflect_json.h"

namespace zenth {
namespace {

// Keyed by address: a nullable type has the kind List, and only its membership here tells it from
// a real list. The set is built on the first call, so registering during static initialization
// works in any order.
std::set<const FieldType*>& NullableTypes() {
  static std::set<const FieldType*> types;
  return types;
}

std::map<const TypeInfo*, ProfileHook>& Hooks() {
  static std::map<const TypeInfo*, ProfileHook> hooks;
  return hooks;
}

[[noreturn]] void Mismatch(const Json& json, std::string_view wanted) {
  std::string text = json.dump();
  if (text.size() > 40) text = text.substr(0, 40) + "...";
  throw ContentError(fmt::format("{} is not {}", text, wanted));
}

template <class T>
T Whole(const Json& json) {
  if (json.is_number_integer()) {
    // Unsigned values are compared as unsigned, since one above the int64 range would wrap in the
    // signed branch and could pass its check.
    if (json.is_number_unsigned()) {
      const auto value = json.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) Mismatch(json, "a number in range");
      return static_cast<T>(value);
    }
    const auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
      Mismatch(json, "a number in range");
    }
    return static_cast<T>(value);
  }
  if (json.is_number_float()) {
    const double value = json.get<double>();
    // The upper bound is the negated minimum, an exact power of two; the int64 maximum has no
    // exact double and would round up to 2^63, letting that value through. For int, 2147483647.5
    // passes and is cut to 2147483647, while 2147483648.0 is refused.
    if (!std::isfinite(value) || value < static_cast<double>(std::numeric_limits<T>::min()) ||
        value >= -static_cast<double>(std::numeric_limits<T>::min())) {
      Mismatch(json, "a number in range");
    }
    return static_cast<T>(value);
  }
  Mismatch(json, "a number");
}

/// Floats go through their shortest text, so 0.1f is written 0.1 and 150 is written 150.0.
Json FloatJson(float value) {
  // JSON has no NaN or infinity, so these are saved as 0.0, which ReadValue accepts.
  if (!std::isfinite(value)) return 0.0;
  return std::stod(FloatText(value));
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Integers are taken without a look at the table, so a value that WriteValue saved as a bare
// number reads back. A text is tried as a name first and then as a number, so "3" gives 3 unless
// an entry has that name.
int EnumValue(const FieldType& type, const Json& json) {
  if (json.is_number_integer()) return Whole<int>(json);
  if (!json.is_string()) Mismatch(json, "an enum value");
  const std::string text = json.get<std::string>();
  for (const EnumTable::Entry& entry : type.enumTable->entries) {
    if (Lower(entry.name) == Lower(text)) return entry.value;
  }
  if (std::optional<int> number = ParseNumber<int>(text)) return *number;
  Mismatch(json, "a value of the enum");
}

Json WriteValue(const FieldType& type, const void* field);
void ReadValue(const FieldType& type, void* field, const Json& json);

Json WriteValue(const FieldType& type, const void* field) {
  using K = FieldType::Kind;
  auto* mutableField = const_cast<void*>(field);
  // Must come before the switch: by its kind, a nullable would be written as a list of none or one
  // instead of null or the bare value.
  if (NullableTypes().contains(&type)) {
    if (type.size(field) == 0) return nullptr;
    return WriteValue(*type.element, type.at(mutableField, 0));
  }
  switch (type.kind) {
    case K::Float:
      return FloatJson(*static_cast<const float*>(field));
    case K::Enum: {
      const int value = *static_cast<const int*>(field);
      const std::string name = type.enumTable->NameOf(value);
      if (name == std::to_string(value)) return value;
      return name;
    }
    case K::Record:
      return WriteProfileJson(*type.type(), field);
    case K::List: {
      Json list = Json::array();
      for (size_t i = 0; i < type.size(field); ++i) list.push_back(WriteValue(*type.element, type.at(mutableField, i)));
      return list;
    }
    default:
      return WriteJsonField(type, field);
  }
}

void ReadValue(const FieldType& type, void* field, const Json& json) {
  using K = FieldType::Kind;
  if (NullableTypes().contains(&type)) {
    if (json.is_null()) {
      type.resize(field, 0);
      return;
    }
    // A value already there is kept and read into, so keys missing from the JSON leave its members
    // as they were, and copies that share it see the change.
    type.resize(field, 1);
    ReadValue(*type.element, type.at(field, 0), json);
    return;
  }
  switch (type.kind) {
    case K::Bool:
      if (!json.is_boolean()) Mismatch(json, "true or false");
      *static_cast<bool*>(field) = json.get<bool>();
      return;
    case K::Int:
      *static_cast<int*>(field) = Whole<int>(json);
      return;
    case K::Int64:
      *static_cast<std::int64_t*>(field) = Whole<std::int64_t>(json);
      return;
    case K::Float: {
      if (!json.is_number()) Mismatch(json, "a number");
      const double value = json.get<double>();
      // Checked before the cast, since converting a double that float cannot hold, such as 1e39,
      // is undefined.
      if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) Mismatch(json, "a float");
      *static_cast<float*>(field) = static_cast<float>(value);
      return;
    }
    case K::Double:
      if (!json.is_number()) Mismatch(json, "a number");
      *static_cast<double*>(field) = json.get<double>();
      return;
    case K::String:
      if (json.is_null()) {
        static_cast<std::string*>(field)->clear();
      } else if (json.is_string()) {
        *static_cast<std::string*>(field) = json.get<std::string>();
      } else {
        Mismatch(json, "a text");
      }
      return;
    case K::Enum:
      *static_cast<int*>(field) = EnumValue(type, json);
      return;
    case K::Record:
      ReadProfileJson(*type.type(), field, json);
      return;
    case K::List:
      if (json.is_null()) {
        type.resize(field, 0);
        return;
      }
      if (!json.is_array()) Mismatch(json, "a list");
      // In a record list, records that exist already are read into again; only added ones start
      // fresh.
      type.resize(field, json.size());
      for (size_t i = 0; i < json.size(); ++i) {
        try {
          ReadValue(*type.element, type.at(field, i), json[i]);
        } catch (const ContentError& error) {
          throw ContentError(fmt::format("[{}]: {}", i, error.what()));
        }
      }
      return;
    default:
      ReadJsonField(type, field, json);
  }
}

}  // namespace

bool profile_detail::MarkNullable(const FieldType& type) { return NullableTypes().insert(&type).second; }

// The first hook of a type stays; a second one is ignored and gives false.
bool AddProfileHook(const TypeInfo& type, ProfileHook hook) { return Hooks().emplace(&type, hook).second; }

Json WriteProfileJson(const TypeInfo& type, const void* self) {
  Json json = Json::object();
  for (const FieldInfo& field : type.fields) {
    json[field.name] = WriteValue(*field.type, field.address(const_cast<void*>(self)));
  }
  // Runs after the fields, so a hook may add keys or replace ones just written.
  if (const auto hook = Hooks().find(&type); hook != Hooks().end() && hook->second.write) {
    hook->second.write(self, json);
  }
  return json;
}

void ReadProfileJson(const TypeInfo& type, void* self, const Json& json) {
  if (!json.is_object()) Mismatch(json, "an object of " + type.name);
  for (const FieldInfo& field : type.fields) {
    auto value = json.find(field.name);
    // A record made from its id finds the id under any letter case.
    if (value == json.end() && &field == &type.fields.front() && Lower(field.name).ends_with("id")) {
      // There is no early exit: when several keys differ only in case, the last one met is used.
      // An exact match never gets here.
      for (auto key = json.begin(); key != json.end(); ++key) {
        if (Lower(key.key()) == Lower(field.name)) value = key;
      }
    }
    // A missing key leaves the member at its present value, such as the default of a fresh record.
    if (value == json.end()) continue;
    try {
      ReadValue(*field.type, field.address(self), *value);
    } catch (const ContentError& error) {
      throw ContentError(fmt::format("{}.{}: {}", type.name, field.name, error.what()));
    }
  }
  if (const auto hook = Hooks().find(&type); hook != Hooks().end() && hook->second.read) {
    try {
      hook->second.read(self, json);
    } catch (const ContentError& error) {
      throw ContentError(fmt::format("{}: {}", type.name, error.what()));
    }
  }
}

std::string ProfileText(const TypeInfo& type, const void* self) { return WriteProfileJson(type, self).dump(); }

void ProfileFromText(const TypeInfo& type, void* self, std::string_view text) {
  // With exceptions switched off, malformed text comes back as a discarded value, which becomes a
  // ContentError below.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw ContentError("the text is not JSON");
  ReadProfileJson(type, self, json);
}

}  // namespace zenth
