#include "game/screens/development/fight_value_panel.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/online/rank_net_client.h"
#include "game/screens/development/mecha_rules.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

bool Showing(PanelType type) {
  if (!UIManager::Instance) return false;
  BasePanel* panel = UIManager::Instance->GetPanel(type);
  return panel && panel->node()->ActiveInHierarchy();
}

}  // namespace

void FightValuePanel::Init() {
  Instance = this;
  BasePanel::Init();
  PlayerData& data = PlayerData::Instance();
  if (data.IsLoaded()) curFightValue = DataManager::Instance().GetTotalProperty()->GetFightValue();
  if (allFightText) allFightText->SetText(std::to_string(curFightValue));
  data.checkFightValueChangeEvent.RemoveAll(this);
  data.checkFightValueChangeEvent.Add(this, &FightValuePanel::FightValueChange);
  node()->SetActive(false);
}

void FightValuePanel::OnDestroy() {
  PlayerData::Instance().checkFightValueChangeEvent.RemoveAll(this);
  if (Instance.get() == this) Instance = nullptr;
}

void FightValuePanel::FightValueChange(int now) {
  if (curFightValue >= now) {
    curFightValue = now;
    if (allFightText) allFightText->SetText(std::to_string(now));
    Log::Info("没有提高战斗力！");
    return;
  }
  if (Showing(PanelType::GuidePanel) || Showing(PanelType::FirstSelectMechaPanel)) return;
  // The cache answers at once, with its entries or none.
  float top = 0;
  RankJsonData::Instance().GetFileTopRankData(RankType::fightTotal, [&top](const RecordList<RankItemDataParam>& list) {
    if (!list.empty() && list.front()) top = list.front()->score;
  });
  if (overDesc) overDesc->SetText(fmt::format("超过全服{}%玩家", mecha_rules::ShareOfPlayers(now, top)));
  Tweens::Kill("ChangeAddText");
  addtemp = 0;
  if (addFightText) addFightText->SetText("0");
  Tween::Value(this, 0, now - curFightValue, 1.5f,
               [this](int v) {
                 addtemp = v;
                 if (addFightText) addFightText->SetText(std::to_string(v));
               })
      .SetDelay(0.3f)
      .SetId("ChangeAddText");
  Tweens::Kill("ChangeFightText");
  Tween::Value(this, curFightValue, now, 1.5f,
               [this](int v) {
                 curFightValue = v;
                 if (allFightText) allFightText->SetText(std::to_string(v));
               })
      .SetDelay(0.3f)
      .SetId("ChangeFightText")
      .OnComplete([this, now] { curFightValue = now; });
  PlayAnim();
}

void FightValuePanel::PlayAnim() {
  node()->SetActive(true);
  for (Node* part : {BG.get(), fightTrans.get(), addTrans.get(), overDesc ? overDesc->node() : nullptr}) {
    if (part) Tweens::Kill(part);
  }
  if (BG) BG->SetLocalScale(Vec3(1, 0, 1));
  if (overDesc) overDesc->node()->SetLocalScale(Vec3(0, 1, 1));
  if (fightTrans) fightTrans->SetLocalPosition(Vec3(0));
  if (addTrans) addTrans->SetLocalPosition(Vec3(0));
  if (Content) Content->SetActive(false);
  if (!BG) return;
  Tween::ScaleY(BG.get(), 1, 0.1f).SetEase(Ease::OutBack).OnComplete([this] {
    if (Content) Content->SetActive(true);
    if (fightTrans) {
      fightTrans->SetLocalPosition(Vec3(-300, 0, 0));
      Tween::LocalMoveX(fightTrans.get(), 0, 0.2f).SetEase(Ease::OutBack);
    }
    if (addTrans) {
      addTrans->SetLocalPosition(Vec3(300, 0, 0));
      Tween::LocalMoveX(addTrans.get(), 0, 0.2f).SetEase(Ease::OutBack);
    }
    if (overDesc) Tween::ScaleX(overDesc->node(), 1, 0.2f).SetDelay(0.1f).SetEase(Ease::OutExpo);
  });
  HideAnim();
}

void FightValuePanel::HideAnim() {
  if (!BG) return;
  Tween::ScaleY(BG.get(), 0, 0.2f).SetDelay(3).OnComplete([this] { node()->SetActive(false); });
}

}  // namespace zenth
