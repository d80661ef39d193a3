#include "game/platform/pay_json_data.h"

#include <exception>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/reflect_json.h"

namespace zenth {

PayJsonData::PayJsonData() { Load(); }

void PayJsonData::Load() {
  // A copy that cannot be read, or that has values of the wrong kind, gives way to the shipped configuration.
  payJsonData = {};
  if (!ReadDocument(kFileName, true,
                    [this](const std::string& text) { payJsonData = FromJson<PayJsonDataParam>(Json::parse(text)); }))
    Log::Error("{} cannot be read; every gift package is off", kFileName);
}

std::optional<GiftInfoParam> PayJsonData::GetGiftInfo(int giftId) const {
  for (const GiftInfoParam& info : payJsonData.giftInfoList) {
    if (info.id == giftId) return info;
  }
  return std::nullopt;
}

std::string PayJsonData::ToText() const { return ToJson(payJsonData).dump(); }

}  // namespace zenth
