/*
 * Moves a document's text between the save folder, the shipped assets and memory. `ReadDocument`
 * drives loading: it tries the local copy, sets a bad one aside, then falls back to the shipped
 * text. The loading `InitData` records the name and flags that `SaveData` relies on, so it has to
 * run before a save.
 */
#include "game/data/json_data.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "game/core/save/des_code.h"
#include "game/core/save/file_tool.h"

namespace zenth {

// With `isDeleteAndNew` the local copy is not even looked at, and the shipped text replaces it.
std::optional<std::string> JsonDocument::InitData(std::string_view name, bool isCreateAnotherData, bool isEncryptData,
                                                  bool isDeleteAndNew) {
  fileName = name;
  createAnotherData = isCreateAnotherData;
  encryptData = isEncryptData;
  if (!isDeleteAndNew && createAnotherData && FileTool::IsFileExists(fileName)) {
    std::optional<std::string> text = FileTool::ReadAllFile(fileName);
    if (text && encryptData) text = DesCode::DecryptDES(*text, DesCode::PassWord());
    jsonStr = text.value_or(std::string());
    return text;
  }
  const std::optional<std::string> shipped = Assets::Read(std::string(path) + fileName);
  if (!shipped) return std::string();
  jsonStr = *shipped;
  // `SaveData` does the encrypting, so `jsonStr` stays plain text.
  if (createAnotherData) SaveData(jsonStr);
  return jsonStr;
}

bool JsonDocument::ReadDocument(std::string_view name, bool isEncryptData,
                                const std::function<void(const std::string&)>& read) {
  const auto take = [&](const std::optional<std::string>& text, std::string_view from) {
    if (!text || text->empty()) {
      Log::Error("{}{} cannot be read{}", name, from, text ? ": it is empty" : "");
      return false;
    }
    try {
      read(*text);
      return true;
    } catch (const std::exception& error) {
      Log::Error("{}{} does not read: {}", name, from, error.what());
      return false;
    }
  };
  if (FileTool::IsFileExists(name)) {
    if (take(InitData(name, true, isEncryptData, false), "")) return true;
    // This has to come before the next `InitData`, which writes the shipped text under the same
    // name.
    if (FileTool::KeepAside(name)) Log::Error("kept the old {} as {}", name, FileTool::KeptAsideName(name));
  }
  const std::optional<std::string> shipped = InitData(name, true, isEncryptData, true);
  return shipped && !shipped->empty() && take(shipped, " (the shipped default)");
}

void JsonDocument::InitData(std::string_view name, std::string_view json, bool isEncryptData) {
  fileName = name;
  encryptData = isEncryptData;
  createAnotherData = true;
  jsonStr = json;
  SaveData(jsonStr);
}

// Takes its text as an argument and leaves `jsonStr` unchanged.
bool JsonDocument::SaveData(std::string_view text) {
  if (!createAnotherData) return false;
  try {
    std::optional<std::string> bytes(std::in_place, text);
    if (encryptData) bytes = DesCode::EncryptDES(text, DesCode::PassWord());
    // A cipher failure joins the write errors in the one handler below, before the file is
    // touched.
    if (!bytes) throw std::runtime_error("the text cannot be encrypted");
    FileTool::createORwriteFile(fileName, *bytes);
    return true;
  } catch (const std::exception& error) {
    Log::Error("cannot save {}, the last saved one stays: {}", fileName, error.what());
    return false;
  }
}

}  // namespace zenth
