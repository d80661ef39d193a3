#include "game/core/save/key_value_tool_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/core/save/file_tool.h"

namespace zenth {
namespace {

/// Shared by the process; the file is the authority and is read again before every access.
Json& Dictionary() {
  static Json dictionary = Json::object();
  return dictionary;
}

Json& Load() {
  if (!FileTool::IsFileExists(KeyValueToolData::kFileName)) {
    try {
      FileTool::createORwriteFile(KeyValueToolData::kFileName, "");
    } catch (const std::exception& error) {
      Log::Error("cannot make {}: {}", KeyValueToolData::kFileName, error.what());
    }
  }
  const std::optional<std::string> line = FileTool::ReadFile(KeyValueToolData::kFileName);
  if (line && !line->empty()) {
    Json parsed = Json::parse(*line, nullptr, false);
    if (parsed.is_object()) {
      Dictionary() = std::move(parsed);
    } else {
      // A damaged store is kept under a second name; the game goes on with what it had in memory.
      Log::Error("{} is not a JSON object", KeyValueToolData::kFileName);
      FileTool::KeepAside(KeyValueToolData::kFileName);
    }
  }
  return Dictionary();
}

void Save() {
  try {
    FileTool::createORwriteFile(KeyValueToolData::kFileName, Dictionary().dump());
  } catch (const std::exception& error) {
    Log::Error("cannot save {}: {}", KeyValueToolData::kFileName, error.what());
  }
}

/// The stored value's text form, as the typed getters parse it.
std::optional<std::string> Text(std::string_view key) {
  const Json& dictionary = Load();
  const auto value = dictionary.find(key);
  if (value == dictionary.end()) return std::nullopt;
  return value->is_string() ? value->get<std::string>() : value->dump();
}

// A value of another type (a hand-edited store) would stop whatever reads it on every launch, the menu's loading
// among them; it reads as absent instead, and the next write of the key replaces it.
template <class T>
T Number(std::string_view key, T fallback) {
  const std::optional<std::string> text = Text(key);
  if (!text) return fallback;
  const std::optional<T> value = ParseNumber<T>(*text);
  if (!value) {
    Log::Error("{} of {} holds {}, not a number", key, KeyValueToolData::kFileName, *text);
    return fallback;
  }
  return *value;
}

template <class T>
void Set(std::string_view key, const T& value) {
  Load()[std::string(key)] = value;
  Save();
}

}  // namespace

KeyValueToolData& KeyValueToolData::Instance() {
  static KeyValueToolData instance;
  return instance;
}

std::string KeyValueToolData::GetString(std::string_view key, std::string_view fallback) {
  return Text(key).value_or(std::string(fallback));
}
int KeyValueToolData::GetInt(std::string_view key, int fallback) { return Number(key, fallback); }
std::int64_t KeyValueToolData::GetLong(std::string_view key, std::int64_t fallback) { return Number(key, fallback); }
float KeyValueToolData::GetFloat(std::string_view key, float fallback) { return Number(key, fallback); }
double KeyValueToolData::GetDouble(std::string_view key, double fallback) { return Number(key, fallback); }

bool KeyValueToolData::GetBool(std::string_view key, bool fallback) {
  const std::optional<std::string> text = Text(key);
  if (!text) return fallback;
  if (*text == "true" || *text == "True") return true;
  if (*text == "false" || *text == "False") return false;
  Log::Error("{} of {} holds {}, not true or false", key, kFileName, *text);
  return fallback;
}

void KeyValueToolData::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void KeyValueToolData::SetInt(std::string_view key, int value) { Set(key, value); }
void KeyValueToolData::SetLong(std::string_view key, std::int64_t value) { Set(key, value); }
void KeyValueToolData::SetFloat(std::string_view key, float value) { Set(key, value); }
void KeyValueToolData::SetDouble(std::string_view key, double value) { Set(key, value); }
void KeyValueToolData::SetBool(std::string_view key, bool value) { Set(key, value); }

bool KeyValueToolData::IsExistKey(std::string_view key) { return Load().contains(key); }

void KeyValueToolData::RemoveKey(std::string_view key) {
  Json& dictionary = Load();
  if (dictionary.erase(std::string(key)) > 0) Save();
}

}  // namespace zenth
