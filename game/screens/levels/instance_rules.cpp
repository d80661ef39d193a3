/*
 * Stateless integer and drag rules; MoveSlot steps by one and leaves the wrapping to WrapCarousel.
 */
#include "game/screens/levels/instance_rules.h"

namespace zenth::instance_rules {

int RemainingAttempts(int getRewardTimes, int vipExtra) { return getRewardTimes + vipExtra; }

int WrapCarousel(int value) {
  if (value > 3) return 1;
  if (value <= 0) return 3;
  return value;
}

// Forward from 3 gives 4, which wraps to 1.
int MoveSlot(int curTransId, bool forward) { return WrapCarousel(curTransId + (forward ? 1 : -1)); }

int SwipeTurn(float xDelta) {
  if (xDelta > 0) return 1;
  if (xDelta < 0) return -1;
  return 0;
}

// Both limits are exclusive.
bool FollowsDrag(float xDelta) { return xDelta > -200 && xDelta < 200; }

}  // namespace zenth::instance_rules
