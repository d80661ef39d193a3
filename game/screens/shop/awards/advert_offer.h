#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/platform/ad_interface.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/shop/awards/advert_award_data.h"

namespace zenth {

/// Plays a rewarded video at `spot` for `owner`. Watched through while `owner` lives, it runs `pay` and sends the
/// analytics event `event`; a video left early, or one whose screen is gone, pays nothing.
void OfferAdvertAward(Component* owner, ADSpot spot, std::function<void()> pay, CollectEventType event);

/// The same for a red packet of `table`, paid at the advert document's cursor `cursor` as the video ends.
template <class T>
void OfferAdvertAward(Component* owner, ADSpot spot, const AdvertAwardData<T>& table, int AdvertDataParam::*cursor,
                      CollectEventType event) {
  OfferAdvertAward(
      owner, spot, [&table, cursor] { table.PayAt(AdvertData::Instance().advertData.*cursor); }, event);
}

}  // namespace zenth
