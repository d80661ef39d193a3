/*
 * Receives the platform's settings as text messages and stores each where the game reads it: in
 * this class's own fields, in BuildSetting, or in the pay configuration held in memory. Switches
 * go through ParseBool and numbers through ParseNumber, and text that fails to parse leaves the
 * old value. Going the other way, the page and exit requests pass through CallPlatform, whose
 * result is ignored here, so a host without such a method costs only a log line. An order id
 * stored here waits for PaySuccess::CheckAndShowOrder.
 */
#include "game/platform/platform_setting.h"

#include "game/platform/pay_build_pay_manage.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/platform/build_setting.h"
#include "game/platform/pay_json_data.h"
#include "game/platform/platform_call.h"

namespace zenth {
namespace {

/// Stores a switch when its text reads.
void StoreBool(bool& field, std::string_view text) {
  // Text other than true or false leaves the field as it was, so a default or an earlier message
  // stands.
  if (const std::optional<bool> value = PlatformSetting::ParseBool(text)) field = *value;
}

// Writes straight into the flag passed by reference. Unreadable text returns before the log, so a
// logged value is one that was stored.
void SetPackage(bool& flag, std::string_view log, std::string_view text) {
  const std::optional<bool> value = PlatformSetting::ParseBool(text);
  if (!value) return;
  Log::Info("{}{}", log, *value ? "True" : "False");
  flag = *value;
}

}  // namespace

std::optional<bool> PlatformSetting::ParseBool(std::string_view text) {
  std::string lower(Trim(text));
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  // Words such as "1" or "yes" are not accepted and count as unreadable.
  return std::nullopt;
}

void PlatformSetting::Init() {
  // Platform messages find their target by node name, so this must match the name the platform
  // side sends to.
  node()->name = kNodeName;
  Runtime::Current().Keep(node());
  // Takes the same path as the platform's message, so package A is off from here until a later
  // message says "true". Only the configuration in memory changes; nothing is saved.
  SetPackageAState("false");
}

void PlatformSetting::ExitGame() {
  Log::Info("ExitGame");
  CallPlatform("OnExitGame");
}

void PlatformSetting::MoreGameA() {
  Log::Info("MoreGameA");
  CallPlatform("MoreGameA");
}

void PlatformSetting::MoreGame() { CallPlatform("OnMoreGame"); }
void PlatformSetting::AboutInfo() { CallPlatform("OnAboutInfo"); }

void PlatformSetting::SetChannelID(std::string text) {
  Log::Info("SetChannelID:{}", text);
  // Stored even when empty, unlike the open id and zone id below, which keep their old value.
  channelID = text;
}

void PlatformSetting::SetIMSI(std::string text) {
  Log::Info("SetIMSI:{}", text);
  imsi = text;
}

void PlatformSetting::SetOpenId(std::string text) {
  Log::Info("SetOpenId:{}", text);
  if (!text.empty()) openId = text;
}

void PlatformSetting::SetZoneId(std::string text) {
  if (text.empty()) {
    Log::Info("SetZoneId null");
    return;
  }
  Log::Info("SetZoneId:{}", text);
  zoneId = text;
}

void PlatformSetting::SetPackageAState(std::string text) {
  SetPackage(PayJsonData::Instance().payJsonData.packageA, "AType: ", text);
}
void PlatformSetting::SetPackageBState(std::string text) {
  SetPackage(PayJsonData::Instance().payJsonData.packageB, "BType: ", text);
}
void PlatformSetting::SetPackageCState(std::string text) {
  SetPackage(PayJsonData::Instance().payJsonData.packageC, "CType: ", text);
}

void PlatformSetting::SetShowMoreGame(std::string text) {
  StoreBool(BuildSetting::Instance().IsShowSettingMoreGame, text);
  // Logged after storing, so the line shows the value in force, which is the old one when the text
  // did not parse.
  Log::Info("ShowMoreGame: {}", BuildSetting::Instance().IsShowSettingMoreGame ? "True" : "False");
}

void PlatformSetting::SetShowAboutInfo(std::string text) {
  StoreBool(BuildSetting::Instance().IsShowSettingInfo, text);
  Log::Info("ShowAboutInfo: {}", BuildSetting::Instance().IsShowSettingInfo ? "True" : "False");
}

void PlatformSetting::HideAllPayAndGift(std::string text) {
  Log::Info("HideAllPayAndGift:{}", text);
  StoreBool(BuildSetting::Instance().HideAllPayAndGift, text);
}

void PlatformSetting::SetOrderReissuePayIndex(std::string text) {
  Log::Info("SetOrderReissuePayIndex {}", text);
  // CheckAndShowOrder treats 0 or less as no order and resets the field to 0 once it takes the id.
  if (const std::optional<int> value = ParseNumber<int>(text)) orderPayId = *value;
}

void PlatformSetting::SetIs30PayVisiable(std::string text) {
  Log::Info("SetIs30PayVisiable:{}", text);
  StoreBool(BuildSetting::Instance().Is30PayVisiable, text);
}

// Only logged; the message changes no setting.
void PlatformSetting::SetTrunOnBuy(std::string text) { Log::Info("SetTrunOnBuy:{}", text); }

void PlatformSetting::SetIsFreeBuy(std::string text) {
  Log::Info("IsFreeBuy:{}", text);
  StoreBool(BuildSetting::Instance().IsFreeBuy, text);
}

void PlatformSetting::SetIsAdFreeReturn(std::string text) {
  Log::Info("IsAdFreeReturn:{}", text);
  // The switch lands in IsAdVersion, a field whose name differs from the message's.
  StoreBool(BuildSetting::Instance().IsAdVersion, text);
}

void PlatformSetting::SetIsShowShopSecondSure(std::string text) {
  Log::Info("IsShowShopSecondSure:{}", text);
  StoreBool(BuildSetting::Instance().IsShowShopSecondSure, text);
}

void PlatformSetting::IsShowCompanyInfo(std::string text) {
  Log::Info("showCompanyInfo:{}", text);
  StoreBool(BuildSetting::Instance().showCompanyInfo, text);
}

void PlatformSetting::SetIsUseSDKPayCallback(std::string text) { Log::Info("isUseSDKPayCallback:{}", text); }

void PlatformSetting::SetPayType(std::string text) {
  Log::Info("SetPayType:{}", text);
  // The text is passed on as it came; PayBuildPayManage does the reading.
  PayBuildPayManage::Instance().SetPayType(text);
}

void PlatformSetting::SetIsShowMoreGameA(std::string text) {
  Log::Info("SetIsShowMoreGameA:{}", text);
  StoreBool(showMoreGameA, text);
}

void PlatformSetting::SetAdChannel(std::string text) {
  Log::Info("SetAdCannel:{}", text);
  const std::optional<int> value = ParseNumber<int>(text);
  // Only the numbers of these two enum values pass, so the cast below cannot produce another
  // channel. Any other number, or text that is no number, keeps the current one.
  if (value && (*value == ToInt(AdChannelsType::VIVO) || *value == ToInt(AdChannelsType::OPPO))) {
    BuildSetting::Instance().adChannel = static_cast<AdChannelsType>(*value);
  }
}

}  // namespace zenth
