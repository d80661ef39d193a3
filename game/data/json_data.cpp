#include "game/data/json_data.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "game/core/save/des_code.h"
#include "game/core/save/file_tool.h"

namespace zenth {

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
  if (createAnotherData) SaveData(jsonStr);
  return jsonStr;
}

void JsonDocument::InitData(std::string_view name, std::string_view json, bool isEncryptData) {
  fileName = name;
  encryptData = isEncryptData;
  createAnotherData = true;
  jsonStr = json;
  SaveData(jsonStr);
}

bool JsonDocument::SaveData(std::string_view text) {
  if (!createAnotherData) return false;
  try {
    std::optional<std::string> bytes(std::in_place, text);
    if (encryptData) bytes = DesCode::EncryptDES(text, DesCode::PassWord());
    if (!bytes) throw std::runtime_error("the text cannot be encrypted");
    FileTool::createORwriteFile(fileName, *bytes);
    return true;
  } catch (const std::exception& error) {
    Log::Error("cannot save {}, the last saved one stays: {}", fileName, error.what());
    return false;
  }
}

}  // namespace zenth
