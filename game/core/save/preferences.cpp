/*
 * Keeps no copy in memory: each call parses the whole file, and a change edits that parsed object
 * and writes all of it back. Getters therefore see what the last successful Store wrote, and a
 * failed write is logged without the caller being told.
 */
#include "game/core/save/preferences.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/core/save/file_tool.h"

namespace zenth {
namespace {

constexpr const char* kFile = "prefs.json";

Json Load() {
  const std::optional<std::string> text = FileTool::ReadAllFile(kFile);
  // A missing file and a blank one both count as having no keys, so callers need no special case
  // for the first run.
  if (!text || text->empty()) return Json::object();
  // With exceptions turned off, malformed text yields a discarded value, which fails the is_object
  // test below.
  Json json = Json::parse(*text, nullptr, false);
  return json.is_object() ? json : Json::object();
}

void Store(const Json& json) {
  try {
    FileTool::createORwriteFile(kFile, json.dump());
  } catch (const std::exception& error) {
    Log::Error("cannot save the preferences: {}", error.what());
  }
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Json json = Load();
  const auto value = json.find(key);
  // No conversion is made: a key written by SetInt holds a number, so it reads here as the
  // fallback.
  return value != json.end() && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json json = Load();
  const auto value = json.find(key);
  // Accepts JSON integers only; 3.5 or the string "3" gives the fallback.
  return value != json.end() && value->is_number_integer() ? value->get<int>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Json json = Load();
  json[std::string(key)] = std::string(value);
  Store(json);
}

void Preferences::SetInt(std::string_view key, int value) {
  Json json = Load();
  json[std::string(key)] = value;
  Store(json);
}

bool Preferences::HasKey(std::string_view key) { return Load().contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  Json json = Load();
  if (json.erase(std::string(key)) > 0) Store(json);
}

}  // namespace zenth
