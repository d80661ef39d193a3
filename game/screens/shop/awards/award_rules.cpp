/*
 * Settles layout, shortage wording, advert offers and event numbers for the reward panels from the
 * arguments alone, so any state stays with the callers.
 */
#include "game/screens/shop/awards/award_rules.h"

namespace zenth {

AwardLayout AwardLayoutOf(int visibleCount) {
  if (visibleCount < 6) return {true, 1.5f};
  return {false, 1.0f};
}

ShortageTexts ShortageTextsOf(ReChargeBoxType type, bool hideAllPayAndGift) {
  switch (type) {
    case ReChargeBoxType::Jewel:
      return hideAllPayAndGift ? ShortageTexts{"钻石不足，可签到界面中获得钻石。", "获得钻石"}
                               : ShortageTexts{"钻石不足，可在商城中购买钻石。", "购买钻石"};
    case ReChargeBoxType::Coin:
      return hideAllPayAndGift ? ShortageTexts{"金币不足，可在战斗以及签到获得金币。", "获得金币"}
                               : ShortageTexts{"金币不足, 是否快速使用钻石兑换金币?", "兑换金币"};
    case ReChargeBoxType::ZentharToken:
      return {"Zenthar代币不足，可在极限挑战中获得。", "挑战"};
    case ReChargeBoxType::End:
      break;
  }
  // End stands for no currency, so it leaves both texts empty.
  return {};
}

bool OffersDoubleAward(int levelType, bool isAdDoubleAward, bool isAdVersion, int dayCounter, float roll) {
  // A dayCounter below 1 means no adverts are left. For level type 1 a roll of 0.5 still gets the
  // offer and 0.6 does not; types 2 and 3 ignore the roll.
  if (levelType < 1 || levelType > 3 || isAdDoubleAward || !isAdVersion || dayCounter < 1) return false;
  return levelType != 1 || roll <= 0.5f;
}

int AwardEventNumber(int propId, int count) { return propId == PropId::Coin ? 1 : count; }

}  // namespace zenth
