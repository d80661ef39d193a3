/*
 * A purchase lives in the members from `Start` until `CallBack`, with a `payIndex` above 0 marking
 * it as under way. `Pay` stores it and asks the platform, which answers by the node's name and
 * "CallBack"; a free-buy build lets `Update` give the answer instead. Every outcome goes through
 * `CallBack`, including a platform call that fails at once. It clears the purchase, tells the
 * buyer, then books and saves.
 */
#include "game/platform/pay_build_pay_manage.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/public_scene_obj.h"
#include "game/data/player_data.h"
#include "game/online/player_net_client.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/platform/pay_data.h"
#include "game/platform/pay_success.h"
#include "game/platform/platform_call.h"

namespace zenth {
namespace {

constexpr float kFreeBuyDelay = 0.5f;

CollectInfoEvent::Params PayPairs(float price, const std::string& name) {
  return {"购买价格", fmt::format("{}", price), "扣费点名称", name};
}

}  // namespace

PayBuildPayManage& PayBuildPayManage::Instance() {
  // A bridge already on an active node is taken first, the kept nodes before those of the active
  // scene. Only a newly made one starts the platform's payments here.
  if (!instance) {
    Runtime& runtime = Runtime::Current();
    for (Node* top : {runtime.KeptRoot(), runtime.ActiveScene().root()}) {
      top->Walk([&](Node& node) {
        if (!instance && node.ActiveInHierarchy()) instance = node.GetComponent<PayBuildPayManage>();
      });
    }
  }
  if (!instance) {
    Node* node = Node::Create(kNodeName);
    Runtime::Current().Keep(node);
    instance = node->AddComponent<PayBuildPayManage>();
    instance->AndroidInit();
  }
  return *instance;
}

void PayBuildPayManage::AndroidInit() {
  if (!CallPlatform("JustInit")) Log::Error("the platform's payments did not start");
}

void PayBuildPayManage::Start(int PayIndex, PayCallBack paycallback, const Object* owner) {
  payCallBack = std::move(paycallback);
  // Kept apart from the reference, which reads as null both for a purchase without an owner and
  // for one whose owner has gone.
  hasOwner = owner != nullptr;
  callbackOwner = owner;
  payIndex = PayIndex;
}

void PayBuildPayManage::Pay(int PayIndex, PayCallBack paycallback, const Object* owner) {
  const PayData& table = PayData::Instance();
  if (!table.HasRow(PayIndex)) {
    // A pack without a price cannot be charged: the buyer hears of a failure and nothing waits.
    Log::Error("Pay {}: no such pay id", PayIndex);
    if (paycallback) paycallback("NoPayId");
    return;
  }
  // Comes after the check of the pay id, so an unknown id leaves a purchase under way untouched.
  Start(PayIndex, std::move(paycallback), owner);
  payingName = table.GetDesc(PayIndex);
  curPayPrice = table.GetCost(PayIndex);
  Log::Info("Pay {} {}", table.GetPayCode(PayIndex), payingName);
  CollectInfoEvent::SendEvent(CollectEventType::Pay, PayPairs(curPayPrice, payingName));
  if (PublicSceneObj::Instance) PublicSceneObj::Instance->ShowWaitPanel();
  if (BuildSetting::Instance().IsFreeBuy) {
    IsFreeBuyDelay = true;
    countTime = 0;
    return;
  }
  if (!CallPlatform("Pay", {std::to_string(table.GetPayCode(PayIndex)), node()->name, "CallBack"})) {
    Log::Error("the platform could not start the payment of {}", PayIndex);
    // The failure is delivered inside this call, so the buyer's handler runs before `Pay` returns.
    CallBack("PayCallFailed");
  }
}

void PayBuildPayManage::Restore(int PayIndex, PayCallBack paycallback, const Object* owner) {
  Start(PayIndex, std::move(paycallback), owner);
  const PayData& table = PayData::Instance();
  if (table.HasRow(PayIndex)) {
    payingName = table.GetDesc(PayIndex);
    curPayPrice = table.GetCost(PayIndex);
  }
  if (PublicSceneObj::Instance) PublicSceneObj::Instance->ShowWaitPanel();
  // The platform is asked nothing: it answers a restore by itself when it finds the purchase.
  if (BuildSetting::Instance().IsFreeBuy) {
    IsFreeBuyDelay = true;
    countTime = 0;
  }
}

void PayBuildPayManage::CallBack(std::string result) {
  Log::Info("Pay CallBack {}", result);
  if (PublicSceneObj::Instance) PublicSceneObj::Instance->HideWaitPanel();
  const int paid = payIndex;
  // `payIndex` is 0 once an answer has been handled, so a second answer to the same purchase stops
  // here and adds no VIP experience twice.
  if (paid <= 0 || !PayData::Instance().HasRow(paid)) {
    Log::Error("a pay answer \"{}\" without a purchase under way books nothing", result);
    payCallBack = nullptr;
    payIndex = 0;
    return;
  }
  // The purchase ends before the handler runs, so that the handler may start the next one.
  PayCallBack handler = std::move(payCallBack);
  payCallBack = nullptr;
  const bool ownerGone = hasOwner && !callbackOwner;
  // Copied because the members are cleared below and a handler that starts another purchase fills
  // them anew; the reports after the handler still need this purchase's values.
  const float price = curPayPrice;
  const std::string name = payingName;
  payIndex = 0;
  curPayPrice = 0;
  payingName.clear();
  IsFreeBuyDelay = false;

  const bool success = result == kSuccess;
  // The handler is not called once its owner has gone, since it may refer to the destroyed screen.
  // On a failure there is then nothing to grant.
  if (ownerGone) {
    if (success) {
      Log::Info("the screen of pay id {} has gone: its goods come as an undelivered order", paid);
      PaySuccess::Instance().GiveProp(paid, true);
    }
  } else if (handler) {
    handler(result);
  }
  PlayerData& data = PlayerData::Instance();
  if (success) {
    // The total grows by the pack's VIP experience from the pay table, not by the price charged.
    data.SetRechargeMoney(data.rechargeMoney() + static_cast<float>(PayData::Instance().GetVipExp(paid)));
    CollectInfoEvent::SendEvent(CollectEventType::Pay_Success, PayPairs(price, name));
    PlayerNetClient::Instance().PayRecord(std::to_string(paid), price, name);
    if (!CallPlatform("PayEvent", {fmt::format("{}", price), "1.0", "1"})) {
      Log::Error("the platform did not take the payment event of {}", paid);
    }
  } else {
    PaySuccess::Instance().CheckAndShowOrder();
    CollectInfoEvent::SendEvent(CollectEventType::Pay_Fail, PayPairs(price, name));
  }
  data.SaveData();
}

void PayBuildPayManage::Update() {
  if (!IsFreeBuyDelay) return;
  // Unscaled time keeps the wait running while the game's time scale is 0. With frames of 0.2 s
  // the count goes 0.2, 0.4, 0.6, and the third frame answers.
  countTime += Time::unscaledDeltaTime();
  if (countTime < kFreeBuyDelay) return;
  // Reset before `CallBack`, whose handler may start another free purchase that sets both again.
  IsFreeBuyDelay = false;
  countTime = 0;
  CallBack(kSuccess);
}

void PayBuildIOS::Init() { Log::Info("PayBuildIOS Init"); }

}  // namespace zenth
