#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflect.h"

namespace zenth {

/// The result of a purchase, the platform's text; only "Success" is paid.
using PayCallBack = std::function<void(const std::string& result)>;

/// Every real-money purchase and restore: charges a pay id through the platform with the input blocked, hands the
/// answer to the buying screen, and on "Success" adds the pack's VIP experience, reports the payment and saves the
/// profile. The buying screen grants the goods itself, only on "Success". One purchase at a time: a second `Pay`
/// drops the first handler uncalled.
class PayBuildPayManage final : public Component {
 public:
  /// The answer's target on the platform's side; it must not change.
  static constexpr const char* kNodeName = "PayManage";
  static constexpr const char* kSuccess = "Success";

  /// The one bridge, made on first use on a kept node of its own.
  static PayBuildPayManage& Instance();

  void AndroidInit();
  void JustInit() { AndroidInit(); }
  /// Nothing: the first use made the bridge.
  void Init() {}

  /// `owner` is the buying screen: once it is gone, a paid answer grants the pack as an undelivered order would.
  void Pay(int PayIndex, PayCallBack paycallback, const Object* owner = nullptr);
  /// Completes only when the platform answers by itself (or at once in a free-buy build).
  void Restore(int PayIndex, PayCallBack paycallback, const Object* owner = nullptr);
  /// The platform's answer.
  void CallBack(std::string result);

  bool IsPaying() const { return payIndex > 0; }
  void SetPayType(std::string type) { curPayType = std::move(type); }

  void Update() override;

 private:
  void Start(int PayIndex, PayCallBack paycallback, const Object* owner);

  PayCallBack payCallBack;
  /// Whether the handler has an owner, and the owner while it lives.
  bool hasOwner = false;
  Ref<const Object> callbackOwner;
  int payIndex = 0;
  float curPayPrice = 0;
  std::string payingName;
  std::string curPayType = "fourNet";
  bool IsFreeBuyDelay = false;
  float countTime = 0;

  static inline Ref<PayBuildPayManage> instance;

  REFLECT(PayBuildPayManage, Component,
          FIELDS(payIndex, curPayPrice, payingName, curPayType, IsFreeBuyDelay, countTime), METHODS(CallBack));
};

/// The other phone platform's purchases, which are not made here: nothing can be bought or restored through it, and
/// nothing calls it.
class PayBuildIOS {
 public:
  void Init();
  bool IsBuyAvailable() const { return false; }
  void Buy(int, const PayCallBack&) {}
  void Restore(int, const PayCallBack&) {}
  void ShowIOSToast(std::string_view) {}
  /// The platform tells its products one by one.
  void GetProductIdFromIOS(std::string product) { productIdList.push_back(std::move(product)); }
  const std::vector<std::string>& ProductIds() const { return productIdList; }

 private:
  std::vector<std::string> productIdList;
};

}  // namespace zenth
