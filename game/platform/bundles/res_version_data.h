#pragma once

#include <string>

#include "engine/scene/reflect.h"
#include "game/data/json_data.h"

namespace zenth {

struct ResVersionDataParam {
  int resVersionCode = 0;
  /// major.minor...; only the major part is compared.
  std::string resVersionName;

  RECORD(ResVersionDataParam, FIELDS(resVersionCode, resVersionName));
};

/// The version of the downloaded content that the device has; plain JSON, made from the shipped default.
class ResVersionData final : public IJsonData<ResVersionData> {
 public:
  static constexpr const char* kFileName = "ResVersionData";

  /// Reads the local copy or the default; a document that does not read is logged and counts as version 0.
  void Load();
  bool Save() { return SaveData(ToText()); }

  ResVersionDataParam data;

 private:
  std::string ToText() const;
};

}  // namespace zenth
