/*
 * Keeps a table of types by name and converts field values to text and back. Lookups of fields and
 * methods start at a type and climb through its bases, and by-name calls, made directly or through
 * a bound handler, rest on that search. The text conversions switch on the kind held in a field's
 * description, cast the untyped pointer to match it, and recurse into list items. Malformed text
 * raises ContentError, while an unknown type or method gives null or false.
 */
#include "engine/scene/reflect.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace zenth {
namespace {

// The table is built on first use because REFLECT registers types from static initializers, which
// may run before the globals of this source file exist. The transparent comparator lets a
// string_view be looked up without building a string.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
  static std::map<std::string, const TypeInfo*, std::less<>> types;
  return types;
}

template <class T>
T ParseNumberOrFail(std::string_view text) {
  std::optional<T> value = ParseNumber<T>(text);
  if (!value) throw ContentError(fmt::format("\"{}\" is not a number", text));
  return *value;
}

// Commas count as spaces, and a single number fills all places: "2" with a count of 3 gives 2, 2,
// 2, while "1 2" with a count of 3 throws.
std::vector<float> ParseFloats(std::string_view text, size_t count) {
  std::vector<float> values;
  const std::string spaced = ReplaceAll(text, ",", " ");
  for (std::string_view word : Words(spaced)) values.push_back(ParseNumberOrFail<float>(word));
  if (values.size() == 1 && count > 1) values.resize(count, values[0]);
  if (values.size() != count) throw ContentError(fmt::format("\"{}\" needs {} numbers", text, count));
  return values;
}

/// "#RRGGBB", "#RRGGBBAA" or four numbers from 0 to 1.
Vec4 ParseVec4(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Both checks matter: parsing must succeed and must reach the end of the text. Otherwise the
    // text falls through to the reading as plain numbers.
    if (error == std::errc() && end == text.data() + text.size()) {
      // With eight digits the lowest byte is alpha: "#FF800080" splits into colour 0xFF8000 and
      // alpha 0x80, which is 128 / 255, about 0.5.
      return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, (value & 0xFF) / 255.f);
    }
  }
  const std::vector<float> v = ParseFloats(text, 4);
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace

const TypeInfo& Object::StaticType() {
  static const TypeInfo type{.name = "Object", .isObject = true};
  return type;
}
const TypeInfo& Object::Type() const { return StaticType(); }

// The search goes from the derived type to its bases, so a derived field hides a base field of the
// same name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const FieldInfo& field : type->fields) {
      if (field.name == fieldName) return &field;
    }
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const MethodInfo& method : type->methods) {
      if (method.name == methodName) return &method;
    }
  }
  return nullptr;
}

// Types are compared by address, so this relies on there being one TypeInfo object per class. A
// type counts as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    if (type == &other) return true;
  }
  return false;
}

const TypeInfo* TypeInfo::Find(std::string_view typeName) {
  const auto found = Registry().find(typeName);
  return found == Registry().end() ? nullptr : found->second;
}

// Only the address is stored, so the type must outlive the table. When a name is already taken,
// emplace keeps the first entry.
void TypeInfo::Register(const TypeInfo& type) { Registry().emplace(type.name, &type); }

bool Handler::Bind(Object* newTarget, std::string_view methodName) {
  // Clearing before the checks means that a failed bind leaves the handler unset instead of still
  // calling its earlier method.
  Clear();
  if (!newTarget) return false;
  method = newTarget->Type().FindMethod(methodName);
  if (!method) return false;
  target = newTarget;
  this->methodName = methodName;
  return true;
}

void Handler::Bind(Callback newFunction) {
  Clear();
  function = std::move(newFunction);
}

void Handler::Clear() {
  target = nullptr;
  method = nullptr;
  methodName.clear();
  function = nullptr;
}

bool Handler::IsSet() const { return function || (method && target); }

// A bound function takes precedence and receives no argument, so the text is dropped in that case.
void Handler::operator()(std::string_view argument) const {
  if (function) {
    function();
  } else if (method && target) {
    method->invoke(target.get(), argument);
  }
}

bool CallMethod(Object& target, std::string_view methodName, std::string_view argument) {
  const MethodInfo* method = target.Type().FindMethod(methodName);
  if (!method) {
    Log::Warning("{} has no method {}", target.Type().name, methodName);
    return false;
  }
  // The pointer passed on must be an Object*, since the generated invoker casts from void* to
  // Object* before it casts down to the class.
  method->invoke(&target, argument);
  return true;
}

