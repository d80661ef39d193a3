/*
 * Passes ad requests to the platform and hands the outcome to the caller, and keeps the saved
 * record of the ad counts. One callback is held at a time: a video request stores it, and the
 * finish or failure call uses it up. The record is read over default values, and its summon count
 * is capped by the limit from the shop tables before it is saved.
 */
#include "game/platform/ad_interface.h"

#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/reflect_json.h"
#include "game/data/shop_tables.h"
#include "game/platform/build_setting.h"
#include "game/platform/platform_call.h"

namespace zenth {

void ADInterface::Init() {
  node()->name = kNodeName;
  Runtime::Current().Keep(node());
}

void ADInterface::SendADEvent(ADType adType, ADSpot adSpot) {
  ShowToast("SendADEvent -- 广告类型：" + EnumName(adType) + "    广告位置：" + EnumName(adSpot));
  CallPlatform("ADEvent", {EnumName(adType), EnumName(adSpot)});
}

void ADInterface::SendADVideoEvent(ADType adType, ADSpot adSpot, std::function<void(bool)> handler) {
  // Stored first, because with adDefaultEnable the answer comes within this very call and no ad is
  // requested. A handler still waiting from an earlier request is replaced and never runs.
  adFinishCallBack = std::move(handler);
  if (BuildSetting::Instance().adDefaultEnable) {
    FinishAdvertisement();
  } else {
    SendADEvent(adType, adSpot);
  }
}

void ADInterface::FinishAdvertisement() {
  Log::Info("FinishAdvertisement");
  Answer(true);
}

void ADInterface::FailAdvertisement() {
  Log::Info("FailAdvertisement");
  Answer(false);
}

void ADInterface::Answer(bool watched) {
  if (!adFinishCallBack) return;
  // Taken out before the call, so that a handler which requests another ad can store its own
  // without losing it here. A second answer to the same ad finds no handler and does nothing.
  auto handler = std::move(adFinishCallBack);
  adFinishCallBack = nullptr;
  handler(watched);
}

void ADInterface::ShowToast(std::string_view info) {
  if (!BuildSetting::Instance().isDebugShowToast) return;
  // The desktop has no toasts: the log shows them.
  Log::Info("toast: {}", info);
}

AdvertData::AdvertData() { Reload(); }

void AdvertData::Reload() {
  // There is no shipped default: a missing file, or one set aside, starts from the defaults.
  const int limit = SummonLimit();
  advertData = Defaults(limit);
  // Parse fills an object of its own, so if it throws, the defaults set above remain untouched.
  ReadDocument(kFileName, false, [&](const std::string& text) { advertData = Parse(text, limit); });
  CheckData(advertData, limit);
  InitData(kFileName, Text(advertData), false);
}

void AdvertData::CheckData() {
  CheckData(advertData, SummonLimit());
  SaveData();
}

int AdvertData::SummonLimit() { return SummonBoxData::Instance().GetAdvertTimes(1); }

AdvertDataParam AdvertData::Defaults(int summonLimit) {
  AdvertDataParam data;
  data.dailyNormalSummonPropTimes = summonLimit;
  return data;
}

AdvertDataParam AdvertData::Load(const std::optional<std::string>& text, int summonLimit) {
  AdvertDataParam data = Defaults(summonLimit);
  if (text) {
    try {
      data = Parse(*text, summonLimit);
    } catch (const std::exception& error) {
      Log::Error("AdvertData cannot be read, so it starts anew: {}", error.what());
      data = Defaults(summonLimit);
    }
  }
  CheckData(data, summonLimit);
  return data;
}

AdvertDataParam AdvertData::Parse(std::string_view text, int summonLimit) {
  AdvertDataParam data = Defaults(summonLimit);
  const Json json = Json::parse(Trim(text));
  // Valid JSON of another kind, such as an array, is treated like text that cannot be read.
  if (!json.is_object()) throw ContentError("not a JSON object");
  // A field the file leaves out keeps its default, the summon count included.
  ReadJson(AdvertDataParam::StaticType(), SelfPointer(&data), json);
  return data;
}

void AdvertData::CheckData(AdvertDataParam& data, int summonLimit) {
  // Only ever lowers the count: with a limit of 5, a saved 8 becomes 5 and a saved 2 stays 2.
  if (data.dailyNormalSummonPropTimes > summonLimit) data.dailyNormalSummonPropTimes = summonLimit;
}

void AdvertData::ResetAdTimes(AdvertDataParam& data, int summonLimit) {
  // Unlike CheckData, this also raises a used-up count back to the limit. Only the given record
  // changes; saving it is left to the caller.
  data.dailyNormalSummonPropTimes = summonLimit;
  data.StoryLevelEndRewardTimes = data.TranscriptEndRewardTimes = data.ChallengeEndRewardTimes =
      data.SummonRewardTimes = 10;
  data.enterHomePanelCount = data.enterChapterPanelCount = data.enterGameWinPanelCount = data.summonAwardSuccessCount =
      0;
  data.DayMissionGetAdRewardList.clear();
}

std::string AdvertData::Text(const AdvertDataParam& data) { return ToJson(data).dump(); }

}  // namespace zenth
