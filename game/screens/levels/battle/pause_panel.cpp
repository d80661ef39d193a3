/*
 * Fills the reward cells of a level and runs the pause screen that shows them. Init collects the
 * icon sprites of the cells once, and each Show fills them again for the level the player data
 * names at that moment. The two helpers are free functions because the revive offer uses the same
 * cells. On ad builds Show starts a banner and Hide ends it, so a way out of the panel has to pass
 * through Hide.
 */
#include "game/screens/levels/battle/pause_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/kit.h"
#include "game/battle/level/game_data.h"
#include "game/core/public_scene_obj.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/levels/battle/battle_rules.h"
#include "game/ui/game_ui_manager.h"

namespace zenth {

void ShowLevelRewardIcons(Node* container, const std::vector<Ref<Sprite>>& sprites) {
  const std::vector<int> ids = UILevelData::Instance().GetRewardPropId(PlayerData::Instance().FullLevelId());
  // The sprites set the count: with 5 sprites and 3 reward ids, cells 0 to 2 are filled and 3 and
  // 4 hide, while ids beyond the last sprite are not shown.
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (!sprites[i]) continue;
    const bool shown = i < ids.size();
    sprites[i]->node()->SetActive(shown);
    if (shown) sprites[i]->SetSprite(PropData::Instance().GetIconName(ids[i]));
    // A cell without a prop goes with its icon.
    Node* cell =
        container && static_cast<int>(i) < container->ChildCount() ? container->Child(static_cast<int>(i)) : nullptr;
    // When the cell itself carries the icon sprite, it was already switched above.
    if (cell && cell != sprites[i]->node()) cell->SetActive(shown);
  }
  // The shown cells stand centred.
  if (RowLayout* row = container ? container->GetComponent<RowLayout>() : nullptr) row->Layout();
}

std::vector<Ref<Sprite>> LevelRewardIcons(Node* container) {
  std::vector<Ref<Sprite>> icons;
  if (!container) return icons;
  for (int i = 0; i < container->ChildCount(); ++i) {
    // A cell's own sprite is its frame; the prop's icon is its child "Icon".
    Node* child = container->Child(i);
    Node* icon = child->Find("Icon");
    // A cell without a sprite still adds its null entry, because ShowLevelRewardIcons pairs entry
    // i with child i; leaving it out would shift the later icons onto the wrong cells.
    icons.push_back(icon ? icon->GetComponent<Sprite>() : child->GetComponent<Sprite>());
  }
  return icons;
}

void PausePanel::Init() {
  BasePanel::Init();
  itemSpriteList = LevelRewardIcons(itemContainer.get());
}

void PausePanel::Show() {
  BasePanel::Show();
  SetItem();
  const BuildSetting& build = BuildSetting::Instance();
  if (!build.IsAdVersion) return;
  ADInterface::Instance().SendADEvent(ADType::BannerStartAD, ADSpot::PausePanelBanner);
  CollectInfoEvent::SendEvent(CollectEventType::AD_RebornBanner, {"State", "弹出"});
  if (build.adChannel == AdChannelsType::VIVO)
    ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::CPAD_PausePanel);
}

void PausePanel::SetItem() { ShowLevelRewardIcons(itemContainer.get(), itemSpriteList); }

void PausePanel::Hide() {
  BasePanel::Hide();
  if (BuildSetting::Instance().IsAdVersion) {
    ADInterface::Instance().SendADEvent(ADType::BannerEndAD, ADSpot::PausePanelBanner);
  }
}

void PausePanel::ContinueOnClick() {
  GameData::Instance().SetIsPause(false);
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
}

void PausePanel::CancleOnClick() {
  // Called directly, not through the UI manager, so that the banner ends before the scene changes.
  Hide();
  PlayerData& player = PlayerData::Instance();
  CollectInfoEvent::SendEvent(CollectEventType::Level_Quit, {"State", std::to_string(player.FullLevelId())});
  if (PublicSceneObj::Instance) {
    // Set before LoadUIScene below, as it names the panel the menu returns to.
    PublicSceneObj::Instance->ReturnShowPanel = PauseReturnPanel(player.playerData.guideData->firstAccomplish12Level);
  }
  // The time scale is global, so it goes back to 1 before the menu loads and the menu does not
  // inherit the battle's.
  Time::SetTimeScale(1);
  if (PublicSceneObj::Instance) PublicSceneObj::Instance->LoadUIScene();
}

}  // namespace zenth
