/*
 * Ties a payout to a rewarded video: it waits in the callback until the video reports its result.
 */
#include "game/screens/shop/awards/advert_offer.h"

#include <utility>

namespace zenth {

void OfferAdvertAward(Component* owner, ADSpot spot, std::function<void()> pay, CollectEventType event) {
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, spot,
                                           [owner = Ref<Component>(owner), pay = std::move(pay), event](bool success) {
                                             // The answer can come after the screen is gone, so
                                             // owner is tested before pay runs.
                                             if (!owner || !success) return;
                                             pay();
                                             CollectInfoEvent::SendEvent(event, {});
                                           });
}

}  // namespace zenth
