#include "game/platform/pay_json_data.h"

#include <exception>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/reflect_json.h"

namespace zenth {

PayJsonData::PayJsonData() { Load(); }

void PayJsonData::Load() {
  std::optional<std::string> text = InitData(kFileName, true, true, false);
  if (!text || text->empty()) text = InitData(kFileName, true, true, true);
  if (!text || text->empty()) {
    Log::Error("{} cannot be read; every gift package is off", kFileName);
    return;
  }
  try {
    payJsonData = FromJson<PayJsonDataParam>(Json::parse(*text));
  } catch (const std::exception& error) {
    Log::Error("{} does not read ({}); every gift package is off", kFileName, error.what());
    payJsonData = {};
  }
}

std::optional<GiftInfoParam> PayJsonData::GetGiftInfo(int giftId) const {
  for (const GiftInfoParam& info : payJsonData.giftInfoList) {
    if (info.id == giftId) return info;
  }
  return std::nullopt;
}

std::string PayJsonData::ToText() const { return ToJson(payJsonData).dump(); }

}  // namespace zenth
