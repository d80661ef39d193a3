/*
 * Moves reflected values between memory and JSON, guided by the type descriptions. ReadJson and
 * WriteJson go through the fields of a type and its bases and hand each one to the field
 * functions, which switch on its kind. These call themselves for list items and go back to
 * ReadJson or WriteJson for nested records, so the recursion follows the shape of the data. Values
 * of the wrong kind raise ContentError, and each enclosing field adds its name to the message on
 * the way out.
 */
#include "engine/scene/reflect_json.h"

#include "engine/assets/assets.h"
#include "engine/base/json.h"

namespace zenth {
namespace {

[[noreturn]] void Mismatch(const Json& json, std::string_view wanted) {
  throw ContentError(fmt::format("{} is not {}", json.dump(), wanted));
}

float Number(const Json& json) {
  if (!json.is_number()) Mismatch(json, "a number");
  return json.get<float>();
}

// The list must have exactly N numbers; unlike the text form, a single number does not fill the
// rest.
template <int N>
glm::vec<N, float> Vector(const Json& json) {
  if (!json.is_array() || json.size() != N) Mismatch(json, fmt::format("a list of {} numbers", N));
  glm::vec<N, float> vector;
  for (int i = 0; i < N; ++i) vector[i] = Number(json[i]);
  return vector;
}

}  // namespace

void ReadJsonField(const FieldType& type, void* field, const Json& json) {
  using K = FieldType::Kind;
  switch (type.kind) {
    case K::Bool:
      if (json.is_boolean()) {
        *static_cast<bool*>(field) = json.get<bool>();
      } else if (json.is_number_integer()) {
        *static_cast<bool*>(field) = json.get<int>() != 0;
      } else {
        Mismatch(json, "true or false");
      }
      return;
    case K::Int:
      if (!json.is_number()) Mismatch(json, "a number");
      *static_cast<int*>(field) = json.is_number_integer() ? json.get<int>() : static_cast<int>(json.get<double>());
      return;
    case K::Int64:
      if (!json.is_number()) Mismatch(json, "a number");
      *static_cast<std::int64_t*>(field) = json.get<std::int64_t>();
      return;
    case K::Float:
      *static_cast<float*>(field) = Number(json);
      return;
    case K::Double:
      if (!json.is_number()) Mismatch(json, "a number");
      *static_cast<double*>(field) = json.get<double>();
      return;
    // No JSON value is refused here: null empties the string, and other kinds are kept as their
    // JSON text, so 12 becomes "12".
    case K::String:
      if (json.is_string()) {
        *static_cast<std::string*>(field) = json.get<std::string>();
      } else if (json.is_null()) {
        static_cast<std::string*>(field)->clear();
      } else {
        *static_cast<std::string*>(field) = json.dump();
      }
      return;
    case K::Enum:
      // Numbers are stored without checking them against the enum's names. Strings go through
      // ParseField, which also accepts digits.
      if (json.is_number_integer()) {
        *static_cast<int*>(field) = json.get<int>();
      } else if (json.is_string()) {
        ParseField(type, field, json.get<std::string>());
      } else {
        Mismatch(json, "an enum value");
      }
      return;
    case K::Vec2:
      *static_cast<Vec2*>(field) = Vector<2>(json);
      return;
    case K::Vec3:
      *static_cast<Vec3*>(field) = Vector<3>(json);
      return;
    // A string takes the text route, which allows "#RRGGBB". ParseField writes straight into the
    // field, and the comma expression then yields that same field for the assignment.
    case K::Vec4:
      *static_cast<Vec4*>(field) = json.is_string()
                                       ? (ParseField(type, field, json.get<std::string>()), *static_cast<Vec4*>(field))
                                       : Vector<4>(json);
      return;
    case K::Quat: {
      const Vec3 euler = Vector<3>(json);
      *static_cast<Quat*>(field) = Euler(euler);
      return;
    }
    case K::Record:
      if (!json.is_object()) Mismatch(json, "an object");
      ReadJson(*type.type(), field, json);
      return;
    case K::List:
      if (json.is_null()) {
        type.resize(field, 0);
        return;
      }
      if (!json.is_array()) Mismatch(json, "a list");
      // Items that already exist survive the resize, so a record in the list keeps its old values
      // for fields that its JSON object leaves out.
      type.resize(field, json.size());
      for (size_t i = 0; i < json.size(); ++i) ReadJsonField(*type.element, type.at(field, i), json[i]);
      return;
    // Skipped without an error, so data may contain a value for such a field and the field stays
    // as it was.
    case K::Ref:
    case K::Handler:
      return;
  }
}

Json WriteJsonField(const FieldType& type, const void* field) {
  using K = FieldType::Kind;
  switch (type.kind) {
    case K::Bool:
      return *static_cast<const bool*>(field);
    case K::Int:
    case K::Enum:
      return *static_cast<const int*>(field);
    case K::Int64:
      return *static_cast<const std::int64_t*>(field);
    case K::Float:
      return *static_cast<const float*>(field);
    case K::Double:
      return *static_cast<const double*>(field);
    case K::String:
      return *static_cast<const std::string*>(field);
    case K::Vec2: {
      const Vec2& v = *static_cast<const Vec2*>(field);
      return Json::array({v.x, v.y});
    }
    case K::Vec3: {
      const Vec3& v = *static_cast<const Vec3*>(field);
      return Json::array({v.x, v.y, v.z});
    }
    case K::Vec4: {
      const Vec4& v = *static_cast<const Vec4*>(field);
      return Json::array({v.x, v.y, v.z, v.w});
    }
    case K::Quat: {
      const Vec3 v = EulerAngles(*static_cast<const Quat*>(field));
      return Json::array({v.x, v.y, v.z});
    }
    case K::Record:
      return WriteJson(*type.type(), field);
    case K::List: {
      Json list = Json::array();
      auto* mutableList = const_cast<void*>(field);
      for (size_t i = 0; i < type.size(field); ++i)
        list.push_back(WriteJsonField(*type.element, type.at(mutableList, i)));
      return list;
    }
    // WriteJson filters out such fields itself, so this is reached for items of a list, where each
    // null holds its item's place.
    case K::Ref:
    case K::Handler:
      return nullptr;
  }
  return nullptr;
}

// Keys that match no field are ignored. Fields read before an error keep their new values, so a
// throw can leave the object partly filled.
void ReadJson(const TypeInfo& type, void* self, const Json& json) {
  if (!json.is_object()) Mismatch(json, "an object of " + type.name);
  for (const TypeInfo* level = &type; level; level = level->base) {
    for (const FieldInfo& field : level->fields) {
      const auto value = json.find(field.name);
      if (value == json.end()) continue;
      try {
        ReadJsonField(*field.type, field.address(self), *value);
      } catch (const ContentError& error) {
        // Nested records wrap the message once per level, giving a path such as "Outer.items:
        // Item.count: true is not a number".
        throw ContentError(fmt::format("{}.{}: {}", type.name, field.name, error.what()));
      }
    }
  }
}

Json WriteJson(const TypeInfo& type, const void* self) {
  std::vector<const TypeInfo*> levels;
  // Inserting at the front puts the root base first. If a derived field shares a base field's
  // name, the derived value is written later and replaces it.
  for (const TypeInfo* level = &type; level; level = level->base) levels.insert(levels.begin(), level);
  Json json = Json::object();
  for (const TypeInfo* level : levels) {
    for (const FieldInfo& field : level->fields) {
      if (field.type->kind == FieldType::Kind::Ref || field.type->kind == FieldType::Kind::Handler) continue;
      json[field.name] = WriteJsonField(*field.type, field.address(const_cast<void*>(self)));
    }
  }
  return json;
}

}  // namespace zenth
