/*
 * Holds one JSON object for the whole process and copies it to a file when it has changed. Getters
 * look a key up and check its stored type before converting; setters and deletes touch memory only
 * and raise the changed flag, which Save reads. Load must come first: it names the file and
 * replaces whatever was set before it, and without a file name Save does nothing.
 */
#include "engine/host/prefs.h"

#include <cmath>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace zenth {
namespace {

struct State {
  Path file;
  Json values = Json::object();
  bool changed = false;
};

State& Current() {
  static State state;
  return state;
}

const Json* Find(std::string_view key) {
  const Json& values = Current().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &*found;
}

void Set(std::string_view key, Json value) {
  State& state = Current();
  Json& slot = state.values[std::string(key)];
  // The type counts too, since JSON numbers compare by value: storing 1.0 over the integer 1 would
  // otherwise be dropped, and GetFloat would go on giving its default.
  if (slot == value && slot.type() == value.type()) return;
  slot = std::move(value);
  state.changed = true;
}

}  // namespace

void Prefs::Load(const Path& file) {
  State& state = Current();
  state = State{file};
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return;
  // Parsing without exceptions gives a discarded value for bad syntax, so that case and a valid
  // non-object, such as an array, both take the else branch.
  Json values = Json::parse(*text, nullptr, false);
  if (values.is_object()) {
    state.values = std::move(values);
  } else {
    // Kept for a look by hand; the empty store is written in its place.
    Log::Warning("{} is not a JSON object; the preferences start empty", file.string());
    SetAside(file);
    state.changed = true;
  }
}

bool Prefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

std::string Prefs::GetString(std::string_view key, std::string_view otherwise) {
  const Json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(otherwise);
}

int Prefs::GetInt(std::string_view key, int otherwise) {
  const Json* value = Find(key);
  return value && value->is_number_integer() ? value->get<int>() : otherwise;
}

float Prefs::GetFloat(std::string_view key, float otherwise) {
  const Json* value = Find(key);
  return value && value->is_number_float() ? value->get<float>() : otherwise;
}

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
// Through its shortest text, so that the file shows "0.1" and not "0.10000000149", and it reads back the same.
void Prefs::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity, so those become 0.0, a double, which GetFloat still accepts.
  Set(key, std::isfinite(value) ? ParseNumber<double>(FloatText(value)).value_or(0) : 0.0);
}

void Prefs::DeleteKey(std::string_view key) {
  State& state = Current();
  if (state.values.erase(std::string(key)) > 0) state.changed = true;
}

void Prefs::DeleteAll() {
  State& state = Current();
  if (!state.values.empty()) state.changed = true;
  state.values = Json::object();
}

void Prefs::Save() {
  State& state = Current();
  if (!state.changed || state.file.empty()) return;
  try {
    WriteFileSafely(state.file, state.values.dump(1) + "\n");
    // Reached only when nothing threw; after a failure the flag stays up and the next Save tries
    // again.
    state.changed = false;
  } catch (const std::exception& error) {
    Log::Error("The preferences were not saved: {}", error.what());
  }
}

}  // namespace zenth
