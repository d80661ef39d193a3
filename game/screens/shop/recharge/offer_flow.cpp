#include "game/screens/shop/recharge/offer_flow.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/core/public_scene_obj.h"
#include "game/data/player_data.h"
#include "game/platform/platform_call.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/base_panel.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth::offer_flow {

void Grant(const std::vector<PropItemParam>& items) {
  for (const PropItemParam& item : items) PlayerData::Instance().SetPropCount(item.propId, item.count);
}

void ShowPanel(PanelType type, PanelPopUpState state) {
  if (InMenuScene()) {
    if (UIManager::Instance && UIManager::Instance->GetPanel(type)) UIManager::Instance->ShowPanel(type, state);
  } else if (GameUIManager::Instance && GameUIManager::Instance->GetPanel(type)) {
    GameUIManager::Instance->ShowPanel(type, state);
  }
}

void HidePanel() { HideTopPanel(); }

void ShowRewards(std::vector<PropItemParam> items, PanelPopUpState menuState) {
  if (!SummonAwardPanel::Instance) return;
  SummonAwardPanel::Instance->SetData(std::move(items));
  ShowPanel(PanelType::SummonAwardPanel, InMenuScene() ? menuState : PanelPopUpState::Tip);
}

void Pay(int payId, PayCallBack handler) {
  if (!ShopPayAnswer::Instance) {
    Node* made = Node::Create(ShopPayAnswer::kNodeName, nullptr);
    Runtime::Current().Keep(made);
    ShopPayAnswer::Instance = made->AddComponent<ShopPayAnswer>();
  }
  ShopPayAnswer& answer = *ShopPayAnswer::Instance;
  // One purchase at a time: a second one replaces the first, whose answer is then booked for it.
  answer.pending = std::move(handler);
  answer.payIndex = payId;
  if (PublicSceneObj::Instance) PublicSceneObj::Instance->ShowWaitPanel();
  // TODO(shop): the pay table's code of the id; the desktop host does not read it.
  bool called = false;
  try {
    called = CallPlatform("Pay", {std::to_string(payId), ShopPayAnswer::kNodeName, "CallBack"});
  } catch (const std::exception& error) {
    Log::Error("Pay {}: {}", payId, error.what());
  }
  // A failed call would leave the input locked for good: it answers as a refusal.
  if (!called) answer.CallBack("Fail");
}

}  // namespace zenth::offer_flow

namespace zenth {

void ShopPayAnswer::CallBack(std::string result) {
  Log::Info("Pay CallBack {}", result);
  if (PublicSceneObj::Instance) PublicSceneObj::Instance->HideWaitPanel();
  if (payIndex == 0) {
    Log::Error("a payment answer \"{}\" with no purchase pending is not booked", result);
    return;
  }
  const offer_flow::PayCallBack handler = std::move(pending);
  pending = {};
  payIndex = 0;
  if (handler) handler(result);
  PlayerData::Instance().SaveData();
}

}  // namespace zenth
