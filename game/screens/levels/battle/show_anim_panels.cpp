/*
 * Plays the banner after a battle and then chooses the panel that follows it. Show puts the pieces
 * in their closed pose and starts a chain of tweens in which completion callbacks start the later
 * steps, ending in a delayed call of ShowEnterPanel. The win and the defeat each override that
 * method, and both hide the banner before they open anything else. The win's gift flags start
 * false, so SetData has to run before the chain ends for an offer to appear.
 */
#include "game/screens/levels/battle/show_anim_panels.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/build_setting.h"
#include "game/platform/pay_json_data.h"
#include "game/screens/online/pvp_result_panels.h"
#include "game/screens/shop/gift_offer_panels.h"
#include "game/ui/game_ui_manager.h"

namespace zenth {

namespace {

void Place(Node* node, Vec3 position) {
  if (node) node->SetLocalPosition(position);
}

void SetAlpha(Node* node, float alpha) {
  if (!node) return;
  if (Sprite* sprite = node->GetComponent<Sprite>()) sprite->SetAlpha(alpha);
}

void ShowBattlePanel(PanelType type) {
  if (GameUIManager::Instance) GameUIManager::Instance->ShowPanel(type, PanelPopUpState::PopUp);
}

}  // namespace

void ShowAnimPanelBase::Show() {
  BasePanel::Show();
  AudioManager::Instance().StopMusic();
  AudioManager::Instance().PlaySound(ResultSound());
  if (resultSprite) {
    resultSprite->SetActive(false);
    resultSprite->SetLocalScale(Vec3(0));
  }
  // The closed pose is set again on each show, because an earlier run leaves the pieces open. From
  // here the top slides from 88 to TopHeight(), which is 143 for a win and 200 for a defeat.
  Place(top.get(), {0, 88, 0});
  Place(bottom.get(), {0, -74, 0});
  SetAlpha(left.get(), 0);
  SetAlpha(right.get(), 0);
  for (Node* line : {leftLinear.get(), rightLinear.get()}) {
    if (line) line->SetActive(false);
  }
  Place(leftLinear.get(), {0, 90, 0});
  Place(rightLinear.get(), {0, -74, 0});
  if (!top || !bottom) return;
  Tween::LocalMove(top.get(), {0, TopHeight(), 0}, animDuration);
  // The rest hangs on the bottom piece's arrival. With animDuration at 0.2 the lines start at 0.2
  // s and arrive at 0.4 s, and ShowEnterPanel follows at about 0.9 s.
  Tween::LocalMove(bottom.get(), {0, -153, 0}, animDuration).OnComplete([this] {
    if (resultSprite) {
      resultSprite->SetActive(true);
      Tween::Scale(resultSprite.get(), 1.0f, animDuration);
    }
    Tween::Value(this, 0.0f, 1.0f, 0.1f, [this](float alpha) {
      SetAlpha(left.get(), alpha);
      SetAlpha(right.get(), alpha);
    });
    // The next screen is otherwise scheduled by the right line's arrival, so a banner lacking
    // either line schedules it here, or it would never leave.
    if (!leftLinear || !rightLinear) {
      Invoke("ShowEnterPanel", 0.5f);
      return;
    }
    leftLinear->SetActive(true);
    rightLinear->SetActive(true);
    Tween::LocalMove(leftLinear.get(), {-159.93f, 90, 0}, animDuration);
    Tween::LocalMove(rightLinear.get(), {99, -74, 0}, animDuration).OnComplete([this] {
      Invoke("ShowEnterPanel", 0.5f);
    });
  });
}

void ShowAnimPanelBase::Hide() {
  BasePanel::Hide();
  // Takes no target, so it is not limited to the banner's own tweens; one that has to survive must
  // start after this call.
  Tweens::KillAll();
}

// ---- The win

void GameWinShowAnimPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

// An offer needs the caller's request and its package switch, and the month card also requires
// that none is active. With both requested, packageA off and packageB on, a player without the
// card gets only the month card offer.
void GameWinShowAnimPanel::SetData(bool mechaGift, bool monthCardGift) {
  const PayJsonDataParam& pay = PayJsonData::Instance().payJsonData;
  isShowMechaGift = mechaGift && pay.packageA;
  isShowMonthCardGift = monthCardGift && pay.packageB && !PlayerData::Instance().IsEnablePlanMonthCard();
}

void GameWinShowAnimPanel::ShowEnterPanel() {
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
  // The mecha gift takes precedence when both flags are set. The offer receives ShowWinPanel as
  // its callback before it is shown, and the return leaves opening the results to that callback.
  if (isShowMechaGift && MechaSuperGiftPanel::Instance && GameUIManager::Instance) {
    MechaSuperGiftPanel::Instance->InitData(Action(this, &GameWinShowAnimPanel::ShowWinPanel));
    GameUIManager::Instance->ShowPanel(PanelType::MechaSuperGiftPanel, PanelPopUpState::PopUp);
    return;
  }
  if (isShowMonthCardGift && !BuildSetting::Instance().HideAllPayAndGift && MechaPlanMonthCardPanel::Instance &&
      GameUIManager::Instance) {
    MechaPlanMonthCardPanel::Instance->InitData(Action(this, &GameWinShowAnimPanel::ShowWinPanel));
    GameUIManager::Instance->ShowPanel(PanelType::MechaPlanMonthCardPanel, PanelPopUpState::PopUp);
    return;
  }
  ShowWinPanel();
}

void GameWinShowAnimPanel::ShowWinPanel() {
  if (PlayerData::Instance().GetLevelType() == LevelType::PVP) {
    if (PvpGameEndPanel::Instance) PvpGameEndPanel::Instance->SetData(true);
    ShowBattlePanel(PanelType::PvpGameEndPanel);
    return;
  }
  ShowBattlePanel(PanelType::GameWinPanel);
}

// ---- The defeat

void GameLoseShowAnimPanel::ShowEnterPanel() {
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
  const PlayerData& player = PlayerData::Instance();
  // PVP is settled first, so such a defeat never reaches the revive check below.
  if (player.GetLevelType() == LevelType::PVP) {
    if (PvpGameEndPanel::Instance) PvpGameEndPanel::Instance->SetData(false);
    ShowBattlePanel(PanelType::PvpGameEndPanel);
    return;
  }
  ShowBattlePanel(UILevelData::Instance().IsCanReborn(player.FullLevelId()) ? PanelType::RebornPanel
                                                                            : PanelType::GameLosePanel);
}

}  // namespace zenth
