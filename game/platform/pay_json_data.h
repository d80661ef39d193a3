#pragma once

#include <string>

#include "engine/scene/reflect.h"
#include "game/data/json_data.h"

namespace zenth {

/// The pay and offer configuration: the switches of the three gift packages and the version the server compares.
struct PayJsonDataParam {
  std::string version;
  std::string versionNo;
  int versionCode = 0;
  bool shopSecondSureState = false;
  /// The mecha gift after a win and the mecha trial in new story levels.
  bool packageA = false;
  /// The mecha plan's month-card offers.
  bool packageB = false;
  /// The super gift on the mecha screen.
  bool packageC = false;
  bool fingerGuide = false;
  bool breathEffect = false;
  // TODO(shop): `curPlatformType`, `curChannelType` and the gift pop-ups' `giftInfoList` with `GetGiftInfo`.

  RECORD(PayJsonDataParam, FIELDS(version, versionNo, versionCode, shopSecondSureState, packageA, packageB, packageC,
                                  fingerGuide, breathEffect));
};

/// The pay configuration document, kept encrypted like the profile and made from the shipped default on first use.
class PayJsonData final : public IJsonData<PayJsonData> {
 public:
  static constexpr const char* kFileName = "PayJsonData";

  PayJsonData();
  bool Save() { return SaveData(ToText()); }

  PayJsonDataParam payJsonData;

 private:
  /// Reads the local copy, or the default when there is none; an empty copy is dropped for the default.
  void Load();
  std::string ToText() const;
};

}  // namespace zenth
