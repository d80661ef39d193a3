#pragma once

namespace zenth {

/// The rules of the daily instance screens, apart from the panels so that they can be checked alone.
namespace instance_rules {

/// An instance chapter's attempts left today: the saved attempts plus the VIP extra, so a VIP change counts at once.
int RemainingAttempts(int getRewardTimes, int vipExtra);
/// A carousel level or slot wrapped into 1 to 3: above 3 is 1, 0 or below is 3.
int WrapCarousel(int value);
/// The slot an entry moves to: one forward or back, wrapped.
int MoveSlot(int curTransId, bool forward);
/// How a released drag turns the selection: +1 for a swipe to the right, -1 to the left, 0 for none.
int SwipeTurn(float xDelta);
/// Whether the dragged entry still follows the finger.
bool FollowsDrag(float xDelta);

}  // namespace instance_rules
}  // namespace zenth
