#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/reflect.h"
#include "game/data/json_data.h"
#include "game/platform/pay_data.h"

namespace zenth {

ENUM(PlatformType, YiDong = 0, DianXin = 1, LianTong = 2);
ENUM(ChannelType, SDK = 0, Default = 1);

/// One gift pop-up's description: how often it may show, and its looks.
struct GiftInfoParam {
  /// A `PayType` value.
  int id = 0;
  std::string title;
  /// 1: every entry but the first; 0: only the first; n: entries 1, n + 1, 2n + 1...
  int parameterA = 0;
  int maxShowTime = 0;
  int minLevelToShow = 0;
  bool levelLimitActive = false;
  bool dateLimitActive = false;
  std::string closeBtSprite;
  float closeBtScale = 1;
  bool showCancelBt = false;
  std::string nowBuyOnClickArea;
  bool hintText1Active = false;
  std::string hintText1;
  bool hintText2Active = false;
  std::string hintText2;
  std::string hint1Color, hint1ShadowColor, hint1OutlineColor, hint2Color, hint2ShadowColor, hint2OutlineColor;
  std::string buttonText;
  std::string content;

  RECORD(GiftInfoParam, FIELDS(id, title, parameterA, maxShowTime, minLevelToShow, levelLimitActive, dateLimitActive,
                               closeBtSprite, closeBtScale, showCancelBt, nowBuyOnClickArea, hintText1Active, hintText1,
                               hintText2Active, hintText2, hint1Color, hint1ShadowColor, hint1OutlineColor, hint2Color,
                               hint2ShadowColor, hint2OutlineColor, buttonText, content));
};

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
  PlatformType curPlatformType = PlatformType::YiDong;
  ChannelType curChannelType = ChannelType::Default;
  std::vector<GiftInfoParam> giftInfoList;

  RECORD(PayJsonDataParam, FIELDS(version, versionNo, versionCode, shopSecondSureState, packageA, packageB, packageC,
                                  fingerGuide, breathEffect, curPlatformType, curChannelType, giftInfoList));
};

/// The pay configuration document, kept encrypted like the profile and made from the shipped default on first use.
class PayJsonData final : public IJsonData<PayJsonData> {
 public:
  static constexpr const char* kFileName = "PayJsonData";

  PayJsonData();
  bool Save() { return SaveData(ToText()); }

  PayJsonDataParam payJsonData;

  /// The first description of that gift, or nothing.
  std::optional<GiftInfoParam> GetGiftInfo(int giftId) const;
  std::optional<GiftInfoParam> GetGiftInfo(PayType type) const { return GetGiftInfo(ToInt(type)); }

 private:
  /// Reads the local copy, or the default when there is none; an empty copy is dropped for the default.
  void Load();
  std::string ToText() const;
};

}  // namespace zenth
