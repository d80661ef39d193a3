/*
 * Events leave through the platform manager as a name and one flat text. The overloads that take
 * an enum value choose the name and the pairs, then pass through the string overload, which
 * flattens the list with `ParamText`. Given an empty list, the plain and the counted overload put
 * in the current level, so their event has at least one pair.
 */
#include "game/platform/collect_info_event.h"

#include "game/data/player_data.h"
#include "game/platform/android_manager.h"

namespace zenth {
namespace {

int CurrentFullLevelId() {
  // Events of the start-up come before the profile is read.
  const PlayerData& profile = PlayerData::Instance();
  return profile.IsLoaded() ? profile.FullLevelId() : 0;
}

}  // namespace

void CollectInfoEvent::SendEvent(CollectEventType eventType, const Params& eventParams) {
  if (eventParams.empty()) {
    SendEvent(EnumName(eventType), Params{"Level", std::to_string(CurrentFullLevelId())});
  } else {
    SendEvent(EnumName(eventType), eventParams);
  }
}

void CollectInfoEvent::SendEventWithCount(CollectEventType eventType, std::string_view count,
                                          const Params& eventParams) {
  // Level_Start with the count "3" is sent as "Level_Start3".
  const std::string name = EnumName(eventType) + std::string(count);
  if (eventParams.empty()) {
    SendEvent(name, Params{"Level", std::to_string(CurrentFullLevelId())});
  } else {
    SendEvent(name, eventParams);
  }
}

void CollectInfoEvent::SendGiftEvent(CollectEventType eventType, GiftEventType type, const Params& eventParams) {
  Params params{"State", std::string(GiftStateText(type))};
  params.insert(params.end(), eventParams.begin(), eventParams.end());
  SendEvent(EnumName(eventType), params);
}

void CollectInfoEvent::SendEvent(std::string_view eventName, const Params& eventParams) {
  AndroidManager::Instance().SendEvent(eventName, ParamText(eventParams));
}

std::string CollectInfoEvent::ParamText(const Params& eventParams) {
  std::string text;
  // Steps by whole pairs: {"State", "a", "Level", "3"} gives "State-a|Level-3". A last key without
  // a value is left out, and an empty list gives an empty text.
  for (size_t i = 0; i + 1 < eventParams.size(); i += 2) {
    if (i > 0) text += '|';
    text += eventParams[i] + "-" + eventParams[i + 1];
  }
  return text;
}

std::string_view CollectInfoEvent::GiftStateText(GiftEventType type) {
  // The texts are reported as they stand; in order they read: popped up by hand, popped up
  // automatically, times shown, times confirmed (purchase), times paid (charge succeeded).
  switch (type) {
    case GiftEventType::Activate:
      return "手动弹出";
    case GiftEventType::Auto:
      return "自动弹出";
    case GiftEventType::Show:
      return "弹出次数";
    case GiftEventType::Click:
      return "确认次数(购买)";
    case GiftEventType::Pay:
      return "付费次数(计费成功)";
  }
  return {};
}

}  // namespace zenth
