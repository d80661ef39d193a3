#pragma once

#include <functional>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/profile.h"
#include "game/platform/pay_data.h"

namespace zenth {

/// Grants the goods of a pay id without a purchase under way: an order that the platform reports paid but
/// undelivered, or a paid answer whose buying screen has gone. Lives on the kept node "PaySuccess".
class PaySuccess final : public MonoSingletonBase<PaySuccess> {
 public:
  static constexpr const char* kNodeName = "PaySuccess";
  /// The two month cards, rows of the month-card table.
  static constexpr int planeGiftId = 1;
  static constexpr int jewelGiftId = 2;

  void Init() override;
  /// Delivers the order the platform reported, if any, once.
  void CheckAndShowOrder();
  /// Grants, saves, shows the reward panel when asked and then runs `callback`, all at once: the server's time
  /// only corrects a month card's purchase stamp later.
  void GiveProp(int payId, bool isShowUI, const std::function<void()>& callback = {});
  void PayRecord(int payId);

  /// The goods of a pay id that the reward panel shows, granted already. Empty for an id that grants nothing.
  static std::vector<PropItemParam> Grant(int payId);

  REFLECT(PaySuccess, Component);
};

}  // namespace zenth