void ParseField(const FieldType& type, void* field, std::string_view text) {
  using K = FieldType::Kind;
  switch (type.kind) {
    case K::Bool: {
      const std::string_view word = Trim(text);
      if (word != "true" && word != "false" && word != "1" && word != "0") {
        throw ContentError(fmt::format("\"{}\" is not true or false", text));
      }
      *static_cast<bool*>(field) = word == "true" || word == "1";
      return;
    }
    case K::Int:
      *static_cast<int*>(field) = ParseNumberOrFail<int>(text);
      return;
    case K::Int64:
      *static_cast<std::int64_t*>(field) = ParseNumberOrFail<std::int64_t>(text);
      return;
    case K::Float:
      *static_cast<float*>(field) = ParseNumberOrFail<float>(text);
      return;
    case K::Double:
      *static_cast<double*>(field) = ParseNumberOrFail<double>(text);
      return;
    case K::String:
      *static_cast<std::string*>(field) = text;
      return;
    case K::Enum: {
      // Names are tried first, then a plain integer, which is accepted without checking that the
      // enum has such a value.
      std::optional<int> value = type.enumTable->ValueOf(Trim(text));
      if (!value) value = ParseNumber<int>(text);
      if (!value) throw ContentError(fmt::format("\"{}\" is not a value of the enum", text));
      *static_cast<int*>(field) = *value;
      return;
    }
    case K::Vec2: {
      const std::vector<float> v = ParseFloats(text, 2);
      *static_cast<Vec2*>(field) = {v[0], v[1]};
      return;
    }
    case K::Vec3: {
      const std::vector<float> v = ParseFloats(text, 3);
      *static_cast<Vec3*>(field) = {v[0], v[1], v[2]};
      return;
    }
    case K::Vec4:
      *static_cast<Vec4*>(field) = ParseVec4(text);
      return;
    case K::Quat: {
      const std::vector<float> v = ParseFloats(text, 3);
      *static_cast<Quat*>(field) = Euler(v[0], v[1], v[2]);
      return;
    }
    case K::List: {
      // Each word becomes one item, so an item cannot contain a space. For a list of Vec3, "1 2"
      // gives two vectors, (1, 1, 1) and (2, 2, 2). The list is resized before parsing, so it
      // keeps its new size if an item throws.
      std::vector<std::string_view> items = Words(text);
      type.resize(field, items.size());
      for (size_t i = 0; i < items.size(); ++i) ParseField(*type.element, type.at(field, i), items[i]);
      return;
    }
    case K::Ref:
    case K::Handler:
    case K::Record:
      throw ContentError("this field cannot be written as text");
  }
}

std::string FieldText(const FieldType& type, const void* field) {
  using K = FieldType::Kind;
  switch (type.kind) {
    case K::Bool:
      return *static_cast<const bool*>(field) ? "true" : "false";
    case K::Int:
      return std::to_string(*static_cast<const int*>(field));
    case K::Int64:
      return std::to_string(*static_cast<const std::int64_t*>(field));
    case K::Float:
      return FloatText(*static_cast<const float*>(field));
    case K::Double:
      return fmt::format("{}", *static_cast<const double*>(field));
    case K::String:
      return *static_cast<const std::string*>(field);
    case K::Enum:
      return type.enumTable->NameOf(*static_cast<const int*>(field));
    case K::Vec2: {
      const Vec2& v = *static_cast<const Vec2*>(field);
      return FloatText(v.x) + ' ' + FloatText(v.y);
    }
    case K::Vec3: {
      const Vec3& v = *static_cast<const Vec3*>(field);
      return FloatText(v.x) + ' ' + FloatText(v.y) + ' ' + FloatText(v.z);
    }
    case K::Vec4: {
      const Vec4& v = *static_cast<const Vec4*>(field);
      return FloatText(v.x) + ' ' + FloatText(v.y) + ' ' + FloatText(v.z) + ' ' + FloatText(v.w);
    }
    // Written as three Euler angles, the same form that ParseField reads for this kind.
    case K::Quat: {
      const Vec3 v = EulerAngles(*static_cast<const Quat*>(field));
      return FloatText(v.x) + ' ' + FloatText(v.y) + ' ' + FloatText(v.z);
    }
    case K::List: {
      std::string text;
      // The const is cast away only because the accessor takes a mutable list; the items are just
      // read.
      auto* list = const_cast<void*>(field);
      for (size_t i = 0; i < type.size(field); ++i) {
        if (i > 0) text += ' ';
        text += FieldText(*type.element, type.at(list, i));
      }
      return text;
    }
    case K::Handler:
      return static_cast<const Handler*>(field)->MethodName();
    case K::Ref:
    case K::Record:
      return {};
  }
  return {};
}

namespace reflect_detail {

// AddFields and AddMethods pair these names with their members by position, so the order must be
// kept.
std::vector<std::string> SplitNames(std::string_view names) {
  std::vector<std::string> split;
  for (std::string_view name : Split(names, ',')) split.emplace_back(Trim(name));
  return split;
}

const FieldType* BasicFieldType(FieldType::Kind kind) {
  static const auto types = [] {
    std::vector<FieldType> all;
    // The index of each entry equals the numeric value of its kind, which is how the lookup below
    // finds it. The loop stops at List, so a kind added after List would fall outside the table.
    // The vector is not changed once built, so the returned pointers stay valid.
    for (int k = 0; k <= static_cast<int>(FieldType::Kind::List); ++k) all.push_back({static_cast<FieldType::Kind>(k)});
    return all;
  }();
  return &types[static_cast<int>(kind)];
}

void StartRoutineOn(void* self, Routine routine) {
  // The untyped pointer must have come from an Object*. The dynamic cast then finds out whether
  // the object is a component; if it is not, the routine is dropped without being started.
  auto* component = dynamic_cast<Component*>(static_cast<Object*>(self));
  if (!component) {
    Log::Warning("a routine can only run on a component");
    return;
  }
  component->StartRoutine(std::move(routine));
}

}  // namespace reflect_detail
}  // namespace zenth
